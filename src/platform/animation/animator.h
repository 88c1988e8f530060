// Plays keyframe clips on its object and those below it. It is a state machine when it has a controller, a
// player of named clips without one, and a skeleton whose bones are its descendants.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/animation/pose.h"
#include "platform/scene/component.h"

namespace zambro {

// Disabling it leaves the pose as it is; when enabled again it begins anew. Once a clip has ended it writes
// nothing more, so tweens can take over.
class Animator final : public Component {
  ZAMBRO_TYPE(Animator, Component)

 public:
  // A state may be named with its layer, as "Base Layer.idle", or without.
  static int32_t NameHash(std::string_view name);

  void SetController(AssetPtr<AnimatorController> controller);

  // Plays by itself on enabling, when there is no controller.
  const AssetPtr<AnimationClip>& DefaultClip() const { return mDefaultClip; }
  void SetDefaultClip(AssetPtr<AnimationClip> clip);
  // Under the clip's own name, in place of any other of that name.
  void AddClip(AssetPtr<AnimationClip> clip);

  // Starts the state of that name, or else the added clip, from its beginning. `loop` overrules the clip's
  // own setting. False, with a warning, when there is neither.
  bool Play(std::string_view name, std::optional<bool> loop = std::nullopt);
  bool Play(int32_t nameHash);
  // Puts everything back at rest, finds the animated objects afresh, and begins anew.
  void Rebind();

  bool IsPlaying() const { return mIsPlaying; }
  // Of the state or clip that was started last; empty and 0 without one.
  const std::string& CurrentName() const { return mName; }
  float CurrentLength() const { return mLength; }

  void SetSpeed(float speed) { mSpeed = speed; }

  // Empty without a controller.
  std::span<const std::string> Triggers() const;
  // It is taken, and so reset, in the animators' next turn. An unknown name does nothing.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // The first descendant of that name, depth first; null when there is none.
  Ref<Transform> FindBone(std::string_view name) const;

  void VisitFields(FieldVisitor& field) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate() override;

  std::span<const AnimatorState> States() const;
  bool TryPlay(int32_t nameHash);
  void PlayDefault();
  void Enter(const AnimatorState& state);
  void Begin(const std::string& name, const AssetPtr<AnimationClip>& clip, Pose::Others others);
  void TakeTrigger();

  AssetPtr<AnimatorController> mController;
  AssetPtr<AnimationClip> mDefaultClip;
  std::vector<AssetPtr<AnimationClip>> mClips;
  bool mPlayOnEnable = true;
  float mSpeed = 1.f;

  Pose mPose;
  std::vector<std::string> mSetTriggers;
  std::string mName;
  std::string mNextState;
  float mLength = 0.f;
  float mBlendSeconds = 0.f;
  double mTime = 0.0;
  bool mLoops = false;
  bool mIsPlaying = false;
};

}  // namespace zambro
