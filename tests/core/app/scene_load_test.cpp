/*
 * Loads small scenes in a booted game and checks the scene objects, the events sent and the global
 * switches that a load changes while it runs. The fixture has "plain" loaded before it starts to
 * record events, so each test begins with a scene in place and an empty list. Tests start loads
 * over running ones, from event handlers or with errors in them. They then run further frames,
 * because the fade and the switches may return to normal only after the load has ended.
 */
#include "core/app/scene_load.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "core/routines/coroutine_tool.h"
#include "platform/main_loop.h"
#include "platform/render/screen_fade.h"
#include "platform/scene/scene_object.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "resources/store/pkg_bundle_worker.h"
#include "support/game_test.h"
#include "ui/frames/frame_registry.h"

namespace zambro {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class SceneLoading : public test::GameTest {
 protected:
  SceneLoading() {
    Boot();
    LoadAndWait("plain");
    M5UI2DParent::mObserver = [this](std::string_view name, M5UI2DParent::EventArgs args) {
      if (name != "SCENE_UNLOAD" && name != "SCENE_LOAD_FINISHED") return;
      mEvents.push_back(std::string(name) + " " + ToString(args[0]));
      if (name == mLoadsAnewOn) {
        // The name is cleared before the load starts. The new load sends an event of the same
        // name, and that one would otherwise start yet another load, without end.
        mLoadsAnewOn.clear();
        SceneLoad::Load("plain", false);
      }
    };
  }
  // The observer is static and captures this fixture, so it must be gone before the fixture is.
  ~SceneLoading() override { M5UI2DParent::mObserver = nullptr; }

  static void LoadAndWait(const std::string& id, bool blackFill = false) {
    SceneLoad::Load(id, blackFill);
    // The flag falls when the load itself is over. A black screen may still be opaque at that
    // point.
    RunUntil([] { return !SceneLoad::mIsLoadScene; });
  }

  static void ExpectAllRestored() {
    // Two seconds at 60 frames a second leave time for the fade to run out.
    RunFrames(120);
    EXPECT_FALSE(SceneLoad::GetIsAssetUnsafe());
    EXPECT_FALSE(PkgBundleMgr::mForceSync);
    EXPECT_EQ(main_loop::TargetFrameRate(), 60);
    EXPECT_EQ(screen_fade::Alpha(), 0.f);
  }

  // Fails when an earlier load meddles with the running one.
  static void FinishUndisturbed() {
    RunUntil([] {
      if (!SceneLoad::mIsLoadScene) return true;
      // While a load runs the target frame rate is -1 and it returns to 60 afterwards. A
      // superseded load that still did its own cleaning up would bring back 60 too early.
      EXPECT_EQ(main_loop::TargetFrameRate(), -1);
      EXPECT_FALSE(PkgBundleMgr::mForceSync);
      return false;
    });
  }

