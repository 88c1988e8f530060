// The running game with small stand-ins for the lobby's templates: its three page views, the shop's offers,
// the shapes that fly, and a lobby root whose pager has three page slots.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "platform/assets/asset_reader.h"
#include "platform/assets/object_template.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/event_listener.h"
#include "resources/pools/prefab_pool_extensions.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "scripting/script_api.h"
#include "support/game_test.h"
#include "support/picture_test.h"
#include "support/table_rows.h"
#include "ui/frames/frame_registry.h"

namespace zambro::test {

class LobbyTest : public GameTest {
 protected:
  LobbyTest() {
    Boot();
    // The observer is set after Boot, so events posted while booting are not recorded.
    M5UI2DParent::mObserver = [this](std::string_view name, M5UI2DParent::EventArgs args) {
      // The name comes first and each argument follows after a space; an event without arguments
      // is just its name, which is the form the lobby page tests compare with.
      std::string& event = mEvents.emplace_back(name);
      for (const Variant& argument : args) event += " " + ToString(argument);
    };
    for (const auto& [name, json] : kOffers) UseTemplate(name, json);
    for (const std::string_view picture : kPictures)
      UseAsset(picture, AssetPtr<Asset>(SolidTexture(kWhite, 4, 2)));
  }
  // The static observer captures this, so it must be gone before the fixture is. An observer that
  // a test has set in its place is cleared here as well.
  ~LobbyTest() override { M5UI2DParent::mObserver = nullptr; }

  // From now on the store gives this template for the name, in place of any it has.
  static void UseTemplate(std::string_view name, std::string_view json) {
    UseAsset(name, AssetPtr<Asset>(ParseTemplate(name, json)));
  }
  static void UseAsset(std::string_view name, const AssetPtr<Asset>& asset) {
    // The entry is changed in place in the store. Its old handle is dropped before the new asset
    // is committed, so a later call for the same name replaces the earlier one, as when a test
    // swaps a page view for an empty template.
    Rodh3AssetInfo& entry = PkgBundleMgr::GetAssetInfo(name);
    entry.DropHandle();
    entry.Set(AssetState::Fail, false);
    entry.Commit(asset);
    entry.SetCacheState(true);
  }

  static Ref<SceneObject> Spawn(std::string_view name, Ref<SceneObject> parent = nullptr) {
    return PrefabPoolExtensions::SpawnGameObject(parent, name);
  }

  // Calls the listener without any touch input or hit test, so hidden objects can be clicked as
  // well. A null object fails the test, but ASSERT_TRUE returns just from here and the caller goes
  // on.
  static void Click(Ref<SceneObject> object) {
    ASSERT_TRUE(object);
    EventListener::Of(*object).OnClick();
  }

  template <class T>
  static void SetGlobalObject(const char* name, Ref<T> object) {
    // Put leaves the object on top of the Lua stack, and lua_setglobal pops it, so the stack ends
    // as it was.
    Put(object);
    lua_setglobal(CurrentState(), name);
  }

  // Hands over the events since the last call and leaves the list empty. Calling it and ignoring
  // the result discards what earlier steps posted.
  std::vector<std::string> TakeEvents() { return std::exchange(mEvents, {}); }

  std::vector<std::string> mEvents;

