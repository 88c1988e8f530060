/*
 * Keeps the one current tribe in a single shared instance and tells whether a tribe is finished.
 * Making a tribe looks its id up in a table of factories and stores what the factory returns;
 * handing it back calls CacheNode on it and clears the reference. One completion test takes the
 * building ids from the tribe on screen, the other works from the progress the caller passes and
 * so needs no current tribe.
 */
#include "meta/tribes/tribe_manager.h"

#include <algorithm>

#include "board_view/effects/trail_particle_player.h"
#include "meta/tribes/tribe_controller.h"
#include "meta/tribes/tribe_data.h"
#include "resources/pools/prefab_pool_extensions.h"
#include "tables/rows/rows.h"
#include "ui/frames/frame_registry.h"

namespace zambro {
namespace {

constexpr std::string_view kCompleteEffect = "addons/plumos/PS_SANJIAO";
constexpr float kCompleteEffectSeconds = 30.f;

}  // namespace

TribeManager& TribeManager::SingleInstance() {
  static TribeManager instance;
  return instance;
}

const std::map<int32_t, TribeManager::CreateTribeFunc>& TribeManager::TribeCreateCtrlDic() {
  static const std::map<int32_t, CreateTribeFunc> mTribeCreateCtrlDic{
      {TribeCtrl110100::kMember.tribeId, TribeCtrl110100::CreateTribe},
      {TribeCtrl120100::kMember.tribeId, TribeCtrl120100::CreateTribe},
      {TribeCtrl130100::kMember.tribeId, TribeCtrl130100::CreateTribe},
      {TribeCtrl140100::kMember.tribeId, TribeCtrl140100::CreateTribe},
      {TribeCtrl150100::kMember.tribeId, TribeCtrl150100::CreateTribe},
  };
  return mTribeCreateCtrlDic;
}

Ref<TribeCtrlBase> TribeManager::GetTribeCtrl() { return SingleInstance().mTribeCtrl; }

void TribeManager::CreateTribe(Ref<SceneObject> parent, int32_t tribeId, const TribeProgress& progress) {
  if (!parent) return;
  const auto& factories = TribeCreateCtrlDic();
  const auto create = factories.find(tribeId);
  if (create != factories.end()) SingleInstance().mTribeCtrl = create->second(parent, progress);
}

void TribeManager::CacheTribe() {
  // A reference to the field itself, so that the assignment below clears the shared instance and
  // not a local copy.
  Ref<TribeCtrlBase>& current = SingleInstance().mTribeCtrl;
  if (current) current->CacheNode();
  current = nullptr;
}

bool TribeManager::GetIsComplete() {
  const Ref<TribeCtrlBase> tribe = GetTribeCtrl();
  if (!tribe) return false;
  const SharedList<int32_t>::Handle ids = SharedList<int32_t>::GetList();
  tribe->GetIDsList(*ids);
  // A tribe that lists no ids counts as complete. The return also guards the read of the first id,
  // whose tribe supplies the highest levels for all the others.
  if (ids->Count() == 0) return true;
  const BuildMaxLevels levels = BuildMaxLevels::OfTribe(tribe_ids::TribeOf((*ids)[0]));
  return std::ranges::all_of(*ids, [&levels](int32_t id) {
    return std::max(1, tribe_ids::LevelOf(id)) >= levels.Of(tribe_ids::BuildingOf(id));
  });
}

bool TribeManager::GetTribeIsComplete(int32_t TribeID, const TribeProgress& BuildArgs) {
  // all_of is true for an empty range, so an unknown tribe is refused here and not left to the
  // test below.
  if (MBDataTribeList::Find(TribeID) == nullptr) return false;
  return std::ranges::all_of(BuildMaxLevels::OfTribe(TribeID).Entries(), [&BuildArgs](const auto& entry) {
    return BuildArgs.Level(entry.first) >= entry.second;
  });
}

void TribeManager::PlayTribeCompleteEffect(Ref<SceneObject> GoParentUp) {
  const Ref<SceneObject> parent = GoParentUp ? GoParentUp : M5UI2DParent::ParentCanvas;
  const Ref<SceneObject> effect = PrefabPoolExtensions::SpawnGameObject(parent, kCompleteEffect);
  const Ref<RFX4_TrailParticlePlayer> player =
      effect ? effect->GetComponent<RFX4_TrailParticlePlayer>() : nullptr;
  if (!player) return;
  player->GetTransform().SetLocalPosition(Vec3(0.f));
  player->Play();
  player->DeadToGreenRecycle(kCompleteEffectSeconds);
}

}  // namespace zambro
