/*
 * Keeps the developer flags in one map private to this file, and builds display paths for scene
 * objects.
 */
#include "core/app/game_global.h"

#include "platform/scene/scene_object.h"
#include "platform/text/strings.h"

namespace zambro {
namespace {

IgnoreCaseMap<bool> mGmFlagDict;

}  // namespace

void GameGlobal::SetGmGlobalFlag(std::string_view name, bool value) {
  mGmFlagDict[std::string(name)] = value;
}

bool GameGlobal::IsGmGlobalFlag(std::string_view name) {
  // Looks up with find rather than the index operator, so that asking for an unknown flag does not
  // add it.
  const auto flag = mGmFlagDict.find(name);
  return flag != mGmFlagDict.end() && flag->second;
}

std::string GameGlobal::GetGameObjectPath(const SceneObject& obj) { return "/" + obj.Path(); }

}  // namespace zambro
