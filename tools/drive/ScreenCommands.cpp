/*
 * Script commands that wait for things, touch them and list what the screen shows. Waiting goes by
 * FindPresent, which also sees objects outside any canvas, while touching goes through Aim, which
 * looks only at inspected screen items. Aim gives the gesture a point only after the thing is
 * reachable and still.
 */
#include "drive/Gestures.h"
#include "drive/Things.h"
#include "engine/canvas/Inspection.h"
#include "engine/tween/Tweener.h"

using namespace Engine;

namespace Drive {
namespace {

constexpr double DefaultPatience = 30, TouchPatience = 2, DragRest = 0.2;  // Seconds.
constexpr float RestingPixelsPerFrame = 0.25f;

/// Whether a tweener on the object or above it is playing, of the endless sort or the other.
bool IsTweened(const Object* object, bool endlessly) {
    // The two sorts are kept apart because Aim waits for a finite tween to end, but cannot wait
    // for an endless one.
    const auto plays = [=](const Tweener* tweener) {
        return tweener->IsPlaying() && tweener->IsEndless() == endlessly;
    };
    return object && (std::ranges::any_of(object->FindAll<Tweener>(), plays) || IsTweened(object->Parent(), endlessly));
}

/// Waits until a finger can reach the thing and it has come to rest, and gives the point.
Vec2 Aim(Driver& driver, std::string_view thing) {
    std::optional<Vec2> point;
    const char* obstacle = "";
    const auto isReady = [&] {
        // Clearing the point on each check means that a thing that was hidden or covered needs two
        // reachable checks in a row again.
        const std::optional<Vec2> before = std::exchange(point, std::nullopt);
        obstacle = "it is not on the screen";
        for (const Inspection::Item& item : Inspection::Find(thing)) {
            // The obstacle is set anew at each stage, so on a timeout it names how far the last
            // check got.
            obstacle = "it is covered";
            if (point = Inspection::FreePoint(item); !point) continue;

            obstacle = "it does not come to rest";
            // The first item with a free point decides the check; later matches are not tried.
            // Without an earlier point there is nothing to compare, so the first sighting is never
            // ready.
            if (!before || IsTweened(item.object, false)) return false;
            // A shift of 0.2 pixels since the last check counts as rest and one of 3 does not,
            // unless an endless tween moves the thing, which would never settle.
            return Math::Length(*point - *before) <= RestingPixelsPerFrame || IsTweened(item.object, true);
        }
        return false;
    };
    if (!driver.WaitUntil(isReady, TouchPatience)) throw Failure(obstacle);
    // Holds a value here, since isReady returns true only after it has set the point.
    return *point;
}

void Until(Driver& driver, const Arguments& arguments) {
    const auto isThere = [&] { return !FindPresent(arguments[0]).empty(); };
    if (!driver.WaitUntil(isThere, arguments.Seconds(1, DefaultPatience))) throw Failure("it did not appear");
}

void Gone(Driver& driver, const Arguments& arguments) {
    const auto isGone = [&] { return FindPresent(arguments[0]).empty(); };
    if (!driver.WaitUntil(isGone, arguments.Seconds(1, DefaultPatience))) throw Failure("it is still there");
}

void Tap(Driver& driver, const Arguments& arguments) {
    Gestures::Tap(driver, Aim(driver, arguments[0]));
}

void Drag(Driver& driver, const Arguments& arguments) {
    const Vec2 offset(arguments.Number(1), arguments.Number(2));
    Gestures::Drag(driver, Aim(driver, arguments[0]), offset, DragRest);
}

void ListScreen(Driver& driver, const Arguments&) {
    Json list = Json::Array();
    for (const Inspection::Item& item : Inspection::OnScreen()) {
        // Left to right: the corner's x and y, then width and height, in whole pixels.
        Json rect;
        for (const float pixels : {item.rect.min.x, item.rect.min.y, item.rect.size.x, item.rect.size.y})
            rect.Append(Math::RoundToInt(pixels));
        list.Append(Json::Members{
            {"name", item.object->Name()}, {"text", item.text}, {"rect", rect}, {"control", item.control}});
    }
    driver.Answer(list);
}

}  // namespace

DRIVE_COMMAND(Until, "until THING [S]");
DRIVE_COMMAND(Gone, "gone THING [S]");
DRIVE_COMMAND(Tap, "tap THING");
DRIVE_COMMAND(Drag, "drag THING DX DY");
DRIVE_COMMAND(ListScreen, "ui");

}  // namespace Drive
