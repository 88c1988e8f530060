// Changes the scene: ends the current one, loads the templates that an index names and instantiates them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/scene_data.h"
#include "platform/assets/asset.h"
#include "platform/routines/routine.h"
#include "platform/routines/scheduler.h"

namespace zambro {

class SceneLoadInfo;

class SceneLoad {
 public:
  static inline bool mIsLoadScene = false;
  // Whether the first frames of a new scene load what they ask for without waiting for the threads.
  static inline bool mForceSync = true;
  // Milliseconds of a frame that loading may take.
  static inline int32_t mTickLimit = 50;
  static inline std::optional<Scene1> mScene0;
  static inline std::vector<std::string> mPreLoadAssetsList;

  // Ends a load that is running, even when the new scene has no usable index.
  static void Load(const std::string& id, bool blackFill);
  // From 0 to 1. It keeps its last value until the next load.
  static float progress();
  // While true, caches and pools leave their assets alone.
  static bool GetIsAssetUnsafe();

  // Has an asset loaded along with the next scene.
  static void Preload(const std::string& name);
  template <class T>
  static AssetPtr<T> GetPreloadAsset(std::string_view name) {
    return AssetCast<T>(LoadAsset(name));
  }

  // Ends the current scene, if there is one.
  static Routine UnloadRoutine();
  static void EndCurrentScene();

 private:
  static AssetPtr<Asset> LoadAsset(std::string_view name);
  static Routine LoadSafeWrap(std::shared_ptr<SceneLoadInfo> info, bool blackFill);
  static Routine LoadAtOnceForAWhile();
  static void EndLoad();

  // The running load, from its start to the end of its clean-up.
  static inline std::shared_ptr<SceneLoadInfo> mLoadInfo;
  static inline RoutineHandle mCoroutine;
  static inline float m_fLastProgress = 0.f;
};

}  // namespace zambro
