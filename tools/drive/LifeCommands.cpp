/*
 * Script commands that steer the application from outside the match: its clock, scene, network,
 * focus and end. Each handler takes its arguments by position and works through the engine's
 * static interfaces. Those that need frames to run get them from the driver.
 */
#include "drive/Driver.h"
#include "engine/Application.h"
#include "engine/core/Calendar.h"
#include "engine/scene/Scene.h"
#include "platform/Network.h"

using namespace Engine;

namespace Drive {
namespace {

constexpr double QuitPatience = 5;

void WaitSeconds(Driver& driver, const Arguments& arguments) {
    driver.Wait(arguments.Seconds(0));
}

void LoadScene(Driver& driver, const Arguments& arguments) {
    Scene::LoadNow(arguments[0]);
    driver.Step();
}

void MoveClock(Driver&, const Arguments& arguments) {
    Calendar::Advance(TimeSpan::FromSeconds(arguments.Number(0)));
}

void SetNetwork(Driver&, const Arguments& arguments) {
    using enum Platform::Network::Reachability;
    // The word's index picks the value, so the array must keep the order of the words: "carrier"
    // is 1 and gives Carrier.
    Platform::Network::SetReachability(std::array{None, Carrier, Lan}[arguments.Choice(0, {"none", "carrier", "lan"})]);
}

void Pause(Driver&, const Arguments&) {
    Application::SetFocused(false);
    Application::SetSuspended(true);
}

void Resume(Driver&, const Arguments&) {
    // Mirrors Pause in reverse, so that focus is lost before the suspension and comes back after
    // it.
    Application::SetSuspended(false);
    Application::SetFocused(true);
}

void Quit(Driver& driver, const Arguments&) {
    Application::RequestClose();
    driver.Step();
    if (!driver.WaitUntil(Application::IsQuitting, QuitPatience)) throw Failure("the game did not quit");
}

}  // namespace

DRIVE_COMMAND(WaitSeconds, "wait S");
DRIVE_COMMAND(LoadScene, "scene NAME");
DRIVE_COMMAND(MoveClock, "clock S");
DRIVE_COMMAND(SetNetwork, "network none|carrier|lan");
DRIVE_COMMAND(Pause, "pause");
DRIVE_COMMAND(Resume, "resume");
DRIVE_COMMAND(Quit, "quit");

}  // namespace Drive
