#include "ui/widgets/digit_roll.h"

#include "platform/text/format.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/label.h"

namespace zambro {

void NGUIDigitalRoll::ResetToBeginning(float num, float animationTime) {
  tween::Kill(GameObjectUniqueIDStr);
  const Ref<Label> label = GetComponent<Label>();
  if (!label) return;
  const auto show = [label](float value) {
    label->SetText(FloorToInt(value) == 0 ? "0" : Format("{0:#,###}", value));
  };
  // Inside a sequence, the roll outlasts a fade of the label, which kills the label's own tweens.
  tween::Sequence()
      .SetId(GameObjectUniqueIDStr)
      .SetTarget(this)
      .Append(tween::Value(label, 0.f, num, animationTime, show));
}

}  // namespace zambro
