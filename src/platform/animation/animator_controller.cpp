/*
 * Reads an animator's states and checks them as a whole once their fields are in: names must be
 * filled and unique, and a `next` that is given must name a state of the same list. The same pass
 * joins the triggers of all states into one list.
 */
#include "platform/animation/animator_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/animation/animation_clip.h"
#include "platform/serial/fields.h"

namespace zambro {

void AnimatorState::VisitFields(FieldVisitor& field) {
  field("name", name);
  field("clip", clip);
  field("triggers", triggers);
  field("next", next);
  field("blend", blend);
}

void AnimatorController::VisitFields(FieldVisitor& field) { field("mStates", mStates); }

void AnimatorController::OnFieldsRead() {
  const auto statesNamed = [this](const std::string& name) {
    return std::ranges::count(mStates, name, &AnimatorState::name);
  };
  for (const AnimatorState& state : mStates) {
    // The count includes the state itself, so 1 means that no other has the name.
    if (state.name.empty() || statesNamed(state.name) > 1) {
      throw DataError(fmt::format("state '{}' needs a name of its own", state.name));
    }
    if (!state.next.empty() && statesNamed(state.next) == 0) {
      throw DataError(fmt::format("state '{}': there is no next state '{}'", state.name, state.next));
    }
    mTriggers.insert(mTriggers.end(), state.triggers.begin(), state.triggers.end());
  }
}

}  // namespace zambro
