// The game's mascot: small beside the board, where she reacts to the game, and large in the lobby.
#pragma once

#include <string>

#include "core/routines/task_coroutine.h"
#include "platform/scene/component.h"

namespace zambro {

class Animator;

class SabraEmotionCtrl final : public Component {
  ZAMBRO_TYPE(SabraEmotionCtrl, Component)

 public:
  // Back to "idle".
  void Prepare();
  // One that does not loop lasts at least `waitTime`, and is followed by "idle" unless another comes first.
  void PlayEmotion(std::string animationName, bool isLoop, float waitTime);

 private:
  void OnCreate() override;

  Routine CoSabraEmotionCtrl(std::string animationName, bool isLoop, float waitTime);

  Ref<Animator> mEmotionCtrl;
  TaskCoroutine mTaskEmotion;
};

class SabraMageCtrl final : public Component {
  ZAMBRO_TYPE(SabraMageCtrl, Component)

 public:
  void Prepare();
  // Has the fire and the lens flare follow her hand and her staff.
  void Sabra();

  float CurrentScale = 1.f;

 private:
  void OnCreate() override { Prepare(); }
  void OnDisable() override { mTaskMage.Stop(); }

  Routine CoSabraAnimationCtrl();

  Ref<SceneObject> mFireParticle;
  Ref<SceneObject> mLensflare;
  Ref<Animator> mSpineCtrl;
  TaskCoroutine mTaskMage;
};

}  // namespace zambro
