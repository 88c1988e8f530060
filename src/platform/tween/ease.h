// The standard easing curves.
#pragma once

#include <optional>
#include <string_view>

#include "platform/base/enum_names.h"

namespace zambro {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Flash, InFlash, OutFlash, InOutFlash,
};
// clang-format on
ZAMBRO_ENUM_NAMES(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                  InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
                  InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack,
                  InOutBack, InBounce, OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash)

inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Takes a Back ease a tenth beyond its end.
inline constexpr float kDefaultOvershoot = 1.70158f;

// Letter case does not matter.
std::optional<Ease> ParseEase(std::string_view name);

// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1. `overshoot` is the reach of the Back eases, the
// amplitude of the Elastic ones and, rounded up to an odd number, the strokes of a Flash.
float ApplyEase(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace zambro