  std::vector<std::string> mEvents;
  // The next event of this name starts a load of "plain", as a script's handler might.
  std::string mLoadsAnewOn;
};

using SceneLoadingOnThreads = SceneLoading;

TEST_F(SceneLoading, ANewSceneReplacesTheOldAndLeavesOutWhatIsMissing) {
  EXPECT_TRUE(scene::Find("GUI/Panel"));
  EXPECT_TRUE(scene::Find("GameNode/World"));

  LoadAndWait("bare", true);
  // The screen is still black as the load ends, which hides the change of scenes.
  // ExpectAllRestored sees it cleared.
  EXPECT_EQ(screen_fade::Alpha(), 1.f);
  EXPECT_FALSE(scene::Find("GUI"));
  EXPECT_FALSE(scene::Find("GameNode/World"));
  EXPECT_TRUE(scene::Find("GameNode/Rock"));
  // The missing asset is logged, but the load goes on and finishes with the rest.
  EXPECT_THAT(mLog.TakeProblems(), ::testing::Contains("SceneLoad ScenesList/bare : failed load async asset "
                                                       "ScenesList/bare/independent/Lost "));
  ExpectAllRestored();
  EXPECT_EQ(SceneLoad::progress(), 1.f);
  EXPECT_THAT(mEvents, ElementsAre("SCENE_UNLOAD bare", "SCENE_LOAD_FINISHED bare"));
}

TEST_F(SceneLoadingOnThreads, PreloadsArriveFortyAtATimeAndAreFreedOnceUnused) {
  const auto nameOf = [](int number) { return "fixtures/preload/" + std::to_string(number); };
  // 45 assets are more than the 40 that may be under way at once, so the last ones must wait for
  // earlier ones to arrive.
  for (int number = 1; number <= 45; ++number) SceneLoad::Preload(nameOf(number));
  SceneLoad::Load("plain", false);

  size_t mostOutstanding = 0;
  std::vector<float> progress{0.f};
  Ref<Asset> last;
  AssetPtr<Asset> used;
  RunUntil([&] {
    mostOutstanding = std::max(mostOutstanding, PkgBundleWorker::mInstance->activeRequests.size());
    if (SceneLoad::progress() != progress.back()) progress.push_back(SceneLoad::progress());
    // The last asset is only watched through a weak reference, while the first is held by a strong
    // one. Both are looked up again until they have arrived.
    if (!last) last = PkgBundleMgr::GetAsset(nameOf(45)).asset.Weak();
    if (!used) used = PkgBundleMgr::GetAsset(nameOf(1)).asset;
    return !SceneLoad::mIsLoadScene;
  });
  EXPECT_THAT(mostOutstanding, ::testing::AllOf(::testing::Gt(30), ::testing::Le(40)));
  // How many of the loads end in one frame depends on how fast the loader threads run, so this asks only that
  // the share climbs in several steps while the assets arrive.
  const auto isAmongTheAssets = [](float share) { return share > 0.04f && share < 0.89f; };
  EXPECT_GT(std::ranges::count_if(progress, isAmongTheAssets), 4);
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  // Nobody held this asset, so it is gone by the end of the load that brought it.
  EXPECT_FALSE(last);

  // The strong reference is given up here, but the asset stays until the next load frees what is
  // unused.
  const Ref<Asset> kept = std::exchange(used, nullptr).Weak();
  EXPECT_TRUE(kept);
  LoadAndWait("plain");
  EXPECT_FALSE(kept);
}

TEST_F(SceneLoading, ABadIndexEndsARunningLoadInGoodOrder) {
  SceneLoad::Load("plain", true);
  // These frames bring the screen to black, so that the failing load has something to undo.
  RunFrames(25);
  EXPECT_EQ(screen_fade::Alpha(), 1.f);
  SceneLoad::Load("broken", false);
  // The problem is already logged when Load returns, as no frame has run in between.
  EXPECT_THAT(mLog.TakeProblems(), ElementsAre(HasSubstr("Bad scene json file ScenesList/broken/index")));
  ExpectAllRestored();
  // The running load was ended before it unloaded anything, so the old scene is still there and no
  // event was sent.
  EXPECT_TRUE(scene::Find("GUI/Panel"));
  EXPECT_THAT(mEvents, IsEmpty());
}

TEST_F(SceneLoading, AnErrorThatEndsALoadLeavesNothingSwitched) {
  SceneLoad::Load("plain", true);
  // The load asks this watch whether an unload is pending, so the exception is raised inside its
  // own routine.
  CoroutineTool::SetUnloadWatch({[]() -> bool { throw std::runtime_error("no luck"); }, nullptr});
  RunUntil([] { return !SceneLoad::mIsLoadScene; });
  EXPECT_THAT(mLog.TakeProblems(), ElementsAre(HasSubstr("BoostCoroutine SceneLoadWrap Error")));
  // The load has ended under a black screen, which must still clear afterwards.
  EXPECT_EQ(screen_fade::Alpha(), 1.f);
  ExpectAllRestored();
  EXPECT_THAT(mEvents, IsEmpty());
}

TEST_F(SceneLoading, ALoadCanBeSupersededInAnyFrame) {
  // Each round lets the first load get one frame further, from none up to 24, before the second
  // replaces it.
  for (int frames = 0; frames < 25; ++frames) {
    SceneLoad::Load("plain", false);
    RunFrames(frames);
    // Forgets the events of the first load, which may even have finished, so the count below
    // belongs to the second.
    mEvents.clear();
    SceneLoad::Load("plain", false);
    FinishUndisturbed();
    // Leaves time for a superseded load to show itself with a second end event or a second GUI
    // object.
    RunFrames(30);
    EXPECT_EQ(std::ranges::count(mEvents, "SCENE_LOAD_FINISHED plain"), 1) << frames;
    EXPECT_EQ(SceneLoad::progress(), 1.f);
    EXPECT_EQ(std::ranges::count(scene::TopLevel(), "GUI", &SceneObject::Name), 1) << frames;
  }
  ExpectAllRestored();
}

TEST_F(SceneLoading, AHandlerOfTheUnloadCanStartAnotherLoad) {
  mLoadsAnewOn = "SCENE_UNLOAD";
  SceneLoad::Load("bare", true);
  FinishUndisturbed();
  ExpectAllRestored();
  // "bare" sends its unload event but never an end, since the handler's load takes over from
  // inside that event.
  EXPECT_THAT(mEvents, ElementsAre("SCENE_UNLOAD bare", "SCENE_UNLOAD plain", "SCENE_LOAD_FINISHED plain"));
  EXPECT_EQ(std::ranges::count(scene::TopLevel(), "GameNode", &SceneObject::Name), 1);
}

TEST_F(SceneLoading, AHandlerOfTheEndCanStartAnotherLoad) {
  mLoadsAnewOn = "SCENE_LOAD_FINISHED";
  SceneLoad::Load("plain", false);
  FinishUndisturbed();
  ExpectAllRestored();
  // Four events and no more, because the handler acts just once.
  EXPECT_THAT(mEvents, ElementsAre("SCENE_UNLOAD plain", "SCENE_LOAD_FINISHED plain", "SCENE_UNLOAD plain",
                                   "SCENE_LOAD_FINISHED plain"));
}

TEST_F(SceneLoading, AScriptsFadeDoesNotHoldUpTheLoad) {
  SceneLoad::Load("plain", true);
  RunFrames(2);
  // The script's fade takes the place of the one begun by the load two frames earlier. A load that
  // insisted on the end of its own fade would leave the wait below hanging.
  RunScript("Venrik.CameraFade_StartAlphaFade(1, 0, 0)");
  RunUntil([] { return !SceneLoad::mIsLoadScene; });
  ExpectAllRestored();
}

}  // namespace
}  // namespace zambro
