/*
 * Drives a label with a linear tween of 0.8 seconds that writes each value, rounded down, in the
 * score's format, and returns the tween so that callers can add a completion callback.
 */
#include "board_view/hud/number_roll.h"

#include <algorithm>

#include "platform/tween/tweens.h"
#include "platform/widgets/label.h"
#include "puzzle/scoring/score_manager.h"

namespace zambro {
namespace {

constexpr float kRollSeconds = 0.8f;

}  // namespace

Tween RollNumber(Label& label, int32_t shown, int32_t target, const std::string& id) {
  const auto DOSetterRoll = [&label](float value) {
    label.SetText(ScoreManager::FormatScore(FloorToInt(value)));
  };
  // Going from 500 to 200 starts at 200, so the number never counts down.
  const auto from = static_cast<float>(std::min(shown, target));
  return tween::Value(label, from, static_cast<float>(target), kRollSeconds, DOSetterRoll)
      .SetEase(Ease::Linear)
      .SetId(id);
}

}  // namespace zambro
