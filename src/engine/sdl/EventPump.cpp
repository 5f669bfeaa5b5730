/*
 * Passes SDL's events on as application calls and injected input. `Run` first brings mouse
 * capture, cursor and text input in line with what the input side wants, then empties the event
 * queue. Quit, background and window events are handled even while the application is halted;
 * keys, mouse and fingers are dropped then. Between calls the pump remembers the modes it last
 * asked for, so that SDL hears only of changes, and which finger holds which place.
 */
#include "engine/sdl/EventPump.h"

#include <SDL.h>

#include <utility>

#include "engine/Application.h"
#include "engine/input/InputEvents.h"
#include "engine/render/Screen.h"
#include "engine/sdl/Window.h"

namespace Engine {
namespace {

// Marks a place in `_fingers` whose finger was lifted and which the next one may take.
constexpr std::int64_t NoFinger = std::numeric_limits<std::int64_t>::min();

// clang-format off
constexpr std::pair<SDL_Scancode, Key> NamedKeys[] = {
    {SDL_SCANCODE_0, Key::Digit0},            {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_ESCAPE, Key::Escape},       {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Return},       {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace}, {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},           {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_LEFT, Key::Left},           {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},               {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},   {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},        {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_EQUALS, Key::Plus},         {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_KP_PLUS, Key::KeypadPlus},  {SDL_SCANCODE_KP_MINUS, Key::KeypadMinus},
    {SDL_SCANCODE_TAB, Key::Tab},
};
// clang-format on

Key KeyAt(SDL_Scancode code) {
    // This relies on `Key` listing the letters and the digits from 1 to 9 in sequence: scancode C
    // is 2 after A, which gives the key 2 after `Key::A`.
    const auto nth = [](Key first, int offset) { return static_cast<Key>(static_cast<int>(first) + offset); };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return nth(Key::A, code - SDL_SCANCODE_A);
    // SDL places 0 after 9, so 0 is outside this range and comes from the table.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return nth(Key::Digit1, code - SDL_SCANCODE_1);

    const auto named = std::ranges::find(NamedKeys, code, &std::pair<SDL_Scancode, Key>::first);
    // A key without an entry becomes `None`, as does an unlisted mouse button below.
    return named == std::end(NamedKeys) ? Key::None : named->second;
}

Key MouseButton(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::MouseLeft;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        default: return Key::None;
    }
}

void HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Window::UpdateScreenSize();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocused(false);
    }
}

}  // namespace

EventPump::EventPump() {
    // Otherwise each finger would click a second time, as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // `FollowInput` reports only changes, so text input is switched off here to give it a definite
    // start.
    SDL_StopTextInput();
}

void EventPump::Run() {
    FollowInput();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void EventPump::WaitForEvent(double seconds) {
    // Without an event to fill, SDL leaves what arrived in the queue, where `Run` finds it. SDL
    // counts in milliseconds: 0.25 seconds become 250.
    SDL_WaitEventTimeout(nullptr, Math::RoundToInt(seconds * 1000));
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::RequestClose();
        case SDL_APP_WILLENTERBACKGROUND: return Application::SetSuspended(true);
        case SDL_APP_DIDENTERFOREGROUND: return Application::SetSuspended(false);
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
    }
    // What is done to a paused window must not happen all at once when it resumes.
    if (Application::IsHalted()) return _fingers.clear();

    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return Input::Inject(Input::KeyChange{KeyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN});
        case SDL_TEXTINPUT: return Input::Inject(Input::TextEntry{event.text.text});
        case SDL_MOUSEMOTION:
            // SDL's y grows downwards and the motion's upwards, so a move of 3 down is passed on
            // as -3.
            return Input::Inject(Input::MouseMotion{Window::ToScreen({event.motion.x, event.motion.y}),
                                                    {event.motion.xrel, -event.motion.yrel}});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The pointer goes to the place of the click first, so that the button change does not
            // count at an older position.
            Input::Inject(Input::MouseMotion{Window::ToScreen({event.button.x, event.button.y})});
            return Input::Inject(Input::KeyChange{MouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN});
        case SDL_MOUSEWHEEL: return Input::Inject(Input::WheelTurn{event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
    }
}

void EventPump::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(touch.touchId);
    const bool isTouchpad =
        device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
    // A touchpad reports places on the pad, not on the screen.
    if (isTouchpad) return;

    const bool down = event.type == SDL_FINGERDOWN, up = event.type == SDL_FINGERUP;
    // A new finger takes the first free place, others look up their own. With fingers at 0 and 1,
    // lifting the first frees 0: the next finger gets 0, while the other remains 1.
    const auto id =
        static_cast<std::size_t>(std::ranges::find(_fingers, down ? NoFinger : touch.fingerId) - _fingers.begin());
    if (id == _fingers.size()) {
        // The finger went down before the list was cleared during a halt. Its moves and its
        // lifting are ignored until it touches again.
        if (!down) return;
        _fingers.emplace_back();
    }
    _fingers[id] = up ? NoFinger : touch.fingerId;

    using enum Input::PointerPhase;
    // SDL gives fractions of the window, from the top. On a screen 800 high, a touch at y 0.25
    // lies at 600.
    const Vec2 position = Vec2(touch.x, 1 - touch.y) * Screen::Size();
    Input::Inject(Input::PointerChange{down ? Down : up ? Up : Move, static_cast<int>(id), position});
}

void EventPump::FollowInput() {
    // Losing the focus frees the mouse although the input side still wants it; it is captured
    // again once the focus returns.
    const bool captured = Input::IsMouseCaptured() && Application::IsFocused();
    if (std::exchange(_mouseCaptured, captured) != captured) SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
    const bool hidden = Input::IsPointerHidden();
    if (std::exchange(_pointerHidden, hidden) != hidden) SDL_ShowCursor(hidden ? SDL_DISABLE : SDL_ENABLE);

    // The exchange has stored the new state by the time the next line reads `_typing`.
    if (std::exchange(_typing, Input::IsTyping()) == Input::IsTyping()) return;
    _typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace Engine
