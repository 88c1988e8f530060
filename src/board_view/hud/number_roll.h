// How the numbers of the head-up display count up.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/object.h"
#include "platform/tween/tween.h"

namespace zambro {

class Label;

// Rolls the label from `shown` to `target` under that tween id. A lower target is shown at once.
Tween RollNumber(Label& label, int32_t shown, int32_t target, const std::string& id);

}  // namespace zambro
