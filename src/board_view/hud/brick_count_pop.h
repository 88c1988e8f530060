// Pops in beside the board, rolls the player's total of collected bricks up, and pops out again.
#pragma once

#include <cstdint>
#include <string>

#include "core/routines/task_coroutine.h"
#include "platform/scene/component.h"

namespace zambro {

class Label;

class PopBrickCountCtrl final : public Component {
  ZAMBRO_TYPE(PopBrickCountCtrl, Component)

 public:
  // Hides it.
  void Prepare();
  void Show();
  // Where the next roll starts.
  void WriteLastBrickCount(int32_t num) { mLastBrickCount = num; }
  void WriteBrickCountToGUI();

 private:
  void OnCreate() override;
  void OnDisable() override { mPopTask.Stop(); }

  Routine Pop();

  Ref<Label> mBrickCountText;
  TaskCoroutine mPopTask;
  int32_t mLastBrickCount = 0;
  std::string StringIdForRoll;
};

}  // namespace zambro
