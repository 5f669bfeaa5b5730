#pragma once

#include <cstdint>
#include <vector>

union SDL_Event;

namespace Engine {

/// Turns what happens to the open window into input events and the application's life cycle, and gives the system the
/// mouse capture and keyboard that the game asks for.
class EventPump {
public:
    EventPump();

    /// Handles all waiting events.
    void Run();
    /// Sleeps until there is an event, but no longer than this.
    static void WaitForEvent(double seconds);

private:
    void Handle(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void FollowInput();

    std::vector<std::int64_t> _fingers;  ///< The system's ids; the place of each is its pointer id.
    bool _mouseCaptured = false;
    bool _typing = false;
    bool _pointerHidden = false;
};

}  // namespace Engine
