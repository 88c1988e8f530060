// The shop: a scrolled list of offers, built from fixed store ids and the store table when the list starts,
// and laid out top to bottom below the screen's safe area. It also owns the clocks of the two advert offers.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "platform/base/enum_names.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

struct lua_State;

namespace zambro {

class GlueStoreItem;
class SceneObject;
class StretchedSticker;
class Z3OVScrollObjects;

class StoreManager final : public Component {
  ZAMBRO_TYPE(StoreManager, Component)

 public:
  enum class ShopLayout : int32_t { All, SimplifyNoADS };

  static constexpr std::string_view libName = "PlumoStore";

  static constexpr int32_t FillTitle_1 = 81000;
  static constexpr int32_t FillTitle_2 = 82000;
  static constexpr int32_t FillTitle_3 = 83000;
  static constexpr int32_t HeadFill = 91000;
  static constexpr int32_t BottomFill = 92000;
  static constexpr int32_t ButtonFill = 93000;
  static constexpr int32_t FreeADS = 11000;
  static constexpr int32_t ChestADS = 12000;
  static constexpr int32_t NoADS = 11006;
  static constexpr std::array<int32_t, 5> PackIDArray{11007, 11008, 11009, 11010, 11011};
  // The last is the remove-adverts offer, which is built apart but takes the last cell of the grid.
  static constexpr std::array<int32_t, 6> GoldIDArray{11001, 11002, 11003, 11004, 11005, 11006};

  // Null when there is none, or it is gone.
  Ref<GlueStoreItem> FindItem(int32_t id) const;
  void ApplyLanguage();
  void ShopUI_Position();
  // In the list's units.
  float GetSafeAreaTop() const;

  // Seconds that the advert must still wait; 0 or less once it may be watched.
  static double WatchChestAdLastTime();
  static double WatchDiamondAdLastTime();
  static void WriteChestAdLastTime();
  static void WriteDiamondAdLastTime();
  // Flies one shape of the currency flight's kinds from one world position to another, and then asks for the
  // gold display to be redrawn.
  static void BoosterFlyMove(Ref<SceneObject> parent, int32_t shape, Vec3 start, Vec3 end);
  // One of the three boosters, drawn evenly.
  static int32_t GetBoosterRandom();

  static void Register(lua_State* L);

  void VisitFields(FieldVisitor& field) override;

  ShopLayout GoodsLayout = ShopLayout::All;
  // Carries the sticker that measures the screen.
  Ref<SceneObject> Container;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  Routine BuildList();
  // Keeps the first offer of an id.
  void Add(int32_t id, const Ref<GlueStoreItem>& item);
  // Spawned under the list, with scale 1. Null when the template cannot be spawned.
  Ref<GlueStoreItem> Spawn(Ref<GlueStoreItem> (*create)(Ref<SceneObject>), std::string_view name) const;
  // Places an offer that exists, and activates it.
  void Place(int32_t id, Vec2 position) const;

  std::unordered_map<int32_t, Ref<GlueStoreItem>> mItemsDic;
  Ref<Z3OVScrollObjects> mTarget;
  Ref<StretchedSticker> mSticker;
};
ZAMBRO_ENUM_NAMES(StoreManager::ShopLayout, All, SimplifyNoADS)

}  // namespace zambro
