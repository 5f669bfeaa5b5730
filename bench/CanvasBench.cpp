/*
 * Measures what a long scroll list costs the user interface. A frame is timed before the list
 * exists and again with it standing idle, so the order matters: the first figure is the baseline
 * for the second. Then layout, hit testing and painting are timed by themselves, by direct calls
 * without running frames.
 */
#include "Bench.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/pointer/Pointers.h"
#include "engine/content/Content.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

using namespace Engine;

namespace {

/// A scroll list of a hundred rows, each a button with an icon and two texts.
Object& SpawnLongList() {
    // Both files must be added before the templates are asked for below. The scroll view finds its
    // content by the name "Rows", which the child must keep.
    Content::AddFile("templates/List.json", R"({"components": {"Canvas": {}, "ScrollView": {"content": "Rows"}},
        "children": [{"name": "Rows", "anchor": "top-stretch", "components": {"ColumnLayout": {"spacing": 8}}}]})");
    Content::AddFile("templates/Row.json", R"({"size": [0, 56],
        "components": {"UIImage": {"color": "panel", "radius": 12}, "Button": {}, "RowLayout": {"spacing": 16}},
        "children": [{"size": 40, "components": {"UIImage": {"sprite": "icons/Coin"}}},
                     {"grow": 1, "components": {"Label": {"text": "Somebody's name"}}},
                     {"components": {"Label": {"text": "1,250"}}}]})");
    Object& rows = Instantiate(Content::Template("List")).Child(0);
    for (int count = 0; count < 100; ++count) Instantiate(Content::Template("Row"), &rows);
    return rows;
}

double MedianMicroseconds(const std::function<void()>& work) {
    return Bench::MedianCpuMilliseconds(101, work) * 1000;
}

}  // namespace

BENCHMARK(LongList) {
    const auto simulateSecond = [] { Bench::Simulate(1); };
    // The work is 60 frames, so 6 ms for the simulated second comes to 6000 us, or 100 us a frame.
    Bench::Report("a frame without it", MedianMicroseconds(simulateSecond) / 60, "us");
    Object& rows = SpawnLongList();
    Bench::Report("an idle frame", MedianMicroseconds(simulateSecond) / 60, "us");

    // The third child of the first row, the label that starts as "1,250".
    auto& score = rows.Child(0).Child(2).Require<Label>();
    int points = 0;
    const auto changeText = [&] {
        // Counting up gives a different text in each call, so there is always a change to lay out.
        score.SetText(std::to_string(++points));
        UIRect::SettleAll();
    };
    DrawList list;
    const auto paint = [&] {
        // The list is reused, so without this each picture would be added to those before it.
        list.Clear();
        Screen::Paint(list);
    };
    Bench::Report("layout after one text has changed", MedianMicroseconds(changeText), "us");
    Bench::Report("a hit test", MedianMicroseconds([] { Pointers::HitAt({640, 360}); }), "us");
    Bench::Report("the triangles of a picture", MedianMicroseconds(paint), "us");
}
