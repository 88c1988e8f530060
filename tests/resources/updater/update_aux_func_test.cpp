/*
 * Calls the m6aux functions from Lua as the update script does, and checks their results, the
 * files they leave behind and what they log. Most checks are Lua asserts inside Run, and the C++
 * side compares files and log lines afterwards. The routes and the chosen address are static state
 * of GameAppVers and GameGlobal, so a test sets its routes before the script asks for them.
 */
#include "resources/updater/update_aux_func.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/app/game_global.h"
#include "platform/device/files.h"
#include "platform/device/folders.h"
#include "platform/lua/lua_state.h"
#include "platform/package/container.h"
#include "platform/package/patch.h"
#include "resources/store/asset_bundle_uri.h"
#include "resources/store/pkg_functions.h"
#include "resources/updater/game_app_vers.h"
#include "support/container_builder.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/udp_responder.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The update script's state, with `dir` the path of a scratch folder.
class UpdateAuxFuncTest : public ::testing::Test {
 protected:
  UpdateAuxFuncTest() {
    UpdateAuxFunc::Register(mState);
    // The path ends in a slash, so the scripts can append a file name directly.
    Run("dir = '" + mDir.Path() + "/'");
  }

  void Run(const std::string& source) {
    lua_State* L = mState.Get();
    // The equals sign makes Lua show the chunk name as it stands in error messages. Source that
    // does not compile is thrown as an exception, so a typing error cannot pass for a success.
    if (!lua::LoadChunk(L, source, "=test")) throw LuaScriptException(lua::ErrorText(L));
    lua::Call(L, 0, 0);
  }

  static void UseRoutes(const std::string& json) {
    GameAppVers::mAllCfg = std::make_shared<Json>(Json::parse(json));
    // This pointer shares ownership of the whole document but points at its "Pro" section, so the
    // section stays valid for as long as the route pointer is held. The section must exist, as
    // at() throws otherwise.
    GameAppVers::mRouteCfg = std::shared_ptr<Json>(GameAppVers::mAllCfg, &GameAppVers::mAllCfg->at("Pro"));
  }

  LogCapture mLog;
  TempDataDir mData;
  TempDir mDir;
  LuaState mState;
};

TEST_F(UpdateAuxFuncTest, AFailedMoveOrCopyLeavesTheTargetAsItWas) {
  mDir.Write("target", "kept");
  // A missing source makes both calls return false, but only the move logs it. Moving or copying a
  // file onto itself succeeds and must not lose the content.
  Run(R"(
    assert(m6aux.MoveFile(dir .. "missing", dir .. "target") == false)
    assert(m6aux.CopyFile(dir .. "missing", dir .. "target") == false)
    assert(m6aux.MoveFile(dir .. "target", dir .. "target") == true)
    assert(m6aux.CopyFile(dir .. "target", dir .. "target") == true)
    assert(m6aux.ReadFile(dir .. "target") == "kept"))");
  EXPECT_THAT(mLog.TakeProblems(), ElementsAre(::testing::StartsWith("moveFile failed, ")));

  mDir.Write("source", "new");
  // Here the move replaces an existing target and the source is gone, so reading it gives nil. A
  // call with one argument returns false and logs a message instead of raising a Lua error.
  Run(R"(
    assert(m6aux.CopyFile(dir .. "source", dir .. "copy"))
    assert(m6aux.MoveFile(dir .. "source", dir .. "target"))
    assert(m6aux.ReadFile(dir .. "target") == "new" and m6aux.ReadFile(dir .. "copy") == "new")
    assert(m6aux.ReadFile(dir .. "source") == nil)
    assert(m6aux.GetFileMD5(dir .. "target") == "22af645d1859cb5ca6da0c484f1f37ea")
    assert(m6aux.MoveFile(dir .. "target") == false))");
  EXPECT_THAT(mLog.TakeProblems(), ElementsAre("moveFile parameters error"));
}

