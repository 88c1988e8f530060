/*
 * Splits an amount over a handful of pooled icons and flies them from one point to another.
 * PlayFlyAnimation picks the picture by type, spawns the icons and starts one coroutine for each,
 * a little later than the one before. Every coroutine scatters its icon, waits, and sends it to
 * the target; its completion hands the icon back and reports a share. A separate timer calls
 * OnFinish after the last arrival. RFX4_CoinRouteeCtrl just spawns a single icon and leaves its
 * flight to the caller.
 */
#include "board_view/effects/currency_fly.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/routines/coroutine_tool.h"
#include "core/routines/task_coroutine.h"
#include "platform/device/random.h"
#include "platform/text/format.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/panel.h"
#include "resources/pools/prefab_pool_extensions.h"
#include "ui/frames/frame_registry.h"
#include "ui/motion/tween_effects.h"

namespace zambro {
namespace {

using CurrencyType = RFX4_CurrencyFlyCtrl::CurrencyType;

struct CurrencyFlyData {
  CurrencyType type;
  std::string_view path;
  // How far the icons scatter, in the world.
  float range = 0.125f;
};

// Searched by type, so the order is free. Diamond flies with the same icon as Gold.
constexpr std::array<CurrencyFlyData, 6> mList{{{CurrencyType::Gold, "CurrencyFlyGold"},
                                                {CurrencyType::Diamond, "CurrencyFlyGold"},
                                                {CurrencyType::Exp, "CurrencyFlyExp"},
                                                {CurrencyType::BlowingShape, "ElectricShape"},
                                                {CurrencyType::CleanColorShape, "CleanColorShape"},
                                                {CurrencyType::WrenchShape, "WrenchShape"}}};

// Indexed by shape, so the order matters here: 0 is gold, and 1 to 3 are the boosters.
constexpr std::array<std::string_view, 4> ShapeUri{
    "addons/plumos/CurrencyFlyGold", "addons/plumos/ElectricShape", "addons/plumos/CleanColorShape",
    "addons/plumos/WrenchShape"};

constexpr int64_t kMostIcons = 10;
constexpr float kStaggerSeconds = 0.04f;
constexpr float kScatterSeconds = 0.2f;
constexpr float kFadeSeconds = 0.4f;
constexpr float kTravelSeconds = 0.8f;
// Must equal the two waits in CoPlayFlyAnimation, 0.8 and 1 by their names; a change there has to
// be made here too, or OnFinish drifts away from the last arrival.
constexpr float kFlightSeconds = 1.8f;
constexpr float kMarginSeconds = 0.2f;
constexpr float kEmptyBurstSeconds = 0.1f;

// Holds a PooledUse and asks for the object again after the wait, since the icon may be gone by
// then. The waits run either way, so the timing of the arrival does not depend on the icon.
Routine CoPlayFlyAnimation(PooledUse flyTransform, Vec3 posFirst, Vec3 posEnd) {
  if (const Ref<SceneObject> icon = flyTransform.Get()) {
    // Unscaled time keeps these tweens independent of the game's time scale.
    tween::Move(icon->GetTransform(), posFirst, kScatterSeconds).SetUnscaledTime();
    if (const Ref<Panel> panel = icon->GetComponent<Panel>()) {
      panel->SetAlpha(0.f);
      DOTweenExtension::DOFade(panel, 1.f, kFadeSeconds).SetUnscaledTime();
    }
  }
  co_yield CoroutineTool::waitForSeconds_0_8;
  if (const Ref<SceneObject> icon = flyTransform.Get()) {
    tween::Move(icon->GetTransform(), posEnd, kTravelSeconds).SetEase(Ease::InBack).SetUnscaledTime();
  }
  co_yield CoroutineTool::waitForSeconds_1;
}

// Of the first `arrived` icons. The last one makes up for what rounding has lost.
int64_t AmountOf(int64_t arrived, int64_t icons, int64_t allcount) {
  // For 25 over 10 icons the running totals are 2, 5, 7, 10 and so on up to 22, and then exactly
  // 25.
  if (arrived == icons) return allcount;
  return static_cast<int64_t>(static_cast<float>(allcount) / static_cast<float>(icons) *
                              static_cast<float>(arrived));
}

}  // namespace

float RFX4_CurrencyFlyCtrl::PlayGet(Ref<SceneObject> ChildParent, CurrencyType FromType, int64_t allcount,
                                    Vec3 Startpos, Vec3 Endpos, const ArrivalHandler& OnOverOne,
                                    std::function<void()> OnFinish) {
  return PlayFlyAnimation(ChildParent ? ChildParent : M5UI2DParent::ParentCanvas, FromType, allcount,
                          Startpos, Endpos, OnOverOne, std::move(OnFinish));
}

float RFX4_CurrencyFlyCtrl::PlayFlyAnimation(Ref<SceneObject> ChildParent, CurrencyType FromType,
                                             int64_t allcount, Vec3 Startpos, Vec3 Endpos,
                                             const ArrivalHandler& OnOverOne,
                                             std::function<void()> OnFinish) {
  const auto* kind = std::ranges::find(mList, FromType, &CurrencyFlyData::type);
  // The caller still gets a short time to wait when there is nothing to fly.
  if (allcount <= 0 || kind == mList.end()) return kEmptyBurstSeconds;

  // Small amounts get one icon per unit: 3 gives three icons with a share of 1, while 25 gives
  // ten.
  const int64_t icons = std::min(allcount, kMostIcons);
  // Drops the depth of the start; the end point keeps its own.
  const Vec3 start{Startpos.x, Startpos.y, 0.f};
  // The icons share one handler, which may keep a sum of its own.
  const auto onArrival = std::make_shared<ArrivalHandler>(OnOverOne);
  for (int64_t i = 0; i < icons; ++i) {
    const Ref<Transform> transform = GetObjectTransform(kind->path, start, ChildParent);
    // A failed spawn leaves an empty use, whose coroutine still runs and reports its share, so the
    // total stays right.
    const PooledUse icon = transform ? PooledUse(transform->Owner()) : PooledUse();
    const Vec3 scatter{rng::Range(-kind->range, kind->range), rng::Range(-kind->range, kind->range), 0.f};
    // The difference of two running totals, so the shares add up to allcount without a remainder:
    // 25 is paid out as 2, 3, 2, 3 and so on.
    const int64_t share = AmountOf(i + 1, icons, allcount) - AmountOf(i, icons, allcount);
    TaskCoroutine::Run(CoPlayFlyAnimation(icon, start + scatter, Endpos),
                       kStaggerSeconds * static_cast<float>(i), [icon, share, onArrival] {
                         PrefabPoolExtensions::EffectCache(icon.Get());
                         if (*onArrival) (*onArrival)(share);
                       });
  }

  // With ten icons the last starts at 0.36 and lands at 2.16 seconds. OnFinish follows at 0.4 +
  // 1.8 = 2.2, and the caller is told 2.4.
  const float seconds = kStaggerSeconds * static_cast<float>(icons) + kFlightSeconds;
  TaskCoroutine::Run(Routine(), seconds, std::move(OnFinish));
  return seconds + kMarginSeconds;
}

Ref<Transform> RFX4_CurrencyFlyCtrl::GetObjectTransform(std::string_view path, Vec3 Startpos,
                                                        Ref<SceneObject> ParentGo) {
  const Ref<SceneObject> icon =
      PrefabPoolExtensions::SpawnGameObject(ParentGo, Format("addons/plumos/{0}", path));
  if (!icon) return nullptr;
  // Set in world space after the spawn, so the parent's own position does not shift the start.
  icon->GetTransform().SetPosition(Startpos);
  return icon->GetTransform();
}

// The caller owns the icon from here on: no coroutine of this class moves it or returns it to the
// pool.
Ref<SceneObject> RFX4_CoinRouteeCtrl::CreateShape(Ref<SceneObject> parent2, int32_t shape) {
  if (shape < 0 || shape >= std::ssize(ShapeUri)) return nullptr;
  return PrefabPoolExtensions::SpawnGameObject(parent2, ShapeUri[shape]);
}

}  // namespace zambro
