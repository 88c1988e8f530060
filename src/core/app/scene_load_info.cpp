/*
 * Runs one scene load as an outer coroutine that drives four steps in turn: unloading, collecting
 * names, loading assets and building. The second step fills the name lists, the third turns names
 * into cached templates, and the last instantiates from that cache under two root objects. Clear
 * may come at any yield, or from a script that a step calls; the flag it sets keeps the outer loop
 * from resuming a step.
 */
#include "core/app/scene_load_info.h"

#include <memory>
#include <utility>

#include "core/app/game_app.h"
#include "core/app/game_global.h"
#include "core/app/game_resident.h"
#include "core/app/scene_load.h"
#include "core/logging/log.h"
#include "core/profiling/tiny_perf.h"
#include "core/routines/coroutine_tool.h"
#include "core/save/local_save.h"
#include "platform/assets/object_template.h"
#include "platform/base/log.h"
#include "platform/render/screen_fade.h"
#include "resources/pools/asset_pool_manager.h"
#include "resources/pools/prefab_manager.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "ui/frames/frame_registry.h"

namespace zambro {
namespace {

// Counts requests that are posted but not yet taken in, finished ones included.
constexpr size_t kMaxOutstandingRequests = 40;

constexpr float kDarkenSeconds = 0.3f;
// Longer than the darkening itself, so that the fade has time to end before the old scene goes.
constexpr float kDarkenWaitSeconds = 0.5f;
constexpr float kBrightenSeconds = 1.f;
constexpr float kBrightenDelaySeconds = 0.2f;

// The progress at the end of each step, and within the last.
constexpr float kUnloadMark = 0.01f;
constexpr float kConfigMark = 0.03f;
constexpr float kAssetMark = 0.9f;
constexpr float kBuildMark = 1.f;
// Cumulative shares of the last step: after its first part the progress is 0.9 + 0.1 * 0.35 =
// 0.935.
constexpr std::array kBuildShares{0.35f, 0.52f, 0.74f, 0.95f, 1.f};

}  // namespace

// Both are defined here because the header only declares RequestPtr, and the vector of them needs
// the whole type.
SceneLoadInfo::SceneLoadInfo() = default;
SceneLoadInfo::~SceneLoadInfo() = default;

Routine SceneLoadInfo::Load(bool blackScreen) {
  // The flag is shared with the fade's callback, which may run after this coroutine is gone.
  const auto isDarkening = std::make_shared<bool>(blackScreen);
  if (blackScreen) {
    mHoldsBlackScreen = true;
    screen_fade::Start(0.f, 1.f, kDarkenSeconds, 0.f,
                       Callback<>::WithoutOwner([isDarkening] { *isDarkening = false; }));
    co_yield Seconds{kDarkenWaitSeconds};
  }
  co_yield EndOfFrame{};
  co_yield CoroutineTool::WaitForUnloadUnusedAssets();

  if (SceneLoad::mScene0) {
    mHasPreScene = true;
    co_yield RunStep(UnloadCallback(), "UnloadCallback", kUnloadMark);
  }
  // A script that heard the unload event may have started another load. Going on would end that
  // load's scene and put an empty one in its place.
  if (mIsCleared) co_return;
  SceneLoad::EndCurrentScene();  // Only left to do when that step failed.
  // MakeRoot adds to this scene, so it has to exist before the build step.
  SceneLoad::mScene0.emplace();
  co_yield RunStep(LoadConfigCallback(), "LoadConfigCallback", kConfigMark);
  co_yield RunStep(LoadAssetCallback(), "LoadAssetCallback", kAssetMark);
  co_yield RunStep(BuildSceneCallback(), "BuildSceneCallback", kBuildMark);

  while (*isDarkening) co_yield NextFrame{};
  // Whichever comes first, this or Clear, resets the flag, so the screen is lifted once.
  if (std::exchange(mHoldsBlackScreen, false))
    screen_fade::Start(1.f, 0.f, kBrightenSeconds, kBrightenDelaySeconds);
}

// A step that throws is logged and counts as finished.
Routine SceneLoadInfo::RunStep(Routine step, std::string_view name, float mark) {
  StepStart(mark);
  while (!mIsCleared) {
    // Fresh in each pass: a step that throws leaves it empty, which ends the loop just as a
    // finished step does.
    std::optional<Wait> wait;
    Guarded(name, [&] { wait = step.Step(); });
    if (!wait) break;
    co_yield std::move(*wait);
  }
}

// The last mark becomes the lower end of the new range. In the asset step that is 0.03 to 0.9, so
// half of the names give 0.03 + 0.87 * 0.5 = 0.465.
void SceneLoadInfo::StepStart(float mark) {
  mPrevProgress = std::exchange(mNextProgress, mark);
  mStepProgress = 0.f;
}

float SceneLoadInfo::Progress() const { return Clamp01(Lerp(mPrevProgress, mNextProgress, mStepProgress)); }

void SceneLoadInfo::Clear() {
  mIsCleared = true;
  mCachedPrefabNames.clear();
  mNGuiNames.clear();
  mGameNodeNames.clear();
  mCacheDic.clear();
  mRequestQueue.clear();
  // Starts from the present darkness, so that a fade cut short does not jump.
  if (std::exchange(mHoldsBlackScreen, false)) screen_fade::Start(screen_fade::Alpha(), 0.f, kDarkenSeconds);
}

Routine SceneLoadInfo::UnloadCallback() {
  M5UI2DParent::CallOnEvent("SCENE_UNLOAD", {SceneDataTool::mNameId});
  // The event's handlers may have cleared this load, and then the current scene is no longer this
  // load's to end.
  if (!mIsCleared) SceneLoad::EndCurrentScene();
  co_yield EndOfFrame{};
}

Routine SceneLoadInfo::LoadConfigCallback() {
  // The full path goes into two lists: one for loading, one for the root it will hang under. It is
  // also the key in the cache, so the lists must hold the same string.
  for (const std::string& name : SceneDataTool::mInfo.GUI) {
    mCachedPrefabNames.push_back(mNGuiNames.emplace_back(SceneDataTool::mScenePath + "/gui/" + name));
  }
  for (const std::string& name : SceneDataTool::mInfo.GameNode) {
    mCachedPrefabNames.push_back(
        mGameNodeNames.emplace_back(SceneDataTool::mScenePath + "/independent/" + name));
  }
  co_yield EndOfFrame{};
}

Routine SceneLoadInfo::LoadAssetCallback() {
  // These come first, so that the sweep spares what the new scene shares with the old.
  for (const std::string& name : mCachedPrefabNames) {
    // The cache holds these through the sweep. A failure passes silently here, since the names
    // stay in the list and are requested again below, where it is logged.
    if (AssetPtr<Asset> asset = PkgBundleMgr::Load(name).asset) mCacheDic[name] = std::move(asset);
  }
  if (mHasPreScene) {
    PrefabManager::Clear();
    AssetPoolManager::Clear();
    co_yield EndOfFrame{};
    // The flag skips only the sweep; the pools are emptied either way.
    if (!GameGlobal::IsGmGlobalFlag("DisablePreUnloadAssets")) {
      PkgBundleMgr::UnloadUnusedAssets();
      co_yield CoroutineTool::WaitForUnloadUnusedAssets();
    }
  }

  GameResident::CachePngTexture();
  // Taking the whole list leaves it empty, so a name preloaded from now on waits for the next
  // load. These names join no root's list: they are cached but not instantiated.
  for (std::string& name : std::exchange(SceneLoad::mPreLoadAssetsList, {})) {
    mCachedPrefabNames.push_back(std::move(name));
  }
  size_t loaded = 0;
  while (!HarvestForOneFrame(loaded)) {
    // With no names the harvest is done at once, so this never divides by zero.
    mStepProgress = static_cast<float>(loaded) / static_cast<float>(mCachedPrefabNames.size());
    co_yield EndOfFrame{};
  }

  {
    const TinyPerf perf("GameGlobal");
    GameGlobal::OnBeginScene();
    LocalSave::OnBeginScene();
  }
  mStepProgress = 1.f;
  co_yield EndOfFrame{};
}

// Posts requests and takes in the finished ones, in order. True once every name has been dealt with.
bool SceneLoadInfo::HarvestForOneFrame(size_t& loaded) {
  const int32_t start = GameApp::GetTickCount();
  const auto isOverTime = [start] {
    // The wrapping difference stays right when the tick counter overflows.
    return WrappingSub(GameApp::GetTickCount(), start) > SceneLoad::mTickLimit;
  };
  const size_t count = mCachedPrefabNames.size();

  while (loaded < count) {
    // The queue holds the requests for the names from `loaded` on, without gaps. With 10 loaded
    // and 40 waiting, names 10 to 49 are out; once the oldest is taken in, the next to post is 11
    // + 39 = 50.
    while (mRequestQueue.size() < kMaxOutstandingRequests && loaded + mRequestQueue.size() < count) {
      mRequestQueue.push_back(
          PkgBundleMgr::LoadAsyncBoost(mCachedPrefabNames[loaded + mRequestQueue.size()]));
      // Checked after posting, so the queue has a front below even when the time is already up.
      if (isOverTime()) break;
    }
    // A slow request holds back finished ones behind it, which keeps names and requests in step.
    if (!mRequestQueue.front().IsFinished()) break;

    const RequestPtr request = std::move(mRequestQueue.front());
    mRequestQueue.erase(mRequestQueue.begin());
    const std::string& name = mCachedPrefabNames[loaded++];
    // A failed name still counts as dealt with, or the load would never end. GetInstance later
    // gives null for it unless an earlier load of it is in the cache.
    if (AssetPtr<Asset> asset = request ? request->asset() : nullptr) {
      mCacheDic[name] = std::move(asset);
    } else {
      FWDebugUtil::LogError("SceneLoad {0} : failed load async asset {1} ", SceneDataTool::mScenePath, name);
    }
    if (isOverTime()) break;
  }
  return loaded == count;
}

// One part in each frame. The third and the last only let the new objects have a frame.
Routine SceneLoadInfo::BuildSceneCallback() {
  // The root is made now, but its children come only in the fourth part, after the interface.
  const Ref<SceneObject> sceneNode = MakeRoot("GameNode", mGameNodeNames);
  mStepProgress = kBuildShares[0];
  co_yield EndOfFrame{};

  const Ref<SceneObject> guiNode = MakeRoot("GUI", mNGuiNames);
  InstantiateAll(mNGuiNames, guiNode);
  mStepProgress = kBuildShares[1];
  co_yield EndOfFrame{};

  mStepProgress = kBuildShares[2];
  co_yield EndOfFrame{};

  InstantiateAll(mGameNodeNames, sceneNode);
  mStepProgress = kBuildShares[3];
  co_yield EndOfFrame{};

  mStepProgress = kBuildShares[4];
  co_yield EndOfFrame{};
}

Ref<SceneObject> SceneLoadInfo::MakeRoot(std::string name, const std::vector<std::string>& templates) {
  // No root for an empty list: InstantiateAll then has nothing to hang under it.
  if (templates.empty()) return nullptr;
  const Ref<SceneObject> root = SceneObject::Create(std::move(name));
  SceneLoad::mScene0.value().Add(root);
  return root;
}

// The names are a copy: a new object's script may start another load, which clears this one.
void SceneLoadInfo::InstantiateAll(std::vector<std::string> templates, Ref<SceneObject> root) const {
  for (const std::string& name : templates) GetInstance(name, true, root);
}

Ref<SceneObject> SceneLoadInfo::GetInstance(std::string_view name, bool copyName,
                                            Ref<SceneObject> parent) const {
  // After a Clear the cache is empty, so the names that InstantiateAll has left create nothing.
  const AssetPtr<ObjectTemplate> original = GetAsset<ObjectTemplate>(name);
  if (!original) return nullptr;
  const Ref<SceneObject> instance = original->Instantiate(parent);
  // Uses the local pointer, since the new object's script may have emptied the cache by now.
  if (copyName) instance->SetName(original->Name());
  return instance;
}

}  // namespace zambro
