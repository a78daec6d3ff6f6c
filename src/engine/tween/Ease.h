#pragma once
// Easing curves by name, as tweens and animation keys use them.

#include "engine/Enum.h"

namespace rk {

RK_ENUM_NS(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
           InOutCubic, InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
           InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce);

/// Eased progress for linear progress `t` (clamped to 0..1). Every curve maps 0 to 0 and 1 to 1;
/// back and elastic curves leave 0..1 in between.
float EaseValue(Ease ease, float t);

}  // namespace rk
