// The named states of an animator and the triggers that lead to them. docs/templates.md tells how it is
// written.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/assets/asset.h"

namespace zambro {

class AnimationClip;

struct AnimatorState {
  std::string name;
  AssetPtr<AnimationClip> clip;       // Without one, the state is the pose at rest.
  std::vector<std::string> triggers;  // Each leads here from any state.
  std::string next;                   // The state that follows when the clip ends.
  float blend = 0.f;                  // The seconds it takes to get into this state's pose.

  void VisitFields(FieldVisitor& field);
};

class AnimatorController final : public Asset {
  ZAMBRO_TYPE(AnimatorController, Asset)

 public:
  // An animator begins in the first.
  std::span<const AnimatorState> States() const { return mStates; }
  // Those of all states, in their order.
  std::span<const std::string> Triggers() const { return mTriggers; }

  void VisitFields(FieldVisitor& field) override;
  void OnFieldsRead() override;

 private:
  void OnDestroy() override { mStates.clear(); }

  std::vector<AnimatorState> mStates;
  std::vector<std::string> mTriggers;
};

}  // namespace zambro
