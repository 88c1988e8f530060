/*
 * Picks a clip, runs its clock and shows it through a Pose. Each start goes through Begin, which
 * resets the clock, loop, blend and next state; Enter adds the state's own blend and next state
 * afterwards, or they would be lost. In its turn the animator takes at most one trigger, advances
 * the time, shows the pose and, at the end of a clip, goes on to the next state.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include <fmt/format.h>

#include "platform/animation/animation_clip.h"
#include "platform/base/log.h"
#include "platform/device/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/serial/fields.h"

namespace zambro {
namespace {

constexpr std::string_view kLayerPrefix = "Base Layer.";

Ref<Transform> FindBelow(const SceneObject& parent, std::string_view name) {
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    const SceneObject& child = parent.Child(i);
    if (child.Name() == name) return child.GetTransform();
    if (const Ref<Transform> found = FindBelow(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

int32_t Animator::NameHash(std::string_view name) {
  if (name.starts_with(kLayerPrefix)) name.remove_prefix(kLayerPrefix.size());
  // std::hash promises equal results only within one run of the program, so the number must not be
  // saved.
  return static_cast<int32_t>(std::hash<std::string_view>{}(name));
}

void Animator::SetController(AssetPtr<AnimatorController> controller) {
  mController = std::move(controller);
  Rebind();
}

void Animator::SetDefaultClip(AssetPtr<AnimationClip> clip) { mDefaultClip = std::move(clip); }

void Animator::AddClip(AssetPtr<AnimationClip> clip) {
  if (!clip) return;
  std::erase_if(mClips, [&clip](const auto& other) { return !other || other->Name() == clip->Name(); });
  mClips.push_back(std::move(clip));
}

bool Animator::Play(std::string_view name, std::optional<bool> loop) {
  if (!TryPlay(NameHash(name))) {
    engine_log::Warning(fmt::format("'{}' has no animation '{}'", Owner().Path(), name));
    return false;
  }
  // Has to follow TryPlay, because Begin sets mLoops from the clip and would undo the caller's
  // choice.
  mLoops = loop.value_or(mLoops);
  return true;
}

bool Animator::Play(int32_t nameHash) {
  if (TryPlay(nameHash)) return true;
  engine_log::Warning(fmt::format("'{}' has no animation with the hash {}", Owner().Path(), nameHash));
  return false;
}

void Animator::Rebind() {
  mPose.Reset();
  mSetTriggers.clear();
  // Beginning without a clip clears the name, length and next state, but also marks the animator
  // as playing, which the next line takes back.
  Begin({}, nullptr, Pose::Others::Stay);
  mIsPlaying = false;
  if (IsRunning()) PlayDefault();
}

std::span<const std::string> Animator::Triggers() const {
  return mController ? mController->Triggers() : std::span<const std::string>();
}

void Animator::SetTrigger(std::string_view name) {
  // A trigger set twice waits only once, at the end of the queue: a, b and a again leave b, a.
  ResetTrigger(name);
  if (std::ranges::count(Triggers(), name) > 0) mSetTriggers.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) { std::erase(mSetTriggers, name); }

Ref<Transform> Animator::FindBone(std::string_view name) const { return FindBelow(Owner(), name); }

void Animator::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mController", mController);
  field("mDefaultClip", mDefaultClip);
  field("mClips", mClips);
  field("mPlayOnEnable", mPlayOnEnable);
  field("mSpeed", mSpeed);
}

void Animator::OnEnable() {
  // A clip that was started while the animator was disabled is kept.
  if (!mIsPlaying) PlayDefault();
}

void Animator::OnDisable() {
  mIsPlaying = false;
  mSetTriggers.clear();
}

void Animator::OnAnimate() {
  TakeTrigger();
  if (!mIsPlaying) return;

  mTime += clocks::DeltaTime() * mSpeed;
  const bool wraps = mLoops && mLength > 0.f;
  // Rounding down keeps the time inside the clip at negative speed too: -0.5 in a clip of 2
  // seconds becomes 1.5. Without wrapping, the tolerance lets a time that rounding left just short
  // of the length count as the end.
  const double time = wraps ? mTime - std::floor(mTime / mLength) * mLength : mTime + clocks::kTimeTolerance;
  const double blended = std::abs(mTime) + clocks::kTimeTolerance;
  // The comparison comes first, so a blend of 0 seconds is never divided by. A tenth of a second
  // into a blend of 0.4 gives a weight of about 0.25.
  const float weight = blended >= mBlendSeconds ? 1.f : static_cast<float>(blended / mBlendSeconds);
  mIsPlaying = wraps || time < mLength || weight < 1.f;
  mPose.Show(static_cast<float>(time), weight);
  // Showing the pose may switch objects off. If that disables this animator, OnDisable clears
  // mIsPlaying, which looks like an ended clip here; IsRunning then keeps the next state from
  // starting.
  if (!mIsPlaying && !mNextState.empty() && IsRunning()) TryPlay(NameHash(mNextState));
}

std::span<const AnimatorState> Animator::States() const {
  return mController ? mController->States() : std::span<const AnimatorState>();
}

bool Animator::TryPlay(int32_t nameHash) {
  for (const AnimatorState& state : States()) {
    if (NameHash(state.name) != nameHash) continue;
    Enter(state);
    return true;
  }
  const auto hasName = [nameHash](const auto& clip) { return clip && NameHash(clip->Name()) == nameHash; };
  const auto added = std::ranges::find_if(mClips, hasName);
  // States come first, then added clips, then the default clip. The default is taken without a
  // look at its name, so hasName is asked once more, which also refuses a null clip.
  const AssetPtr<AnimationClip>& clip = added != mClips.end() ? *added : mDefaultClip;
  if (!hasName(clip)) return false;
  Begin(clip->Name(), clip, Pose::Others::Stay);
  return true;
}

void Animator::PlayDefault() {
  if (!mPlayOnEnable) return;
  if (!States().empty()) {
    Enter(States().front());
    // The first state shows at full weight at once, whatever blend it names. This has to come
    // after Enter, which sets that blend.
    mBlendSeconds = 0.f;
  } else if (mDefaultClip) {
    Begin(mDefaultClip->Name(), mDefaultClip, Pose::Others::Stay);
  }
}

void Animator::Enter(const AnimatorState& state) {
  Begin(state.name, state.clip, Pose::Others::ReturnToRest);
  mNextState = state.next;
  mBlendSeconds = state.blend;
}

void Animator::Begin(const std::string& name, const AssetPtr<AnimationClip>& clip, Pose::Others others) {
  mPose.Follow(Owner(), clip, others);
  mName = name;
  mNextState.clear();
  mLength = clip ? clip->Length() : 0.f;
  mLoops = clip && clip->IsLooping();
  mBlendSeconds = 0.f;
  mTime = 0.0;
  mIsPlaying = true;
}

// One a frame, in the order they were set, so that the last one has the last word.
void Animator::TakeTrigger() {
  if (mSetTriggers.empty()) return;
  const auto state = std::ranges::find_if(States(), [this](const AnimatorState& candidate) {
    return std::ranges::count(candidate.triggers, mSetTriggers.front()) > 0;
  });
  // Removed whether or not a state answers to it, so that an unanswered trigger does not hold up
  // those behind it.
  mSetTriggers.erase(mSetTriggers.begin());
  if (state != States().end()) Enter(*state);
}

}  // namespace zambro
