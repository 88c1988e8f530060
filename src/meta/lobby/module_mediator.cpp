/*
 * Keeps the lobby's pager, its page buttons and the highlight on one selected page. Clicks, swipes
 * and the stage page's own selection in Cache all go through TouchPage, which moves the pager,
 * closes the pages left behind, opens the new one and starts the highlight's slide. The state is
 * static, and OnCreate points it at the newest lobby's objects, so static calls act on that lobby.
 */
#include "meta/lobby/module_mediator.h"

#include <string>
#include <utility>

#include "core/logging/string_builder.h"
#include "meta/lobby/big_surface.h"
#include "platform/animation/animator.h"
#include "platform/input/collider.h"
#include "platform/scene/scene_object.h"
#include "platform/serial/fields.h"
#include "platform/widgets/event_listener.h"
#include "ui/fitting/scale_controllers.h"
#include "ui/fitting/stretched_sticker.h"
#include "ui/frames/finders.h"
#include "ui/motion/motions.h"
#include "ui/script_api/tag_components.h"
#include "ui/scroll/scroll_endless.h"

namespace zambro {
namespace {

// A button's collider, in its own units.
constexpr Vec2 kColliderCenter{0.f, -2.f};
constexpr float kColliderCenterZ = -3.5f;
// Width of the touch area of a button that is not selected; the selected one gets the wide value.
constexpr float kNarrowWidth = 200.f;
constexpr float kWideWidth = 240.f;

constexpr float kFrontScale = 0.64f;
// Distance between neighbouring resting places of the highlight, with the stage page at 0: -224, 0
// and 224.
constexpr float kFrontSpacing = 224.f;
constexpr float kFrontSeconds = 0.2f;

}  // namespace

// Before the first lobby is created these entries have no collider or animator and the page
// kNoPage, so In and Out do nothing on them.
std::array<ModuleMediator::PagingData, ModuleMediator::kPageCount> ModuleMediator::mPageDataArray;

// The page number is kept even without a button, so In and Out can still reach the page's view.
ModuleMediator::PagingData::PagingData(int32_t pageId, Ref<SceneObject> button)
    : mPageID(pageId), mGameObject(button) {
  if (!button) return;
  mSelfAnimator = M5UIPrefs::FindComponent<Animator>(button, "child");
  mChildTransform = M5UIPrefs::GO_FindCall(button, "child/child");
  mButtonCtrl = button->Find("child/child/Button");
  mClickedButton = mButtonCtrl ? mButtonCtrl->GetComponent<BoxCollider>() : nullptr;
}

void ModuleMediator::PagingData::SetColliderWidth(float width) const {
  if (mClickedButton) mClickedButton->SetSize({width, static_cast<float>(mSizeDeltaY)});
}

void ModuleMediator::PagingData::SetBoxColOffset() const {
  if (!mClickedButton) return;
  mClickedButton->SetCenter(kColliderCenter);
  mClickedButton->SetCenterZ(kColliderCenterZ);
  SetColliderWidth(kNarrowWidth);
}

// The view is null while the pager has no slots; then only the collider changes.
void ModuleMediator::PagingData::In() const {
  SetColliderWidth(kWideWidth);
  if (const Ref<BigSurface> view = PageView(mPageID)) view->Open();
}

void ModuleMediator::PagingData::Out() const {
  SetColliderWidth(kNarrowWidth);
  if (const Ref<BigSurface> view = PageView(mPageID)) view->Close();
}

// The quoted names are what the visitor knows the fields by, so they must stay as they are when a
// member is renamed.
void ModuleMediator::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("MonoView", MonoView);
  field("Container", Container);
  field("TopPosition", TopPosition);
  field("DownPosition", DownPosition);
}

void ModuleMediator::OnCreate() {
  Prepare();
  const Ref<SceneObject> bar = M5UIPrefs::GO_FindCall_X(MonoView, "DownCtrl");
  for (int32_t page = 0; page < kPageCount; ++page) {
    mPageDataArray[page] = PagingData(page, M5UIPrefs::GO_FindCall_X(bar, "Button_" + std::to_string(page)));
  }
  mButtonFront = M5UIPrefs::GO_FindCall_X(bar, "CG_Front");
  for (const PagingData& data : mPageDataArray) {
    if (!data.mButtonCtrl) continue;
    // The id carries the page to PagingButtonOnClick, which subtracts the base again: 91002 is
    // page 2.
    GameIndexComponent::CheckArg(data.mButtonCtrl)->gameId = kButtonIdBase + data.mPageID;
    EventListener::Of(*data.mButtonCtrl).mOnClick = {this, PagingButtonOnClick};
  }

  mTransformCache = GetTransform();
  mSticker = StretchedSticker::On(Container);
  if (!mSticker) return;
  // The container may have been stretched before this component was created. Then the hook would
  // come too late, so the work is done at once.
  if (mSticker->mStarted) {
    DoSticker();
  } else {
    mSticker->AddOnAfterStretched({this, [this] { DoSticker(); }}, mSticker->runOnlyOnce);
  }
}

// The highlight belongs to this lobby.
void ModuleMediator::OnDestroy() {
  mPageFrontTask.Stop();
  // The task is static and would outlive the component, so it is emptied as well as stopped.
  mPageFrontTask = TaskCoroutine();
}

