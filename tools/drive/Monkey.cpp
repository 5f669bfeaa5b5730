#include "drive/Gestures.h"
#include "engine/Application.h"
#include "engine/canvas/Inspection.h"
#include "engine/canvas/controls/Control.h"
#include "engine/canvas/pointer/Pointers.h"
#include "engine/core/Random.h"
#include "engine/input/InputEvents.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

using namespace Engine;

namespace Drive {
namespace {

/// The buttons that end the game: the exit popup's confirmation, and the mission options' exit, which asks nothing.
constexpr std::array<std::string_view, 2> QuitMethods{"UIExitGamePopup.OnExitGame", "UIOptions.OnBtnExit"};
/// How long a screen may offer nothing to tap before the player counts as stranded: longer than any loading, ad or
/// respawn wait.
constexpr double StrandedAfter = 30;
constexpr std::array Scribbles{"a", "Zoë 7", "<color=red>", "{0}", "%s\"'\\", "                                "};

/// A player who tries everything, in no order.
class Monkey {
public:
    explicit Monkey(Driver& driver) : _driver(driver), _random(Random::Stream().Bits()), _lastWayOut(Time::Real()) {}

    /// Fails when the screen has offered no control that it may tap, other than quitting, for a long while.
    void CheckWayOut() {
        if (HasWayOut())
            _lastWayOut = Time::Real();
        else if (Time::Real() - _lastWayOut > StrandedAfter)
            throw Failure(fmt::format("stranded: nothing to tap in {} for {} s", Scene::Name(), StrandedAfter));
    }

    void Act() {
        const int roll = _random.Range(0, 100);
        if (roll < 55) {
            if (const Vec2 point = OnSomeControl(); IsSafe(point)) Gestures::Tap(_driver, point);
        } else if (roll < 65) {
            if (const Vec2 point = Anywhere(); IsSafe(point)) Gestures::Tap(_driver, point);
        } else if (roll < 80) {
            if (const Vec2 point = OnSomeControl(); IsSafe(point))
                Gestures::Drag(_driver, point, Anywhere() - point, 0);
        } else if (roll < 87) {
            Gestures::Press(_driver, Key::Escape);
        } else if (roll < 95) {
            Gestures::Press(_driver, static_cast<Key>(_random.Range(1, static_cast<int>(Key::MouseLeft))));
        } else if (roll < 98) {
            Input::Inject(Input::TextEntry{Scribbles[_random.Range(0, static_cast<int>(Scribbles.size()))]});
        } else {
            LookAway();
        }
        Hesitate();
    }

private:
    static bool IsSafe(Vec2 point) {
        const auto quits = [](const Control* control) {
            return std::ranges::any_of(QuitMethods,
                                       [control](std::string_view method) { return control->Calls(method); });
        };
        for (const Object* object = Pointers::HitAt(point); object; object = object->Parent()) {
            if (std::ranges::any_of(object->FindAll<Control>(), quits)) return false;
        }
        return true;
    }

    static bool HasWayOut() {
        return std::ranges::any_of(Inspection::OnScreen(), [](const Inspection::Item& item) {
            if (item.control.empty()) return false;
            const std::optional<Vec2> point = Inspection::FreePoint(item);
            return point && IsSafe(*point);
        });
    }

    Vec2 Anywhere() { return Vec2{_random.Value(), _random.Value()} * Screen::Size(); }

    Vec2 OnSomeControl() {
        std::vector<Inspection::Item> controls = Inspection::OnScreen();
        std::erase_if(controls, [](const Inspection::Item& item) { return item.control.empty(); });
        while (!controls.empty()) {
            const auto control = controls.begin() + _random.Range(0, static_cast<int>(controls.size()));
            if (const std::optional<Vec2> point = Inspection::FreePoint(*control)) return *point;
            controls.erase(control);
        }
        return Anywhere();
    }

    void LookAway() {
        _driver.RunLine("pause");
        Hesitate();
        _driver.RunLine("resume");
    }

    /// Mostly briefly, so that it also gets in the middle of transitions.
    void Hesitate() { _driver.Wait(0.01 + std::pow(_random.Value(), 3) * 0.6); }

    Driver& _driver;
    RandomStream _random;
    double _lastWayOut;
};

void RunMonkey(Driver& driver, const Arguments& arguments) {
    Monkey monkey(driver);
    for (const double end = Time::Real() + arguments.Seconds(0); Time::Real() < end; monkey.Act()) {
        if (Application::IsQuitting()) throw Failure("the game has quit");
        monkey.CheckWayOut();
    }
}

}  // namespace

DRIVE_COMMAND(RunMonkey, "monkey S");

}  // namespace Drive
