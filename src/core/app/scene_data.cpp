/*
 * Reads which templates a scene needs from its JSON index, and keeps the root objects of the
 * current scene until it ends. The two classes share no state: SceneDataTool describes the load,
 * Scene1 holds the objects.
 */
#include "core/app/scene_data.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/logging/log.h"
#include "platform/scene/scene_object.h"
#include "platform/serial/json.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "services/audio/audio_manager.h"

namespace zambro {
namespace {

std::vector<std::string> FilesOf(const Json& index, std::string_view section) {
  const auto found = index.find(section);
  // A missing section or one without files counts as empty. A files value of the wrong type throws
  // instead, and LoadCFG catches that.
  if (found == index.end() || !found->contains("files")) return {};
  return found->at("files").get<std::vector<std::string>>();
}

}  // namespace

bool SceneDataTool::LoadCFG(const std::string& file) {
  const std::optional<std::string> text = PkgBundleMgr::ABLoadText(file, ".json");
  if (!text || text->empty()) return false;
  try {
    const Json index = Json::parse(*text);
    if (!index.is_object()) return false;
    // Filled apart from mInfo, so that an exception halfway leaves the previous lists whole.
    CFGINFO_T info;
    info.GUI = FilesOf(index, "GUI");
    info.GameNode = FilesOf(index, "GameNode");
    mInfo = std::move(info);
    return true;
  } catch (const std::exception& error) {
    FWDebugUtil::LogError("Bad scene json file {0} : {1}", file, error);
    return false;
  }
}

void Scene1::Add(Ref<SceneObject> root) {
  if (std::ranges::find(mObjs, root) == mObjs.end()) mObjs.push_back(root);
}

void Scene1::EndScene() {
  LogFailureOf([] { AudioSourceMgr::Clear(); });
  // The list is emptied before anything is destroyed, so a second call finds nothing to do. Roots
  // that are already gone test as null and are skipped.
  for (const Ref<SceneObject>& root : std::exchange(mObjs, {})) {
    if (root) root->Destroy();
  }
}

}  // namespace zambro