 private:
  // Each name gets its own plain white 4 by 2 texture. The last name is also the IconAddr of the
  // tribe_list rows in the lobby page tests, so the two must agree.
  static constexpr std::string_view kPictures[] = {
      "addons/textures/STORE-02",
      "addons/textures/STORE-03",
      "addons/textures/STORE-04",
      "addons/textures/STORE-05",
      "addons/textures/STORE-06",
      "addons/textures/STORE-PACK-01",
      "addons/textures/STORE-PACK-02",
      "addons/textures/STORE-PACK-03",
      "addons/textures/STORE-PACK-04",
      "addons/textures/STORE-PACK-05",
      "addons/textures/ICON-GOLD",
      "png/Booster-Electric",
      "png/Booster-Ghost",
      "png/Booster-Smasher",
      "lobby/tribe-icon",
  };
  // Pairs of template name and JSON. Each root carries a GlueStoreItem, and its mBuyItem is
  // different in each; HeadSpaceItem alone has no children.
  static constexpr std::pair<std::string_view, std::string_view> kOffers[] = {
      {"addons/plumos/StoreItem", R"({"components": [{"type": "GlueStoreItem", "mBuyItem": "PackageItem"}],
        "children": [
          {"name": "Item-0", "children": [{"name": "TEXT", "components": [{"type": "Label"}]},
                                          {"name": "GOLD", "components": [{"type": "NGUILazyTexture"}]}]},
          {"name": "Item-1", "children": [{"name": "TEXT", "components": [{"type": "Label"}]}]},
          {"name": "Item-2", "children": [{"name": "TEXT", "components": [{"type": "Label"}]}]},
          {"name": "Item-3", "children": [{"name": "TEXT", "components": [{"type": "Label"}]}]},
          {"name": "HOT", "components": [{"type": "SpriteWidget"}], "children": [
            {"name": "TEXT", "components": [{"type": "SpriteWidget"}]},
            {"name": "SCALE", "children": [{"name": "PACK", "components": [{"type": "NGUILazyTexture"}]}]}]},
          {"name": "COST", "children": [{"name": "X", "components": [{"type": "Label"}]}]}]})"},
      {"addons/plumos/GoldBuyItem", R"({"components": [{"type": "GlueStoreItem", "mBuyItem": "GoldItem"}],
        "children": [{"name": "COST", "children": [{"name": "X", "components": [{"type": "Label"}]}]},
                     {"name": "TEXT", "components": [{"type": "Label"}]},
                     {"name": "SCALE", "children": [{"name": "GOLD", "components": [{"type": "NGUILazyTexture"}]}]}]})"},
      {"addons/plumos/NoADSItem", R"({"components": [{"type": "GlueStoreItem", "mBuyItem": "NoAdsItem"}],
        "children": [{"name": "COST", "children": [{"name": "X", "components": [{"type": "Label"}]}]},
                     {"name": "TEXT", "components": [{"type": "Label"}]}]})"},
      {"addons/plumos/FreeADSItem", R"({"components": [{"type": "GlueStoreItem", "mBuyItem": "FreeAdItem"}],
        "children": [{"name": "TITLE", "components": [{"type": "Label"}]},
                     {"name": "TEXT", "components": [{"type": "Label"}]},
                     {"name": "WATCH", "children": [{"name": "TEXT", "components": [{"type": "Label"}]}]}]})"},
      {"addons/plumos/ChestADSItem", R"({"components": [{"type": "GlueStoreItem", "mBuyItem": "ChestAdItem"}],
        "children": [{"name": "TITLE", "components": [{"type": "Label"}]},
                     {"name": "TEXT", "components": [{"type": "Label"}]},
                     {"name": "WATCH", "children": [{"name": "TEXT", "components": [{"type": "Label"}]}]}]})"},
      {"addons/plumos/HeadSpaceItem",
       R"({"components": [{"type": "GlueStoreItem", "mBuyItem": "HeadSpaceItem"}]})"},
      {"addons/plumos/StoreTitleItem",
       R"({"components": [{"type": "GlueStoreItem", "mBuyItem": "BuyTitleItem"}],
        "children": [{"name": "TEXT", "components": [{"type": "Label"}]}]})"},
      {"addons/plumos/StoreButtonItem",
       R"({"components": [{"type": "GlueStoreItem", "mBuyItem": "ButtonItem"}],
        "children": [{"name": "RESTORE", "children": [{"name": "TEXT", "components": [{"type": "Label"}]}]}]})"},
  };
};

}  // namespace zambro::test
