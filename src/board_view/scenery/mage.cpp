/*
 * Animates the mascot with two components. One plays emotions and returns to "idle" after each
 * that does not loop; the other scales the figure to the design width and keeps two effects on her
 * bones. Each keeps a single task and stops it before starting another, so two routines never
 * compete.
 */
#include "board_view/scenery/mage.h"

#include <algorithm>
#include <utility>

#include "core/routines/coroutine_tool.h"
#include "platform/animation/animator.h"
#include "ui/fitting/camera_sizer.h"
#include "ui/frames/finders.h"

namespace zambro {
namespace {

constexpr float kIdleSeconds = 0.2f;
constexpr float kLargestScale = 1.32f;
constexpr float kWidthAtScaleOne = 640.f;

void Follow(Ref<SceneObject> effect, Ref<Transform> bone) {
  // Only the position is copied, so the effect keeps its own rotation and scale.
  if (effect && bone) effect->GetTransform().SetPosition(bone->Position());
}

}  // namespace

void SabraEmotionCtrl::OnCreate() { mEmotionCtrl = M5UIPrefs::FindComponent<Animator>(Owner(), "Emotion"); }

void SabraEmotionCtrl::Prepare() { PlayEmotion("idle", true, kIdleSeconds); }

void SabraEmotionCtrl::PlayEmotion(std::string animationName, bool isLoop, float waitTime) {
  mTaskEmotion.Stop();
  mTaskEmotion = TaskCoroutine(CoSabraEmotionCtrl(std::move(animationName), isLoop, waitTime), 0.f);
}

Routine SabraEmotionCtrl::CoSabraEmotionCtrl(std::string animationName, bool isLoop, float waitTime) {
  if (!mEmotionCtrl) co_return;
  mEmotionCtrl->Play(animationName, isLoop);
  // A loop has no end to wait for. "idle" loops too, so the return to it ends here.
  if (isLoop) co_return;
  // A wait of 0.5 with an animation of 1.2 seconds lasts 1.2, so the animation is not cut short.
  co_yield CoroutineTool::GetWaitForSeconds(std::max(waitTime, mEmotionCtrl->CurrentLength()));
  // This replaces the task that runs this very routine, so it must stay the last step.
  Prepare();
}

void SabraMageCtrl::Prepare() {
  if (CameraSizer::main) {
    // A design width of 1280 gives 0.5 and 640 gives 1; 400 would give 1.6 and is held at 1.32.
    // Without a main sizer the scale stays as it was.
    CurrentScale =
        std::min(kLargestScale, kWidthAtScaleOne / static_cast<float>(CameraSizer::main->mDesignWidth));
  }
  GetTransform().SetLocalScale(Vec3(CurrentScale));
  mFireParticle = Owner().Find("eff_Fire_01");
  mLensflare = Owner().Find("eff_Lensflare");
  mSpineCtrl = M5UIPrefs::FindComponent<Animator>(Owner(), "Girl");
}

void SabraMageCtrl::Sabra() {
  mTaskMage.Stop();
  mTaskMage = TaskCoroutine(CoSabraAnimationCtrl(), 0.f);
}

Routine SabraMageCtrl::CoSabraAnimationCtrl() {
  if (!mSpineCtrl) co_return;
  const Ref<Transform> hand = mSpineCtrl->FindBone("RigHandR");
  const Ref<Transform> staff = mSpineCtrl->FindBone("bone20");
  // Runs until the task is stopped. OnDisable does that, so Sabra must be called again after the
  // object is re-enabled.
  for (;;) {
    Follow(mFireParticle, hand);
    Follow(mLensflare, staff);
    co_yield NextFrame{};
  }
}

}  // namespace zambro
