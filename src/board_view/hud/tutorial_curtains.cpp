/*
 * Stretches the upper curtain's cloth from its origin down to a point in the world, and shows or
 * hides the lower cloth as its counterpart. The three public methods differ in how they choose
 * that point: a brick, the board's reference or a mark inside the lower curtain. If the point is
 * not found, the upper curtain stays as it is.
 */
#include "board_view/hud/tutorial_curtains.h"

#include "platform/scene/scene_object.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/levels/level_manager.h"
#include "ui/frames/finders.h"
#include "ui/widgets/lazy_texture.h"

namespace zambro {
namespace {

constexpr std::string_view kCloth = "pnlEmpty";
constexpr std::string_view kPicture = "addons/textures/top-b";
constexpr int kWidth = 800;
// In board units above a brick's origin.
constexpr float kClearance = 65.f;

void ShowCloth(Ref<SceneObject> curtain, bool isShown) {
  if (const Ref<SceneObject> cloth = M5UIPrefs::GO_FindCall_X(curtain, kCloth)) cloth->SetActive(isShown);
}

}  // namespace

void CurtainEndCtrl::OnCreate() {
  mCurtainTop = Owner().Find("Top2NSA");
  mCurtainBottom = Owner().Find("Bott2NSA");
}

void CurtainEndCtrl::ShowCurtainTop() const {
  if (const Ref<SceneObject> brick = SlidePuzzle::FindBrickObject(LevelManager::GetTopBrickIdFirst())) {
    // The clearance is given in board units, so it grows with the board's scale before it is
    // converted to world units: at 1.08, 65 becomes 70.2.
    const float clearance = SlidePuzzle::GetBoardFillScale() * kClearance * BrickConstants::Pix2InvScrHeight;
    StretchTopTo(brick->GetTransform().Position() + Vec3(0.f, clearance, 0.f), kPicture);
  }
  ShowCloth(mCurtainBottom, true);
}

void CurtainEndCtrl::ShowCurtainVirtualBrick(Ref<SceneObject> RoundedParent) const {
  if (const Ref<SceneObject> reference = SlidePuzzle::GetBoardFillRef()) {
    const Vec3 point = reference->GetTransform().Position();
    // The object is moved only when the board's reference exists; otherwise it stays where it was.
    if (RoundedParent) RoundedParent->GetTransform().SetPosition(point);
    StretchTopTo(point, kPicture);
  }
  ShowCloth(mCurtainBottom, true);
}

void CurtainEndCtrl::CurtainTopClose(bool EmptyFull) const {
  // The mark to stretch to lies inside the lower curtain, so without that curtain the upper cloth
  // is hidden instead.
  if (!mCurtainBottom) return ShowCloth(mCurtainTop, false);
  if (const Ref<SceneObject> mark = mCurtainBottom->Find("B3")) {
    StretchTopTo(mark->GetTransform().Position(), EmptyFull ? "" : kPicture);
  }
  // The upper cloth now reaches the mark, so the lower one is hidden. Only its cloth is switched
  // off, not the curtain object that holds the mark.
  ShowCloth(mCurtainBottom, false);
}

void CurtainEndCtrl::StretchTopTo(Vec3 worldPoint, std::string_view picture) const {
  const Ref<NGUILazyTexture> cloth = M5UIPrefs::FindCallLazySprite(mCurtainTop, kCloth);
  if (!cloth) return;
  // The point is converted to the curtain's own units, and its distance counts whether it lies
  // above or below. At -411.6 this gives 411, and the odd height is then raised to 412.
  const int height = FloorToInt(std::abs(mCurtainTop->GetTransform().InverseTransformPoint(worldPoint).y));
  cloth->SetFileUri(picture);
  cloth->Owner().SetActive(true);
  cloth->SetDimensions(kWidth, height + height % 2);
}

}  // namespace zambro
