// The lobby's root: it ties the pager of three pages to the bar of page buttons below it. A page changes on a
// button's click, at the end of a swipe and on a script's request; the buttons then play their clips and the
// highlight slides under the new one. What it knows is process-wide, so scripts reach it without an instance.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/routines/task_coroutine.h"
#include "platform/scene/component.h"

struct lua_State;

namespace zambro {

class Animator;
class BigSurface;
class BoxCollider;
class ButtonDownCtrl;
class SceneObject;
class StretchedSticker;
class Z3OVScrollEndless;

class ModuleMediator final : public Component {
  ZAMBRO_TYPE(ModuleMediator, Component)

 public:
  static constexpr std::string_view libName = "MainMediator";

  static constexpr int32_t kNoPage = -1;
  static constexpr int32_t kShopPage = 0;
  static constexpr int32_t kStagePage = 1;
  static constexpr int32_t kTribePage = 2;
  static constexpr int32_t kPageCount = 3;
  // A page button's id is this and its page.
  static constexpr int32_t kButtonIdBase = 91000;

  // One page button.
  class PagingData {
   public:
    PagingData() = default;
    PagingData(int32_t pageId, Ref<SceneObject> button);

    // The collider's size as at the first measure of the screen; then that of a selected button and of
    // another. The last two refresh or close the page.
    void SetBoxColOffset() const;
    void In() const;
    void Out() const;

    int32_t mPageID = kNoPage;
    Ref<SceneObject> mGameObject;
    Ref<Animator> mSelfAnimator;
    Ref<Transform> mChildTransform;
    Ref<SceneObject> mButtonCtrl;
    Ref<BoxCollider> mClickedButton;
    int32_t mSizeDeltaY = 140;

   private:
    void SetColliderWidth(float width) const;
  };

  // Ignores a page outside the three.
  static void TouchPage(int32_t nextpage);
  static void EndDragItem(int32_t page) { TouchPage(page); }
  static void PagingButtonOnClick(Ref<SceneObject> button);
  // Runs the stage page's selection again, which reads its texts afresh.
  static void ApplyLanguage();
  static Routine CoPageFrontMoveAnimation();

  // Centres the stage page, and forgets the selection, so that the next one runs in full.
  static void Cache();

  // The view of a page; null without a live pager, or when the slot is no lobby page.
  static Ref<BigSurface> PageView(int32_t page);
  // Whether the pager is there and has made its slots.
  static bool HasPages();
  static int32_t CurrentPage() { return mCurrentPage; }
  static const PagingData& PageData(int32_t page) { return mPageDataArray.at(static_cast<size_t>(page)); }

  static void Register(lua_State* L);

  void VisitFields(FieldVisitor& field) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void Prepare();
  void DoSticker();

  Ref<SceneObject> MonoView;
  Ref<SceneObject> Container;
  Ref<SceneObject> TopPosition;
  Ref<SceneObject> DownPosition;
  Ref<StretchedSticker> mSticker;
  Ref<Transform> mTransformCache;

  static std::array<PagingData, kPageCount> mPageDataArray;
  static inline Ref<ButtonDownCtrl> mDownCtrl;
  static inline Ref<Z3OVScrollEndless> mScrollCtrl;
  static inline int32_t mCurrentPage = kNoPage;
  static inline Ref<SceneObject> mButtonFront;
  static inline TaskCoroutine mPageFrontTask;
};

}  // namespace zambro
