// What the screens of the tribes share, with each other and with the board: laying the buildings out from the
// player's progress, the upgrade of a building, the clicks on buildings and the effects handed back.
//
// Below the tribe's scroll object, each building has "<building id>/Holder", with its picture, collider and
// ids, and "<building id>/Pivot", which shows while it is not built and marks where smoke and bubbles go.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "core/routines/task_coroutine.h"
#include "platform/base/math.h"
#include "platform/base/object.h"

namespace zambro {

class BuildMaxLevels;
class NGUILazyTexture;
class SceneObject;
class TribeProgress;
class Transform;

class TribeCtrlHelper {
 public:
  // Building id to holder.
  using HolderMap = std::map<int32_t, Ref<SceneObject>>;

  // The tribe's highest levels, from its row of tribe_list.
  static void BuildsMaxLvProperties(int32_t tribeId, BuildMaxLevels& levels);
  // The holders that the scroll object has. A missing one is logged.
  static void BuildsListPrepare(Ref<SceneObject> scroll, std::span<const int32_t> buildings,
                                HolderMap& holders);
  // Pictures, click state and bonus bubbles as the progress says.
  static void BuildSpritePrepare(Ref<SceneObject> scroll, const TribeProgress& progress,
                                 std::span<const int32_t> buildings);

  // The picture of a level; for a building id, that of its first level. Empty without a row.
  static std::string GetBuildSkin(int32_t id);
  // Switches the object's collider, if it has one.
  static void SetClickable(Ref<SceneObject> object, bool isClickable);

  // Pays for the level and tells the scripts, then shows the new picture and places the building's bonus
  // bubble. It makes no check that the player can afford it: the callers do.
  static void BuildUpdgrade(Ref<SceneObject> ParentCtrl, Ref<SceneObject> BuildCtrl, int32_t IdUpgrade);
  // The holder shrinks, takes its new picture and grows again.
  static Routine CoBuildUpgradeAnimation(Ref<Transform> unused, Ref<Transform> holder,
                                         Ref<NGUILazyTexture> texture, std::string picture);
  // Stops the upgrades that are still animating.
  static void CacheUpgradeTask();

  // A click on a building: asks the scripts for its waiting gem, or else for its upgrade.
  static void Event_OnTribeUpgrade(Ref<SceneObject> clickGo);
  static void BonusGemClear(Ref<SceneObject> scroll, int32_t id);
  // The bubble named `id`, shown exactly when there is a gem. Without one, a bubble is made only for a gem.
  static Ref<SceneObject> BonusGemCreate(Ref<SceneObject> BonusGemCtrl, const std::string& id,
                                         int32_t BonusGem);

  // The tribe that may be shown after that one: itself when its successor is not open.
  static int32_t TestNextIDForTribe(int32_t ID);

  // Hands every child back to the pool, the last first. Nothing for a missing node.
  static void EffectCacheByNode(Ref<SceneObject> node);
  // Those of the scroll object's "EffectCtrl", and of its "BonusGemCtrl".
  static void CacheEffect(Ref<SceneObject> scroll);
  static void CacheBonusCtrl(Ref<SceneObject> scroll);

  static Vec3 DividePoint(Vec3 point, Vec3 divisor) { return point / divisor; }
  // Keeps the local x from `lower.x` to `upper.x`, the upper limit winning, and writes only a change.
  static void CorrectAndPosition(Transform& transform, Vec2 lower, Vec2 upper);

  // The child of that name, made when it is missing.
  static Ref<SceneObject> FindOrCreateChild(Ref<SceneObject> parent, const std::string& name);

 private:
  struct Upgrade;

  // What follows the animation, however it ended.
  static void FinishUpgrade(const Upgrade& upgrade);
  // True while the tribe of the upgrade is the one on screen.
  static bool IsStillShown(const Upgrade& upgrade);
  static void PlaySmoke(std::string_view file, int32_t sound, Ref<SceneObject> parent,
                        Ref<SceneObject> place);

  // By level id.
  static inline std::map<int32_t, TaskCoroutine> mUpgradeTaskDic;
};

}  // namespace zambro
