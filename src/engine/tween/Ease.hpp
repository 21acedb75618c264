#pragma once

namespace Engine {

// The standard family of easing curves.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased progress at `time` seconds of a curve lasting `duration` seconds: 0 at the start, 1 at
// the end; Back and Elastic leave 0..1 on the way. Time is clamped to 0..duration, so the value is
// exactly 1 from the duration on (and for a duration that is not above 0).
// `overshootOrAmplitude` is the overshoot of the Back curves and the amplitude of the Elastic ones
// (an amplitude below 1 counts as 1); `period` is the Elastic period in seconds, 0 for the
// customary 0.3 of the duration (0.45 for InOutElastic).
float EaseEvaluate(Ease ease, float time, float duration, float overshootOrAmplitude = kDefaultOvershoot,
    float period = 0.f);

} // namespace Engine
