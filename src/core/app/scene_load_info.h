// One scene load, as a sequence of steps with their shares of the progress.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/routines/routine.h"
#include "platform/text/strings.h"

namespace zambro {

class RequestPtr;
class SceneObject;

class SceneLoadInfo {
 public:
  SceneLoadInfo();
  ~SceneLoadInfo();

  Routine Load(bool blackScreen);
  float Progress() const;

  // Lets go of all that was loaded or asked for, and lifts a black screen that the steps did not get to lift.
  // A step that is running does nothing more.
  void Clear();

  // Null when the load has no template of that name.
  Ref<SceneObject> GetInstance(std::string_view name, bool copyName, Ref<SceneObject> parent = nullptr) const;

  template <class T>
  AssetPtr<T> GetAsset(std::string_view name) const {
    const auto found = mCacheDic.find(name);
    return found != mCacheDic.end() ? AssetCast<T>(found->second) : nullptr;
  }

 private:
  Routine RunStep(Routine step, std::string_view name, float mark);
  void StepStart(float mark);

  Routine UnloadCallback();
  Routine LoadConfigCallback();
  Routine LoadAssetCallback();
  Routine BuildSceneCallback();

  bool HarvestForOneFrame(size_t& loaded);
  Ref<SceneObject> MakeRoot(std::string name, const std::vector<std::string>& templates);
  void InstantiateAll(std::vector<std::string> templates, Ref<SceneObject> root) const;

  std::vector<std::string> mCachedPrefabNames;
  std::vector<std::string> mNGuiNames;
  std::vector<std::string> mGameNodeNames;
  StringMap<AssetPtr<Asset>> mCacheDic;
  std::vector<RequestPtr> mRequestQueue;  // Oldest first.

  float mStepProgress = 0.f;
  float mPrevProgress = 0.f;
  float mNextProgress = 0.f;
  bool mHasPreScene = false;
  bool mHoldsBlackScreen = false;
  bool mIsCleared = false;
};

}  // namespace zambro
