#pragma once

namespace Engine {

// clang-format off
/// How a tween's pace changes on its way: slow going in, coming out, or at both ends.
enum class Ease {
    Linear,
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InExpo,    OutExpo,    InOutExpo,
    InBack,    OutBack,    InOutBack,
    InBounce,  OutBounce,  InOutBounce,
};
// clang-format on

/// The share of the way covered at this share of the time: exactly 0 and 1 at the ends, and maybe beyond in between.
float Eased(Ease ease, float time);

}  // namespace Engine
