#pragma once

namespace Engine {

// clang-format off
/// A key by its place on the keyboard, or a button of the captured mouse.
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Escape, Space, Return, Backspace, Delete, Tab, Home, End,
    Left, Right, Up, Down,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Plus, Minus, KeypadPlus, KeypadMinus,
    MouseLeft, MouseRight, MouseMiddle,
};
// clang-format on

constexpr int KeyCount = static_cast<int>(Key::MouseMiddle) + 1;

}  // namespace Engine
