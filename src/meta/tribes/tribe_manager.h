// The scripts' way into the tribe game: the tribe on screen, the tribes that can be made, the completion
// tests and two effects. The scripts keep the player's progress; the host only draws and reports it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>

#include "platform/base/object.h"

struct lua_State;

namespace zambro {

class SceneObject;
class TribeCtrlBase;
class TribeProgress;

class TribeManager {
 public:
  static constexpr std::string_view libName = "TribeManager";

  // Spawns a tribe under the parent and lays it out, or gives null when its template is missing.
  using CreateTribeFunc = std::function<Ref<TribeCtrlBase>(Ref<SceneObject>, const TribeProgress&)>;

  static TribeManager& SingleInstance();

  // Null when there is none, or it has been destroyed.
  static Ref<TribeCtrlBase> GetTribeCtrl();
  // Whether every building of the tribe on screen is at its highest level. One that is not built counts as
  // level 1, so a building whose highest level is 1 is complete before it is built.
  static bool GetIsComplete();
  // The same by the progress alone, for every building that the tribe's row names. There a building without
  // progress counts as level 0.
  static bool GetTribeIsComplete(int32_t TribeID, const TribeProgress& BuildArgs);

  // The current tribe becomes the new one, or none when its template is missing. A tribe id that cannot be
  // made changes nothing, and a tribe that was current is not handed back.
  static void CreateTribe(Ref<SceneObject> parent, int32_t tribeId, const TribeProgress& progress);
  // Hands the current tribe back.
  static void CacheTribe();
  // Under the UI root when the parent is null.
  static void PlayTribeCompleteEffect(Ref<SceneObject> GoParentUp);

  static const std::map<int32_t, CreateTribeFunc>& TribeCreateCtrlDic();

  static void Register(lua_State* L);

 private:
  TribeManager() = default;

  Ref<TribeCtrlBase> mTribeCtrl;
};

}  // namespace zambro
