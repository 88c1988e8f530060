// The panel beside the board that offers the game's present for an ad, and forfeits it when time runs out.
#pragma once

#include "platform/scene/component.h"

namespace zambro {

class Label;

class PresentAdPanel final : public Component {
  ZAMBRO_TYPE(PresentAdPanel, Component)

 public:
  // Shows the game's present.
  void PresentAdBlockUiPrepare() const;

  void CountDownPrepare();
  void PauseCountDown() { mCountDownActive = false; }
  void ResumeCountDown() { mCountDownActive = mTimeLeft > 0.f; }
  void StopCountDown();
  void ResetPresentAdPanel();

  // The first pays the present and the second forfeits it. Both reset the panel and slide it out.
  void AddPresentToPlayerBalance();
  void AddPresentToPiggyBank();

  void VisitFields(FieldVisitor& field) override;

  // Slid in; the board keeps this.
  bool mIsShowing = false;

 private:
  void OnCreate() override;
  void OnFrame() override;

  void WriteTime() const;
  void Write(std::string seconds, std::string tenths) const;
  void Close();

  float CountDownFrom = 20.f;
  Ref<SceneObject> pnlGemPresent;
  Ref<SceneObject> pnlBoosterBlowing;
  Ref<SceneObject> pnlBoosterCollector;
  Ref<SceneObject> pnlBoosterWrench;

  Ref<Label> mCountDownText;
  Ref<Label> mCountDownTextMiliSeconds;
  Ref<Label> mGemPresentAmountText;
  bool mCountDownActive = false;
  float mTimeLeft = 0.f;
};

}  // namespace zambro
