/*
 * Measures what components without a frame hook add to a simulated frame, and what instantiating a
 * template of a hundred objects costs. Both benchmarks take the template from the same helper,
 * which registers generated JSON as content and fetches it by name.
 */
#include "Bench.h"
#include "engine/content/Content.h"
#include "engine/scene/Component.h"

using namespace Engine;

namespace {

/// An ordinary component with a few fields and no frame hook.
class BenchPart : public Component {
public:
    static void Describe(Type<BenchPart>& type) {
        type.Field("title", &BenchPart::_title).Field("speed", &BenchPart::_speed).Field("root", &BenchPart::_root);
    }

private:
    std::string _title;
    float _speed = 0;
    Ref<Object> _root;
};
REGISTER_TYPE(BenchPart);

const Object& HundredObjects() {
    const Json part =
        Json::Parse(R"({"name": "Part", "components": {"BenchPart": {"title": "a part", "speed": 2, "root": ".."}}})");
    Json root = Json::Parse(R"({"components": {"BenchPart": {}}})");
    // The root and 99 children make 100 objects with one part each, so 100 copies give 10,000
    // components.
    root.Set("children", Json::Array(99, part));
    Content::AddFile("templates/Hundred.json", root.Dump());
    return Content::Template("Hundred");
}

double MicrosecondsPerFrame() {
    // A run of 100 seconds at 60 frames each is 6000 frames: 12 ms would come to 2 us a frame.
    return Bench::MedianCpuMilliseconds(9, [] { Bench::Simulate(100); }) * 1000 / (100 * 60);
}

}  // namespace

BENCHMARK(IdleComponents) {
    Bench::Report("a frame of an empty scene", MicrosecondsPerFrame(), "us");
    const Object& hundred = HundredObjects();
    for (int copy = 0; copy < 100; ++copy) Instantiate(hundred);
    Bench::Report("a frame with 10,000 components that have no frame hook", MicrosecondsPerFrame(), "us");
}

BENCHMARK(Instantiation) {
    const Object& hundred = HundredObjects();
    Bench::Report("instantiating a template of 100 objects",
                  Bench::MedianCpuMilliseconds(201, [&] { Instantiate(hundred); }), "ms");
}
