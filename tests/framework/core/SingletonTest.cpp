/*
 * Exercises the ways a single instance comes about: found in the scene, claimed by a manager
 * component, built in code or loaded from a template. Scene loads between the steps show which
 * instances survive, and captured logs show how duplicates and missing templates are reported.
 * ModuleData is covered too, as it also finds its file by type name.
 */
#include "framework/core/Singleton.h"

#include "framework/core/ModuleData.h"
#include "support/Testing.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;

namespace Specimens {

struct SceneClock : Singleton<SceneClock> {};
struct Keeper : Manager<Keeper> {};
struct Made : AutoCreateManager<Made> {};
struct Loaded : AutoLoadManager<Loaded> {};

/// Reaches for the manager before that has been created.
struct EarlyCaller : Component {
    void OnCreate() override { Keeper::Instance(); }
};

struct SpecimenConfig : ModuleData {};

// The JSON in these tests refers to types by name, so each type named there is registered. Made
// appears in no JSON.
REGISTER_TYPE(Keeper);
REGISTER_TYPE(Loaded);
REGISTER_TYPE(EarlyCaller);
REGISTER_TYPE(SpecimenConfig);

}  // namespace Specimens

using namespace Specimens;

TEST(Singleton, IsFoundAtFirstUseAndGoesWithItsScene) {
    SceneClock* clock = &Object::Create("Clock").Add<SceneClock>();
    // The component exists already, but asking for validity does not search; the first Instance()
    // does.
    EXPECT_FALSE(SceneClock::IsVaild());
    EXPECT_EQ(SceneClock::Instance(), clock);

    SceneClock* spare = &Object::Create("Spare").Add<SceneClock>();
    SceneClock::Reset();
    EXPECT_EQ(SceneClock::Instance(), spare);
    Scene::LoadNow("test/Empty");
    EXPECT_FALSE(SceneClock::Instance());
}

TEST(Singleton, AManagerFoundEarlyStaysAndASecondOneGoes) {
    // EarlyCaller is listed first, so its OnCreate asks for the Keeper before the Keeper's own
    // creation has run. That early find must not make the Keeper treat itself as a duplicate.
    const Ref<Object> first = &Spawn(R"({"components": {"EarlyCaller": {}, "Keeper": {}}})");
    Scene::LoadNow("test/Empty");
    const Ref<Object> second = &Spawn(R"({"components": {"Keeper": {}}})");
    // The second object is checked only after some frames, which leaves time for its removal.
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(&Keeper::Instance()->Owner(), first);
}

TEST(Singleton, SelfMadeManagersOutliveScenesAndRefuseACopy) {
    // The template has to be there before the first Instance(), which loads it.
    Content::AddFile("templates/Loaded.json", R"({"components": {"Loaded": {}}})");
    const Ref<Made> made = Made::Instance();
    const Ref<Loaded> loaded = Loaded::Instance();
    Scene::LoadNow("test/Empty");
    EXPECT_EQ(made->Owner().Name(), "Specimens.Made");
    EXPECT_EQ(loaded->Owner().Name(), "Specimens.Loaded");

    const LogCapture log;
    Object::Create("Copy").Add<Made>();
    Object::Create("Copy").Add<Loaded>();
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::EndsWith("Duplicated manager"),
                                                 testing::EndsWith("Duplicated manager !")));
    EXPECT_EQ(Made::Instance(), made);
}

TEST(Singleton, NothingIsMadeWhileQuittingOrAfterAMissingTemplate) {
    const LogCapture log;
    EXPECT_FALSE(Loaded::Instance());
    EXPECT_FALSE(Loaded::Instance());
    // Two calls leave one debug line, so a failed load is not tried again.
    EXPECT_THAT(log.debugs, testing::ElementsAre("Specimens.Loaded"));

    Application::ShutDown();
    EXPECT_FALSE(Made::Instance());
}

TEST(ModuleData, IsLoadedByItsTypeName) {
    EXPECT_EQ(ModuleData::Load<SpecimenConfig>(), nullptr);
    // A failed load is not remembered here: once the file exists, the same call succeeds. The file
    // name leaves out the namespace.
    Content::AddFile("assets/Configs/SpecimenConfig.json", R"({"type": "SpecimenConfig"})");
    EXPECT_NE(ModuleData::Load<SpecimenConfig>(), nullptr);
}
