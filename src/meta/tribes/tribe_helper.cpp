// The layout of the buildings, the clicks on them, and the effects handed back.
#include "meta/tribes/tribe_helper.h"

#include <algorithm>
#include <ranges>

#include "core/logging/log.h"
#include "meta/tribes/bonus_gem.h"
#include "meta/tribes/tribe_data.h"
#include "platform/input/collider.h"
#include "resources/pools/prefab_pool_extensions.h"
#include "tables/rows/rows.h"
#include "ui/frames/frame_registry.h"
#include "ui/script_api/tag_components.h"
#include "ui/widgets/interactable.h"
#include "ui/widgets/lazy_texture.h"

namespace zambro {
namespace {

constexpr std::string_view kBubbleTemplate = "addons/plumos/BonusBubble";
constexpr float kUnbuiltAlpha = 0.5f;

// Builds a path such as "110100/Holder". A missing scroll object gives null, like a missing part.
Ref<SceneObject> FindPart(Ref<SceneObject> scroll, int32_t building, std::string_view part) {
  return scroll ? scroll->Find(std::to_string(building) + "/" + std::string(part)) : nullptr;
}

// Uses Position rather than the local one, because a bubble and its pivot hang under different
// parents. Nothing moves if either is missing.
void PlaceAt(Ref<SceneObject> object, Ref<SceneObject> place) {
  if (object && place) object->GetTransform().SetPosition(place->GetTransform().Position());
}

}  // namespace

void TribeCtrlHelper::BuildsMaxLvProperties(int32_t tribeId, BuildMaxLevels& levels) {
  levels = BuildMaxLevels::OfTribe(tribeId);
}

void TribeCtrlHelper::BuildsListPrepare(Ref<SceneObject> scroll, std::span<const int32_t> buildings,
                                        HolderMap& holders) {
  // Cleared first, so that a repeated call leaves no holders of an earlier layout.
  holders.clear();
  for (const int32_t building : buildings) {
    if (const Ref<SceneObject> holder = FindPart(scroll, building, "Holder")) {
      holders.emplace(building, holder);
    } else {
      FWDebugUtil::LogWarning("TribeCtrl : building {0} has no holder", building);
    }
  }
}

// For building 110100, a value of 1003 means level 3 and bonus 1: the holder gets IdUpgrade 110103
// and that level's picture at full alpha, the pivot is hidden and a bubble shows. A value of 0
// gives IdUpgrade 110100, the picture of 110101 at half alpha, a visible pivot and no bubble.
void TribeCtrlHelper::BuildSpritePrepare(Ref<SceneObject> scroll, const TribeProgress& progress,
                                         std::span<const int32_t> buildings) {
  for (const int32_t building : buildings) {
    const Ref<SceneObject> holder = FindPart(scroll, building, "Holder");
    // Without a holder the building is skipped whole, its pivot and bubble included.
    if (!holder) continue;
    const int32_t level = progress.Level(building);
    const int32_t bonus = progress.Bonus(building);
    SetClickable(holder, true);
    BounsGemComponent::CheckArg(holder)->SetBounsGem(bonus);
    const Ref<BuildIdComponent> ids = BuildIdComponent::CheckArg(holder);
    // Lets code that has only the holder reach the tribe's scroll object.
    ids->mScrollCtrl = scroll;

    if (const Ref<NGUILazyTexture> picture = holder->GetComponent<NGUILazyTexture>()) {
      const bool isBuilt = level > 0;
      ids->IdUpgrade = isBuilt ? building + level : building;
      // Unlike IdUpgrade, the picture of an unbuilt building is asked for as level 1, a preview of
      // what would be built.
      picture->SetFileUri(GetBuildSkin(isBuilt ? building + level : building + 1));
      picture->SetAlpha(isBuilt ? 1.f : kUnbuiltAlpha);
      holder->SetActive(true);
      picture->MakePixelPerfect();
    }

    const Ref<SceneObject> pivot = FindPart(scroll, building, "Pivot");
    if (pivot) pivot->SetActive(level < 1);
    const Ref<SceneObject> bubbles = FindOrCreateChild(scroll, "BonusGemCtrl");
    // The pivot marks the place even when it was hidden just above. Without a gem and an earlier
    // bubble there is nothing to place, and PlaceAt ignores the null.
    PlaceAt(BonusGemCreate(bubbles, std::to_string(building), bonus), pivot);
  }
}

std::string TribeCtrlHelper::GetBuildSkin(int32_t id) {
  // Level 0 is raised to 1, so 110100 finds the row of 110101, while 110103 stays as it is.
  const MBDataBuildList* row =
      MBDataBuildList::Find(tribe_ids::BuildingOf(id) + std::max(1, tribe_ids::LevelOf(id)));
  return row != nullptr ? row->IconAddr.Get() : std::string();
}

void TribeCtrlHelper::SetClickable(Ref<SceneObject> object, bool isClickable) {
  if (!object) return;
  if (const Ref<Collider> box = FindTouchBox(*object)) box->SetEnabled(isClickable);
}

void TribeCtrlHelper::Event_OnTribeUpgrade(Ref<SceneObject> clickGo) {
  if (!clickGo) return;
  const Ref<BuildIdComponent> ids = clickGo->GetComponent<BuildIdComponent>();
  if (!ids) return;
  const Ref<BounsGemComponent> gem = clickGo->GetComponent<BounsGemComponent>();
  // A holder without the gem component counts as one without a gem, so its click asks for the
  // upgrade.
  if (gem && gem->BounsGem() >= 1) {
    // The gem is taken off before the scripts are told, so the next click asks for the upgrade
    // instead of the same gem again. The bubble stays visible here; BonusGemClear hides it.
    gem->SetBounsGem(0);
    M5UI2DParent::CallOnEvent("TRIBE_BUILDING_BONUS", {ids->IdUpgrade});
  } else {
    M5UI2DParent::CallOnEvent("TRIBE_BUILDING_UPGRADE", {ids->IdUpgrade});
  }
}

void TribeCtrlHelper::BonusGemClear(Ref<SceneObject> scroll, int32_t id) {
  // A level id works as well as a building id: holders and bubbles are both named after the
  // building, so 110103 clears those of 110100.
  const int32_t building = tribe_ids::BuildingOf(id);
  if (const Ref<SceneObject> holder = FindPart(scroll, building, "Holder"))
    BounsGemComponent::CheckArg(holder)->SetBounsGem(0);
  if (const Ref<SceneObject> bubble =
          scroll ? scroll->Find("BonusGemCtrl/" + std::to_string(building)) : nullptr)
    bubble->SetActive(false);
}

Ref<SceneObject> TribeCtrlHelper::BonusGemCreate(Ref<SceneObject> BonusGemCtrl, const std::string& id,
                                                 int32_t BonusGem) {
  if (!BonusGemCtrl) return nullptr;
  if (const Ref<SceneObject> bubble = BonusGemCtrl->Find(id)) {
    bubble->SetActive(BonusGem > 0);
    return bubble;
  }
  // Reached only when no bubble of that name exists, so a building without a gem costs no
  // instance.
  if (BonusGem <= 0) return nullptr;
  const Ref<SceneObject> bubble = PrefabPoolExtensions::SpawnGameObject(BonusGemCtrl, kBubbleTemplate);
  // The name is what the search above and BonusGemClear go by. Without it, each layout would spawn
  // another bubble.
  if (bubble) bubble->SetName(id);
  return bubble;
}

int32_t TribeCtrlHelper::TestNextIDForTribe(int32_t ID) {
  constexpr int32_t kFirstTribe = 110;
  constexpr int32_t kOpen = 1;
  const MBDataTribeList* row = MBDataTribeList::Find(ID);
  // ID is the candidate, not the current tribe. If 130 is not open, the answer is 120; if 110 is
  // not open, the lower bound keeps it at 110 instead of 100. The tribe stepped back to is not
  // itself checked.
  return row != nullptr && row->Status == kOpen ? ID : std::max(kFirstTribe, ID - tribe_ids::kTribeStep);
}

void TribeCtrlHelper::EffectCacheByNode(Ref<SceneObject> node) {
  if (!node) return;
  // The loop runs over its own copy of the list, so handing a child back cannot disturb it by
  // changing the node's children.
  const std::vector<Ref<SceneObject>> children = node->Children();
  for (const Ref<SceneObject>& child : std::views::reverse(children))
    PrefabPoolExtensions::EffectCache(child);
}

void TribeCtrlHelper::CacheEffect(Ref<SceneObject> scroll) {
  if (scroll) EffectCacheByNode(scroll->Find("EffectCtrl"));
}

void TribeCtrlHelper::CacheBonusCtrl(Ref<SceneObject> scroll) {
  if (scroll) EffectCacheByNode(scroll->Find("BonusGemCtrl"));
}

// Only x is corrected; the y of both limits is ignored. The limits cross when the background is
// narrower than the screen: with lower 40 and upper -40, an x of 0 becomes 40 and then -40, so the
// tribe stays fixed at -40 instead of jumping between the two.
void TribeCtrlHelper::CorrectAndPosition(Transform& transform, Vec2 lower, Vec2 upper) {
  const Vec3 position = transform.LocalPosition();
  float x = std::max(position.x, lower.x);
  x = std::min(x, upper.x);
  if (x != position.x) transform.SetLocalPosition({x, position.y, position.z});
}

Ref<SceneObject> TribeCtrlHelper::FindOrCreateChild(Ref<SceneObject> parent, const std::string& name) {
  if (!parent) return nullptr;
  if (const Ref<SceneObject> child = parent->Find(name)) return child;
  const Ref<SceneObject> child = SceneObject::Create(name, parent);
  // The new child takes over its parent's layer, so that whatever selects objects by layer treats
  // both alike.
  child->SetLayer(parent->Layer());
  return child;
}

}  // namespace zambro
