// One entry of the shop's list: a pack, a gold offer, an advert offer, a title, a spacer or the restore
// button. Its kind, set in the template, decides which children it uses. A click only posts the entry's store
// id.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/base/enum_names.h"
#include "platform/scene/component.h"

namespace zambro {

class Label;
class NGUILazyTexture;
class SceneObject;
struct MBDataStoreList;

class GlueStoreItem final : public Component {
  ZAMBRO_TYPE(GlueStoreItem, Component)

 public:
  enum class BuyItem : int32_t {
    PackageItem,
    GoldItem,
    NoAdsItem,
    FreeAdItem,
    HeadSpaceItem,
    BuyTitleItem,
    ChestAdItem,
    ButtonItem,
  };

  // The content slots of a pack.
  static constexpr int NUM = 4;

  // Each spawns its kind's template under the parent. Null when it cannot.
  static Ref<GlueStoreItem> CreatePack(Ref<SceneObject> parent);
  static Ref<GlueStoreItem> CreateGold(Ref<SceneObject> parent);
  static Ref<GlueStoreItem> CreateNoADS(Ref<SceneObject> parent);
  static Ref<GlueStoreItem> CreateFreeADS(Ref<SceneObject> parent);
  static Ref<GlueStoreItem> CreateChest(Ref<SceneObject> parent);
  static Ref<GlueStoreItem> CreateHeadSpace(Ref<SceneObject> parent);
  static Ref<GlueStoreItem> CreateTitle(Ref<SceneObject> parent);
  static Ref<GlueStoreItem> CreateButtonItem(Ref<SceneObject> parent);

  // The picture of a store id; empty for one that has none.
  static std::string_view GetUri(int32_t id);

  // Shows that store id, and makes it what a click posts.
  void SetData(int32_t id);
  // Binds the click of the child that buys, or of the restore button.
  void ButtonClickPrepare();

  BuyItem Kind() const { return mBuyItem; }
  Ref<NGUILazyTexture> ItemGold() const { return mItemGold; }
  Ref<Label> ItemTitle() const { return mItemTitle; }
  Ref<Label> ItemDescr() const { return mItemDescr; }
  Ref<Label> CostNumber() const { return mCostNumber; }
  Ref<Transform> TransformCache() const { return mTransformCache; }
  Ref<SceneObject> GameObject() const { return mGameObject; }
  Ref<SceneObject> RestoreButton() const { return mRestoreButton; }

  void VisitFields(FieldVisitor& field) override;

 private:
  void OnCreate() override;

  void FindPackWidgets();
  void ShowArt(const MBDataStoreList& row) const;
  void ShowPackContent(const MBDataStoreList& row) const;
  // Null when the child is missing.
  Ref<SceneObject> Child(std::string_view path) const;

  BuyItem mBuyItem = BuyItem::GoldItem;
  Ref<NGUILazyTexture> mItemGold;
  Ref<Label> mItemTitle;
  Ref<Label> mItemDescr;
  Ref<Label> mCostNumber;
  Ref<Transform> mTransformCache;
  Ref<SceneObject> mGameObject;
  std::array<Ref<NGUILazyTexture>, NUM> mItemArray;
  std::array<Ref<SceneObject>, NUM> mGoItemArray;
  std::array<Ref<Label>, NUM> mItemNumArray;
  Ref<SceneObject> mRestoreButton;
};
ZAMBRO_ENUM_NAMES(GlueStoreItem::BuyItem, PackageItem, GoldItem, NoAdsItem, FreeAdItem, HeadSpaceItem,
                  BuyTitleItem, ChestAdItem, ButtonItem)

}  // namespace zambro
