/*
 * Boots the whole game for each test, changes global state behind the scripts and asserts from Lua
 * what `Venrik.CONST` then answers.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/device/system.h"
#include "platform/text/format.h"
#include "resources/updater/game_app_vers.h"
#include "support/game_test.h"

namespace zambro::test {
namespace {

using ScriptConstants = GameTest;

TEST_F(ScriptConstants, TheSystemsLanguageGivesALocaleCode) {
  Boot();
  // The code does not always mirror the language: simplified Chinese gives `zh_tw`, and Italian
  // gives the English `en_us`.
  for (const auto& [language, code] : {std::pair(SystemLanguage::Japanese, "ja_jp"),
                                       {SystemLanguage::Portuguese, "pt_pt"},
                                       {SystemLanguage::ChineseSimplified, "zh_tw"},
                                       {SystemLanguage::Italian, "en_us"}}) {
    device::GetProfile().language = language;
    EXPECT_NO_THROW(RunScript(Format("assert(Venrik.CONST.Getl18nForLocation() == '{0}')", code))) << code;
  }
}

TEST_F(ScriptConstants, AddressesComeFromTheRouteConfiguration) {
  Boot();
  // With no configuration at all, asking for a key answers nil and raises nothing.
  GameAppVers::mRouteCfg = nullptr;
  RunScript("assert(Venrik.CONST.GetPrivacyUrl('terms') == nil)");

  // Once a configuration is set, a null value still gives nil, but a key that it lacks is a script
  // error, hence the `pcall`.
  GameAppVers::mRouteCfg = std::make_shared<Json>(Json::parse(R"({"terms":"/terms","help":null})"));
  RunScript(R"(
    local get = Venrik.CONST.GetPrivacyUrl
    assert(get("terms") == "/terms" and get("help") == nil and not pcall(get, "absent")))");
}

}  // namespace
}  // namespace zambro::test
