/*
 * Runs one coroutine per show: it scales the object up, starts the number rolling a frame later,
 * waits, and scales it down again. A new show stops the earlier coroutine first, so that its
 * pending shrink cannot close the new one. The count where the last completed roll ended is kept
 * as the start of the next.
 */
#include "board_view/hud/brick_count_pop.h"

#include "board_view/hud/number_roll.h"
#include "core/app/game_app_logic.h"
#include "core/routines/coroutine_tool.h"
#include "core/save/game_save.h"
#include "platform/text/format.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/bounds.h"
#include "platform/widgets/label.h"
#include "ui/frames/finders.h"

namespace zambro {
namespace {

constexpr float kShownScale = 0.8f;
constexpr float kPopSeconds = 0.2f;
constexpr float kOffCentre = 8.f;

}  // namespace

void PopBrickCountCtrl::OnCreate() {
  StringIdForRoll = GameAppLogic::GenerateUniqueID();
  mBrickCountText = M5UIPrefs::FindCallText(Owner(), "Child/TEXT");
  Prepare();
}

void PopBrickCountCtrl::Prepare() {
  if (mBrickCountText) mBrickCountText->SetText("0");
  GetTransform().SetLocalScale(Vec3(0.f));
}

void PopBrickCountCtrl::Show() {
  mPopTask.Stop();
  mPopTask = TaskCoroutine(Pop(), 0.f);
}

Routine PopBrickCountCtrl::Pop() {
  // The previous show's tween may still be shrinking the object and would work against the new
  // swell.
  tween::Kill(GetTransform());
  tween::Scale(GetTransform(), kShownScale, kPopSeconds).SetEase(Ease::OutBack);
  co_yield NextFrame{};
  WriteBrickCountToGUI();
  co_yield CoroutineTool::waitForSeconds_2;
  tween::Scale(GetTransform(), 0.f, kPopSeconds).SetEase(Ease::OutBack);
}

void PopBrickCountCtrl::WriteBrickCountToGUI() {
  tween::Kill(StringIdForRoll);
  if (!mBrickCountText) return;
  const int32_t target = GameSave::GetInstance().mUserBrickCount;

  // Centred for the number that the roll ends on.
  mBrickCountText->SetText(Format("{0:#,###}", target));
  Transform& content = mBrickCountText->Owner().Parent()->GetTransform();
  // The bounds depend on the text, so the final number has to be written before they are measured.
  // A content 60 wide is placed at 8 - 30 = -22. The roll then overwrites the text, but the
  // position stays.
  content.SetLocalPosition({kOffCentre - widgets::RelativeBounds(content).Size().x / 2.f, 0.f, 0.f});

  // The target is captured by value: bricks collected during the roll are not yet shown and must
  // not count as the next start.
  const Callback<> remember{this, [this, target] { WriteLastBrickCount(target); }};
  RollNumber(*mBrickCountText, mLastBrickCount, target, StringIdForRoll).OnComplete(remember);
}

}  // namespace zambro