void ModuleMediator::Prepare() {
  mScrollCtrl = M5UIPrefs::FindComponent<Z3OVScrollEndless>(Owner(), "ScrollView/ChildParent");
  mDownCtrl = M5UIPrefs::FindComponent<ButtonDownCtrl>(MonoView, "DownCtrl");
  // The end of a swipe takes the same way as a click, through EndDragItem to TouchPage.
  if (mScrollCtrl) mScrollCtrl->onDragingPage = {this, EndDragItem};
}

// Runs from OnCreate or from the sticker's hook, in both cases after the page buttons have been
// collected.
void ModuleMediator::DoSticker() {
  if (!mSticker) mSticker = StretchedSticker::On(Container);
  if (!mSticker) return;
  for (const PagingData& data : mPageDataArray) data.SetBoxColOffset();
  if (TopPosition) TopPosition->SetActive(false);
  if (DownPosition) DownPosition->SetActive(false);
}

bool ModuleMediator::HasPages() { return mScrollCtrl && !mScrollCtrl->mPagedSlotsArray.empty(); }

// Takes the slot's position in the pager for the page number, so the slots must stand in page
// order.
Ref<BigSurface> ModuleMediator::PageView(int32_t page) {
  if (!mScrollCtrl || page < 0 || page >= std::ssize(mScrollCtrl->mPagedSlotsArray)) return nullptr;
  return Cast<BigSurface>(mScrollCtrl->mPagedSlotsArray[page]);
}

void ModuleMediator::PagingButtonOnClick(Ref<SceneObject> button) {
  const Ref<GameIndexComponent> index = button ? button->GetComponent<GameIndexComponent>() : nullptr;
  // No range check is needed here: an id below the base gives a negative page, which TouchPage
  // ignores.
  if (index) TouchPage(index->gameId - kButtonIdBase);
}

// The button of the old page shrinks, those passed on the way move aside, and the new one grows.
void ModuleMediator::TouchPage(int32_t nextpage) {
  if (nextpage < 0 || nextpage >= kPageCount) return;
  // The new page is stored before the pager is moved. The pager's report then finds old and new
  // equal and returns; stored later, the report would start the whole change again.
  const int32_t old = std::exchange(mCurrentPage, nextpage);
  if (old == nextpage) return;
  // The pager reports the page that it centres, which comes back here and stops above.
  if (HasPages()) mScrollCtrl->SetCenterOnIndex(nextpage, false);

  std::string clip;
  // With no page selected before, there is no direction to animate from, so no button plays a clip
  // and only the new page is opened.
  if (old != kNoPage) {
    const std::string_view direction = nextpage < old ? "Left" : "Right";
    const int32_t step = nextpage < old ? -1 : 1;
    // From page 0 to page 2 this plays Button_0_SmallToRight and Button_1_MoveToRight, and the
    // clip for the end is Button_2_RightToLarge. The new page itself is left out of the loop, as
    // it must not be closed.
    for (int32_t passed = old; passed != nextpage; passed += step) {
      const PagingData& data = mPageDataArray[passed];
      data.Out();
      const std::string_view format = passed == old ? "Button_{0}_SmallTo{1}" : "Button_{0}_MoveTo{1}";
      if (data.mSelfAnimator)
        data.mSelfAnimator->Play(FWStringBuilder::FormatString(format, passed, direction));
    }
    clip = FWStringBuilder::FormatString("Button_{0}_{1}ToLarge", nextpage, direction);
  }

  const PagingData& next = mPageDataArray[nextpage];
  next.In();

  // Stops a slide still under way, so that two routines never pull the highlight to different
  // places.
  mPageFrontTask.Stop();
  mPageFrontTask = TaskCoroutine(CoPageFrontMoveAnimation(), 0.f);

  if (!clip.empty() && next.mSelfAnimator) next.mSelfAnimator->Play(clip);
}

// The page is read at the first step, so that the newest one wins. No page by then means that the cache has
// forgotten the stage page that it selected, and the highlight goes under that one, not past the bar's end.
Routine ModuleMediator::CoPageFrontMoveAnimation() {
  const Ref<SceneObject> front = mButtonFront;
  if (!front) co_return;
  front->GetTransform().SetLocalScale(Vec3(kFrontScale));
  const int32_t page = mCurrentPage == kNoPage ? kStagePage : mCurrentPage;
  // The target is absolute, so a slide cut short does no harm to the next: page 0 gives (0 - 1) *
  // 224 = -224 wherever the highlight is now.
  const Vec3 target{static_cast<float>(page - kStagePage) * kFrontSpacing, 0.f, 0.f};
  co_yield AutoMotionExtensions::MoveTo(front->GetTransform(), target, kFrontSeconds, Ease::Linear);
}

// Calls In directly, because TouchPage returns early for the page that is already current.
void ModuleMediator::ApplyLanguage() {
  if (mCurrentPage == kStagePage) mPageDataArray[kStagePage].In();
}

// Without a pager the bar still follows the selection, as it does for a page button.
void ModuleMediator::Cache() {
  // When the stage page is already current this call does nothing, but the page is forgotten all
  // the same. The next TouchPage then opens its page even if it is the stage page again, and plays
  // no button clips.
  TouchPage(kStagePage);
  mCurrentPage = kNoPage;
}

}  // namespace zambro
