/*
 * Turns the distance between two marks into a drawing area, and for the board also into a scale
 * and a position. Creation waits until the container's sticker has started, then calls the
 * subclass's DoSticker. That runs the shared Measure first and derives mDrawTop3 from the marks
 * afterwards. Heights are read in the parent's coordinates, so they can serve directly as local
 * positions.
 */
#include "board_view/hud/board_fit.h"

#include <algorithm>

#include "platform/render/screen.h"
#include "platform/serial/fields.h"
#include "platform/widgets/widget.h"
#include "ui/fitting/stretched_sticker.h"
#include "ui/frames/finders.h"

namespace zambro {
namespace {

constexpr std::string_view kTiles = "BoardTileWhite3";
constexpr int32_t kSideMargins = 112;
constexpr float kSmallestScale = 0.886f;

// Both helpers step by the remainder, which has the sign of the value: 7 becomes 6 here and 8
// below, while -7 becomes -6 and -8.
int32_t DownToEven(int32_t value) { return value - value % 2; }
int32_t UpToEven(int32_t value) { return value + value % 2; }

float UnsafeHeight() { return static_cast<float>(screen::Height()) - screen::SafeArea().height; }

}  // namespace

void BoardMeasure::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("Container", Container);
}

void BoardMeasure::OnCreate() {
  const Ref<StretchedSticker> sticker = Sticker();
  if (!sticker) return;
  // The container's scale and raw size are needed for measuring, so a sticker that has not started
  // yet calls back after its stretch.
  if (sticker->mStarted) {
    DoSticker();
  } else {
    sticker->AddOnAfterStretched({this, [this] { DoSticker(); }}, sticker->runOnlyOnce);
  }
}

Ref<StretchedSticker> BoardMeasure::Sticker() const { return StretchedSticker::On(Container); }

bool BoardMeasure::Measure(Ref<SceneObject> topMark, Ref<SceneObject> bottomMark) {
  if (!Sticker() || !topMark || !bottomMark) return false;
  const float width = Container->GetTransform().LocalScale().x * static_cast<float>(Sticker()->mRawWidth);
  mDrawWidth = DownToEven(RoundToInt(width));
  // Marks at 300.2 and -250.5 are 550.7 apart, which is rounded up to 551 and then to 552. The
  // width is rounded to the nearest integer and then down.
  mDrawHeight = UpToEven(CeilToInt(YInParent(*topMark) - YInParent(*bottomMark)));
  topMark->SetActive(false);
  bottomMark->SetActive(false);
  return true;
}

float BoardMeasure::YInParent(const SceneObject& mark) const {
  const Vec3 position = mark.GetTransform().Position();
  return Owner().Parent() ? Owner().Parent()->GetTransform().InverseTransformPoint(position).y : position.y;
}

float BoardMeasure::HalfInUnits(float pixels) const {
  // With a raw height of 1280 on a screen 2560 pixels high, 100 pixels become 100 * 1280 / 2560 /
  // 2 = 25. Negative input counts as 0, and the lower bound of 2 prevents a division by zero.
  if (!Sticker()) return 0.f;
  return std::max(pixels, 0.f) * static_cast<float>(Sticker()->mRawHeight) /
         static_cast<float>(std::max(screen::Height(), 2)) / 2.f;
}

void BoardFillCtrl::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("ReferenceTop", ReferenceTop);
  field("BottomPosition", BottomPosition);
}

void BoardFillCtrl::DoSticker() {
  // The tiles are looked for first, because a successful Measure hides the marks.
  if (!Owner().Find(kTiles) || !Measure(ReferenceTop, BottomPosition)) return;
  mDrawTop3 = CeilToInt(YInParent(*BottomPosition));
  Prepare();
}

void BoardFillCtrl::Prepare() {
  const Ref<Widget> tiles = M5UIPrefs::FindComponent<Widget>(Owner(), kTiles);
  if (!tiles) return;
  const Vec2 size(tiles->Width(), tiles->Height());
  // For tiles of 600 by 700 and a drawing area of 720 by 800, the room is 608 by 800. The width
  // decides, with a scale of about 1.013. The scaled height is floored to 709, which leaves 91, so
  // the board is placed 45.5 above the bottom mark. Below kSmallestScale the board stops
  // shrinking, even if it then exceeds the room.
  const Vec2 room(mDrawWidth - kSideMargins, mDrawHeight);
  CurrentScale = std::max(kSmallestScale, std::min(room.x / size.x, room.y / size.y));
  GetTransform().SetLocalScale(Vec3(CurrentScale));
  const float spare = room.y - std::floor(CurrentScale * size.y);
  GetTransform().SetLocalPosition({0.f, spare / 2.f + static_cast<float>(mDrawTop3), 0.f});
}

// Taking the bottom inset from the total height outside the safe area leaves the inset at the top.
float BoardFillCtrl::GetSafeAreaTop() const { return HalfInUnits(UnsafeHeight() - screen::SafeArea().y); }

void CrossBoard::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("m_TopPosition", m_TopPosition);
  field("m_BottomPosition", m_BottomPosition);
  field("editorBoard", editorBoard);
}

void CrossBoard::DoSticker() {
  if (!editorBoard || !editorBoard->GetComponent<Widget>() || !Measure(m_TopPosition, m_BottomPosition))
    return;
  // The middle of the area: a top at 300 and a height of 552 give 300 - 276 = 24.
  mDrawTop3 = UpToEven(FloorToInt(YInParent(*m_TopPosition)) - mDrawHeight / 2);
}

float CrossBoard::GetSafeAreaTop() const {
  return HalfInUnits(screen::SafeArea().y > 0.f ? screen::SafeArea().y : UnsafeHeight());
}

}  // namespace zambro