TEST_F(UpdateAuxFuncTest, APatchThatDoesNotApplyLeavesThePackageWhole) {
  const PackageBuilder old = PackageBuilder().Raw("a", "one").Raw("b", "two");
  const PackageBuilder next = PackageBuilder().Raw("a", "one").Raw("b", "three");
  old.Write(mDir / "old.rodh3");
  next.Write(mDir / "new.rodh3");
  const std::string patchBytes = patch::Make(Container(mDir / "old.rodh3"), Container(mDir / "new.rodh3"));
  std::string damaged = patchBytes;
  // Flips a single bit near the end; the length stays right, so the content itself has to be
  // checked.
  damaged[damaged.size() - 2] ^= 1;
  mDir.Write("damaged.patch", damaged);
  mDir.Write("good.patch", patchBytes);
  mDir.Write("package.rodh3", old.Bytes());
  // Patches are checked against the shipped key.
  const TempDir content;
  WriteShippedContent(content.Path(), "", "");
  folders::SetContent(content.Path());
  PkgFunctions::initPkgSystem(AssetBundleUri::mAppDataPath().c_str());

  Run(R"(
    assert(m6aux.ApplyPatch(dir .. "missing.patch", dir .. "package.rodh3") == false)
    assert(m6aux.ApplyPatch(dir .. "good.patch", dir .. "missing.rodh3") == false)
    assert(m6aux.ApplyPatch(dir .. "damaged.patch", dir .. "package.rodh3") == false))");
  // After three failed calls the package is still the old one, byte for byte.
  EXPECT_EQ(files::Read(mDir / "package.rodh3"), old.Bytes());
  mLog.Take();

  Run(R"(assert(m6aux.ApplyPatch(dir .. "good.patch", dir .. "package.rodh3")))");
  // The patched package equals, byte for byte, one built directly from the new content.
  EXPECT_EQ(files::Read(mDir / "package.rodh3"), next.Bytes());
}

TEST_F(UpdateAuxFuncTest, RoutesTellAMissingEntryFromAnEmptyOne) {
  UseRoutes(R"({"Pro": {"list": "http://127.0.0.1/list", "empty": "", "none": null}})");
  Run(R"(
    assert(m6aux.GetConfig("list") == "http://127.0.0.1/list")
    assert(m6aux.GetConfig("absent") == "")
    assert(m6aux.GetConfig("empty") == nil and m6aux.GetConfig("none") == nil)
    assert(m6aux.GetVersionCompare("1.0", 2) == -1)
    assert(m6aux.GetVersionCompare("1.2.10", "1.2.9") == 2))");
  EXPECT_THAT(mLog.TakeProblems(), ElementsAre("getVersionCompare parameters error"));
}

TEST_F(UpdateAuxFuncTest, AServerThatAnswersAtOnceIsChosenAndAMalformedOneIsSilent) {
  const UdpResponder server;
  // One ping target has a port that is not a number and the other answers at once. The bad one
  // must not keep the good one from being chosen.
  UseRoutes(nlohmann::json{{"Pro", {{"list", "/cfg/list.json"}, {"full", "HTTPS://example.test/x"}}},
                           {"Ping", {{"bad", "127.0.0.1:port"}, {"good", server.Target()}}}}
                .dump());
  Run("assert(m6aux.PingByUDPAddr())");
  EXPECT_EQ(GameGlobal::OptIP, "127.0.0.1");
  Run(R"(
    assert(m6aux.GetConfig("list") == "http://127.0.0.1/cfg/list.json")
    assert(m6aux.GetConfig("full") == "HTTPS://example.test/x"))");
  mLog.Take();

  UseRoutes(R"({"Pro": {}, "Ping": {"bad": "127.0.0.1:port"}})");
  // With just the malformed target left there is nobody to answer, so the result is false.
  Run("assert(m6aux.PingByUDPAddr() == false)");
}

}  // namespace
}  // namespace zambro::test
