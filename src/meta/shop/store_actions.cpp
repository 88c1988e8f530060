// What the shop's scripts ask of it besides the list: the advert clocks, a random booster and shape flights.
#include <array>

#include "board_view/effects/currency_fly.h"
#include "core/app/game_app_logic.h"
#include "core/app/game_define.h"
#include "core/save/game_save.h"
#include "meta/shop/store_manager.h"
#include "platform/device/clock.h"
#include "platform/tween/tweens.h"
#include "resources/pools/prefab_pool_extensions.h"
#include "resources/store/asset_bundle_uri.h"
#include "ui/frames/frame_registry.h"

namespace zambro {
namespace {

// These are keys for GameDefine::GetInt, not durations; SecondsToWait looks the seconds up under
// them.
constexpr int32_t kDiamondCoolDownId = 540;
constexpr int32_t kChestCoolDownId = 541;
// A developer's build need not wait long.
constexpr double kDevCoolDownSeconds = 10.0;

constexpr std::array<int32_t, 3> kBoosterIds{21001, 21002, 21003};

constexpr float kFlightSeconds = 0.42f;
constexpr Vec3 kBend{-0.05f, 0.05f, 0.f};

// Gives the seconds left as the cooldown minus the time since the last watch. With a cooldown of
// 300 and an advert watched 100 seconds ago it returns 200; after 400 seconds it returns -100,
// which means ready.
double SecondsToWait(DateTime UserPref::* lastWatched, int32_t coolDownId) {
  const std::optional<UserPref>& preferences = GameSave::GetInstance().mCurrentUserPref;
  // Without loaded preferences there is no stamp to count from, so the advert counts as ready.
  if (!preferences) return 0.0;
  const double coolDown = AssetBundleUri::m_app_sign == "Dev"
                              ? kDevCoolDownSeconds
                              : static_cast<double>(GameDefine::GetInt(coolDownId));
  return coolDown + ((*preferences).*lastWatched - clocks::LocalNow()).TotalSeconds();
}

// Takes its time from the same local clock that SecondsToWait subtracts, so the two must change
// together. The preferences are saved at once, not left changed in memory alone.
void Stamp(DateTime UserPref::* lastWatched) {
  std::optional<UserPref>& preferences = GameSave::GetInstance().mCurrentUserPref;
  if (!preferences) return;
  (*preferences).*lastWatched = clocks::LocalNow();
  GameSave::SaveUserPref(*preferences);
}

}  // namespace

double StoreManager::WatchChestAdLastTime() {
  return SecondsToWait(&UserPref::LastShopChestAdWatchedTime, kChestCoolDownId);
}

double StoreManager::WatchDiamondAdLastTime() {
  return SecondsToWait(&UserPref::LastShopDiamondAdWatchedTime, kDiamondCoolDownId);
}

void StoreManager::WriteChestAdLastTime() { Stamp(&UserPref::LastShopChestAdWatchedTime); }

void StoreManager::WriteDiamondAdLastTime() { Stamp(&UserPref::LastShopDiamondAdWatchedTime); }

int32_t StoreManager::GetBoosterRandom() {
  // Shuffling a scratch list leaves the constant ids untouched, and the first entry after the
  // shuffle is the draw.
  const auto ids = SharedList<int32_t>::GetList();
  for (const int32_t id : kBoosterIds) ids->Add(id);
  GameAppLogic::ShuffleSharedList(*ids);
  return (*ids)[0];
}

// The shape bends a little up and to the left on its way.
void StoreManager::BoosterFlyMove(Ref<SceneObject> parent, int32_t shape, Vec3 start, Vec3 end) {
  if (!parent) return;
  const Ref<SceneObject> icon = RFX4_CoinRouteeCtrl::CreateShape(parent, shape);
  if (!icon) return;
  const PooledUse use(icon);
  icon->GetTransform().SetPosition(start);
  // The middle point is the halfway point plus kBend: from (0, 0, 0) to (2, 0, 0) the path passes
  // (0.95, 0.05, 0).
  const std::array<Vec3, 3> path{start, (start + end) * 0.5f + kBend, end};
  tween::Path(icon->GetTransform(), path, kFlightSeconds)
      .SetEase(Ease::Linear)
      .OnComplete(Callback<>::WithoutOwner([use] {
        // The callback holds the PooledUse rather than the bare icon, and hands the shape to
        // EffectCache only after the flight has ended.
        M5UI2DParent::CallOnEvent("ZAMBRO_FLUSH_GOLD");
        PrefabPoolExtensions::EffectCache(use.Get());
      }));
}

}  // namespace zambro
