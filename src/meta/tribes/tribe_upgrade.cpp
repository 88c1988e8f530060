// The upgrade of a building: payment, smoke, the new picture, and what the scripts are told at its end.
//
// Every event is delivered at once, so a script may hand the tribe back or destroy a building while a step is
// still running. Each step after a post looks again at what it needs.
#include <algorithm>
#include <limits>
#include <ranges>

#include "board_view/effects/trail_particle_player.h"
#include "core/logging/log.h"
#include "core/save/game_save.h"
#include "meta/tribes/bonus_gem.h"
#include "meta/tribes/tribe_data.h"
#include "meta/tribes/tribe_helper.h"
#include "meta/tribes/tribe_manager.h"
#include "platform/input/collider.h"
#include "resources/pools/prefab_pool_extensions.h"
#include "services/analytics/analytics.h"
#include "services/audio/audio_manager.h"
#include "tables/rows/rows.h"
#include "ui/frames/frame_registry.h"
#include "ui/motion/motions.h"
#include "ui/script_api/tag_components.h"
#include "ui/widgets/interactable.h"
#include "ui/widgets/lazy_texture.h"

namespace zambro {
namespace {

constexpr std::string_view kUpgradeSmoke = "Game/Effect/eff_UpgradeSmoke_01";
constexpr std::string_view kLevelUpSmoke = "Game/Effect/eff_LevelUp_001";
constexpr int32_t kUpgradeSound = 551;
constexpr int32_t kLevelUpSound = 552;
constexpr float kSmokeSeconds = 2.f;
constexpr float kAnimationDelaySeconds = 1.f;
constexpr float kScaleSeconds = 0.2f;
constexpr Vec3 kShrunk{0.1f, 0.1f, 1.f};

// Subtracts in 64 bits, so that it cannot overflow, and then clamps: 50 bricks less a cost of 80
// leave 0, not -30. The upper bound matters only for a negative cost, which adds bricks.
int32_t Pay(int32_t bricks, int32_t cost) {
  const int64_t left = static_cast<int64_t>(bricks) - cost;
  return static_cast<int32_t>(std::clamp<int64_t>(left, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

// What FinishUpgrade needs to know, copied into the finish handler because that runs after
// BuildUpdgrade has returned. Objects may be gone by then, so the references are tested before
// they are used.
struct TribeCtrlHelper::Upgrade {
  int32_t IdUpgrade = 0;
  int32_t building = 0;
  Ref<SceneObject> scroll;
  Ref<SceneObject> holder;
  Ref<SceneObject> pivot;
  Ref<Collider> collider;
  Ref<TribeCtrlBase> tribe;
  // The tribe may be handed back and spawned again meanwhile: it is then another tribe.
  PooledUse tribeUse;
};

// Charges and announces first, animates afterwards. The payment, the bonus mark and the new id are
// in place before TRIBE_BUILDING_COMPLETE is posted, so a script that answers the event finds the
// new state. An id without a row costs nothing and has an empty picture, but the upgrade still
// goes on.
void TribeCtrlHelper::BuildUpdgrade(Ref<SceneObject> ParentCtrl, Ref<SceneObject> BuildCtrl,
                                    int32_t IdUpgrade) {
  const MBDataBuildList* row = MBDataBuildList::Find(IdUpgrade);
  std::string picture = row != nullptr ? row->IconAddr.Get() : std::string();
  const int32_t building = tribe_ids::BuildingOf(IdUpgrade);
  const int32_t level = std::max(1, tribe_ids::LevelOf(IdUpgrade));
  if (!BuildCtrl) {
    FWDebugUtil::LogWarning("BuildUpgrade : building {0} has no holder", building);
    return;
  }

  GameSave& save = GameSave::GetInstance();
  if (row != nullptr) save.mUserBrickCount = Pay(save.mUserBrickCount, row->Cost);
  BounsGemComponent::CheckArg(BuildCtrl)->SetBounsGem(1);
  BuildIdComponent::CheckArg(BuildCtrl)->IdUpgrade = IdUpgrade;
  M5UI2DParent::CallOnEvent("TRIBE_BUILDING_COMPLETE", {building, TribeProgress::kBonusFactor + level});

  // The event may have destroyed the building. One that only awaits its destruction can still pass
  // the null test, hence the second question.
  if (!BuildCtrl || BuildCtrl->IsPendingDestroy()) return;
  const Ref<NGUILazyTexture> texture = BuildCtrl->GetComponent<NGUILazyTexture>();
  if (!texture) return;
  Upgrade upgrade{.IdUpgrade = IdUpgrade, .building = building, .scroll = ParentCtrl, .holder = BuildCtrl};
  upgrade.collider = FindTouchBox(*BuildCtrl);
  // The building takes no touches until FinishUpgrade enables the box again, which it does even
  // when the tribe is no longer shown.
  if (upgrade.collider) upgrade.collider->SetEnabled(false);
  if (ParentCtrl) {
    upgrade.pivot = ParentCtrl->Find(std::to_string(building) + "/Pivot");
    upgrade.tribe = ParentCtrl->GetComponentInParents<TribeCtrlBase>(Inactive::Include);
    if (upgrade.tribe) upgrade.tribeUse = PooledUse(&upgrade.tribe->Owner());
  }
  // Though hidden, the pivot still lends its position: to the smoke on the next line and later to
  // the bonus bubble.
  if (upgrade.pivot) upgrade.pivot->SetActive(false);
  PlaySmoke(kUpgradeSmoke, kUpgradeSound, FindOrCreateChild(ParentCtrl, "EffectCtrl"), upgrade.pivot);

  const TaskCoroutine task(
      CoBuildUpgradeAnimation(nullptr, &BuildCtrl->GetTransform(), texture, std::move(picture)),
      kAnimationDelaySeconds);
  if (const auto earlier = mUpgradeTaskDic.find(IdUpgrade); earlier != mUpgradeTaskDic.end())
    earlier->second.Stop();
  mUpgradeTaskDic[IdUpgrade] = task;
  task.OnFinishedEvents(
      TaskCoroutine::FinishedHandler::WithoutOwner([upgrade](bool /*manual*/, const TaskCoroutine& finished) {
        // A task erases only its own entry. If a newer upgrade to the same id has taken the place,
        // the tasks differ and the newer entry stays.
        if (const auto entry = mUpgradeTaskDic.find(upgrade.IdUpgrade);
            entry != mUpgradeTaskDic.end() && entry->second == finished) {
          mUpgradeTaskDic.erase(entry);
        }
        FinishUpgrade(upgrade);
      }));
}

// Shrinks the holder to a tenth of its width and height, changes the picture while it is small,
// and grows it back, 0.2 seconds each way. The parameters are taken by value because the coroutine
// runs on after its caller has returned, and the texture is tested again because it may go during
// the first motion.
Routine TribeCtrlHelper::CoBuildUpgradeAnimation(Ref<Transform> /*unused*/, Ref<Transform> holder,
                                                 Ref<NGUILazyTexture> texture, std::string picture) {
  co_yield AutoMotionExtensions::ScaleTo(holder, kShrunk, kScaleSeconds, Ease::InSine);
  if (texture) {
    texture->SetFileUri(picture);
    texture->SetAlpha(1.f);
    texture->MakePixelPerfect();
  }
  co_yield AutoMotionExtensions::ScaleTo(holder, Vec3(1.f), kScaleSeconds, Ease::OutCubic);
}

void TribeCtrlHelper::CacheUpgradeTask() {
  // The map is emptied before the first task is stopped. A finish handler that runs during Stop
  // then finds no entry, and cannot erase from the map while it is being walked.
  for (const TaskCoroutine& task : std::exchange(mUpgradeTaskDic, {}) | std::views::values) task.Stop();
}

bool TribeCtrlHelper::IsStillShown(const Upgrade& upgrade) {
  return upgrade.tribeUse && TribeManager::GetTribeCtrl() == upgrade.tribe && scene::FindWithTag("Tribe");
}

// The log entry and the touch box come before the first test because they do not depend on the
// tribe being shown. The test is repeated after each event that has further steps behind it; the
// last event has none.
void TribeCtrlHelper::FinishUpgrade(const Upgrade& upgrade) {
  GoogleFirebaseMgr::LogEvent("BuildUpgrade", R"({"id":"0"})");
  if (upgrade.collider) upgrade.collider->SetEnabled(true);
  if (!IsStillShown(upgrade)) return;

  if (upgrade.holder)
    PlaySmoke(kLevelUpSmoke, kLevelUpSound, FindOrCreateChild(upgrade.scroll, "EffectCtrl"), upgrade.holder);
  const Ref<SceneObject> bubble =
      BonusGemCreate(FindOrCreateChild(upgrade.scroll, "BonusGemCtrl"), std::to_string(upgrade.building), 1);
  if (bubble) {
    if (upgrade.pivot) bubble->GetTransform().SetPosition(upgrade.pivot->GetTransform().Position());
    // Takes back the mark of 1 that BuildUpdgrade set, now that the bubble exists, and does so
    // before the event, so that scripts answering it find 0.
    if (upgrade.holder) BounsGemComponent::CheckArg(upgrade.holder)->SetBounsGem(0);
    M5UI2DParent::CallOnEvent("TRIBE_BUILDING_BONUS", {upgrade.IdUpgrade});
    if (!IsStillShown(upgrade)) return;
  }
  if (GameSave::GetInstance().mTutorialMode) {
    M5UI2DParent::CallOnEvent("TUTORIAL_BUILDING_COMPLETE");
    if (!IsStillShown(upgrade)) return;
  }
  // GetIsComplete speaks of the current tribe, which the tests above have shown to be the upgraded
  // one.
  if (TribeManager::GetIsComplete()) {
    M5UI2DParent::CallOnEvent(
        "TRIBE_SCENE_COMPLETE",
        {TestNextIDForTribe(tribe_ids::TribeOf(upgrade.IdUpgrade) + tribe_ids::kTribeStep)});
  }
}

void TribeCtrlHelper::PlaySmoke(std::string_view file, int32_t sound, Ref<SceneObject> parent,
                                Ref<SceneObject> place) {
  const Ref<SceneObject> smoke = PrefabPoolExtensions::SpawnGameObject(nullptr, file);
  const Ref<RFX4_TrailParticlePlayer> player =
      smoke ? smoke->GetComponent<RFX4_TrailParticlePlayer>() : nullptr;
  if (!player) return;
  AudioSourceMgr::PlaySound(sound, AudioSourceMgr::PlayMode::Frame);
  if (parent) smoke->SetParent(parent);
  // The place is set after the parent, so that it holds whatever the change of parent does to the
  // position.
  if (place) smoke->GetTransform().SetPosition(place->GetTransform().Position());
  player->DeadToGreenRecycle(kSmokeSeconds);
}

}  // namespace zambro
