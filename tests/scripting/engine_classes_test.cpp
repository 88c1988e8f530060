/*
 * Runs scripts against the classes under Engine and then checks, partly in Lua and partly from
 * C++, what they did to the scene, the clock and the stored preferences. Globals set by one Run
 * are there for the next. RunFrames stands between a script and the checks that depend on a frame
 * having passed, such as a destroyed object being gone.
 */
#include <gmock/gmock.h>

#include "platform/assets/object_template.h"
#include "platform/device/preferences.h"
#include "platform/engine.h"
#include "support/script_test.h"

namespace zambro {
namespace {

using ::testing::StartsWith;

using EngineClassesTest = test::ScriptTest;

// SetParent with one argument keeps the world position, so Kept stays at x = 0 under a root at 10;
// with false the local position is kept and Moved lands at 10. The inactive Moved is left out of
// the first search, which finds Root and Kept. The second includes it at index 2, as host arrays
// count from 0.
TEST_F(EngineClassesTest, ScriptsBuildSearchAndDestroyATree) {
  Run(R"(
    root = Engine.GameObject("Root")
    root.transform.localPosition = {x = 10, y = 0, z = 0}
    local kept, moved = Engine.GameObject("Kept"), Engine.GameObject("Moved")
    kept.transform:SetParent(root.transform)
    moved.transform:SetParent(root, false)
    assert(kept.transform.position.x == 0 and moved.transform.position.x == 10)
    assert(root.transform.parent == nil and root.transform.childCount == 2)
    assert(root.transform:GetChild(1).name == "Moved" and root.transform:Find("Nobody") == nil)
    assert(Engine.GameObject.Find("Root/Kept"):Equals(kept))

    moved:SetActive(false)
    assert(root:GetComponentsInChildren("Transform").Length == 2)
    assert(root:GetComponentsInChildren("Transform", true)[2].name == "Moved")
    Engine.Object.Destroy(kept))");
  RunFrames();
  EXPECT_EQ(scene::Find("Root")->ChildCount(), 1U);
  for (const char* code :
       {"root.transform:GetChild(-1)", "root:GetComponent()", "root:AddComponent('Engine.Object')"}) {
    EXPECT_THAT(ErrorOf(code), StartsWith("[SafeCall] : exception \n")) << code;
  }
}

// Instantiate puts a copy under Hand with the template's own name. Destroying the template itself
// must raise an error and leave the asset alive.
TEST_F(EngineClassesTest, TemplatesAreInstantiatedButNotDestroyed) {
  const AssetPtr<ObjectTemplate> asset = MakeAsset<ObjectTemplate>(SceneObject::CreateDormant("Card"));
  SetGlobal("template", asset);
  Run("assert(template.transform.childCount == 0) Engine.Object.Instantiate(template, "
      "Engine.GameObject('Hand'))");
  EXPECT_TRUE(scene::Find("Hand/Card"));
  EXPECT_NE(ErrorOf("Engine.Object.Destroy(template)"), "");
  EXPECT_TRUE(asset);
}

TEST_F(EngineClassesTest, StaticPropertiesReachTheDevice) {
  Run("Engine.Time.timeScale = 0.5");
  RunFrames();
  // 1/120 is a frame of 1/60 second scaled by 0.5.
  EXPECT_FLOAT_EQ(Eval<float>("Engine.Time.deltaTime"), 1.f / 120.f);
  EXPECT_EQ(Eval("Engine.Screen.width .. ' ' .. Engine.Application.systemLanguage"), "720 English");
  // Quit leaves a request that C++ can query; the process goes on.
  Run("Engine.Application.Quit()");
  EXPECT_TRUE(engine::IsQuitRequested());
}

TEST_F(EngineClassesTest, PreferencesAreTheHostsOwn) {
  Run(R"(
    local prefs = Engine.PlayerPrefs
    prefs.SetInt("level", prefs.GetInt("level", 4) + 1)
    prefs.SetString("name", "Ada")
    assert(prefs.GetString("name") == "Ada")
    prefs.DeleteKey("name")
    assert(not prefs.HasKey("name")))");
  EXPECT_EQ(preferences::GetInt("level"), 5);
}

}  // namespace
}  // namespace zambro
