#include "core/zq/gameware.h"

#include <gmock/gmock.h>

#include "platform/base/scope_exit.h"
#include "platform/device/activity.h"
#include "platform/device/clock.h"
#include "platform/device/system.h"
#include "platform/engine.h"
#include "platform/scene/scene_object.h"
#include "support/engine_test.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using GamewareTest = EngineTest;

TEST_F(GamewareTest, TheClockIsUnixTimeOnlyAtUtcPlusEight) {
  struct Case {
    int32_t zoneMinutes, hour, minute;
    const char* local;
  };
  const DateTime now(2024, 3, 14, 20, 0, 0, DateKind::Utc);
  for (const Case& c : {Case{0, 16, 0, "2024-03-14 20:00"}, Case{330, 22, -30, "2024-03-15 01:30"},
                        Case{570, 1, 30, "2024-03-15 05:30"}, Case{480, 0, 0, "2024-03-15 04:00"}}) {
    clocks::UseSteppedSource({.utcStart = now, .localOffset = {c.zoneMinutes * kTicksPerMinute}});
    const int32_t lead = (c.zoneMinutes - 480) * 60;
    EXPECT_EQ(zq_gameware::GetCurTime(), now.ToUnixSeconds() + lead);
    EXPECT_EQ(zq_gameware::GetTimeZoneDiffFromGMT8(), lead);
    EXPECT_EQ(zq_gameware::HMS_TimeIntToStr(static_cast<int32_t>(now.ToUnixSeconds())), c.local);
    std::pair<int32_t, int32_t> reset;
    zq_gameware::GetDailyResetTick(reset.first, reset.second);
    EXPECT_EQ(reset, std::pair(c.hour, c.minute));
  }
}

TEST_F(GamewareTest, NamesTheLanguage) {
  using enum SystemLanguage;
  for (const auto& [language, code] : {std::pair(Korean, "kor"), std::pair(ChineseSimplified, "cht"),
                                       std::pair(Unknown, "en"), std::pair(English, "en")}) {
    device::GetProfile().language = language;
    EXPECT_EQ(zq_gameware::GetCurLang(), code);
  }
}

TEST_F(GamewareTest, TheDeviceIdFallsBackToThePseudoId) {
  std::string advertisingId;
  const activity::Handler previous = activity::SetHandler([&](std::string_view method, const auto&) {
    return activity::Value(method == "GetGAID" ? advertisingId : std::string(method));
  });
  const ScopeExit restore([&] { activity::SetHandler(previous); });
  EXPECT_EQ(zq_gameware::DeviceIMEI(), "3-GetUniquePsuedoID");
  advertisingId = "ad";
  EXPECT_EQ(zq_gameware::DeviceIMEI(), "1-ad");
}

TEST_F(GamewareTest, ReadsListsAndEscapesText) {
  EXPECT_THAT(zq_gameware::load_int("1**-3"), ElementsAre(1, 0, -3));
  EXPECT_THAT(zq_gameware::load_int_dot(""), IsEmpty());
  EXPECT_THAT(zq_gameware::load_float("(1.5)**2"), ElementsAre(1.5f, 0.f, 2.f));
  EXPECT_THAT(zq_gameware::load_string_dot("a*b,,c"), ElementsAre("a*b", "", "c"));
  EXPECT_THROW(zq_gameware::load_int("1,2"), std::invalid_argument);
  EXPECT_THROW(zq_gameware::load_float("("), std::invalid_argument);
  EXPECT_EQ(zq_gameware::FixVector3({1.259f, -1.259f, 3.f}, 2), Vec3(1.25f, -1.25f, 3.f));
  EXPECT_TRUE(zq_gameware::IsNumOrLetter("aZ09"));
  for (const char* text : {"", "a_b", "a\n", "é"}) EXPECT_FALSE(zq_gameware::IsNumOrLetter(text)) << text;
  EXPECT_EQ(zq_gameware::UrlEncode("a\né"), "%61%0a%c3%a9");
}

class Receiver : public Component {
  ZAMBRO_TYPE(Receiver, Component)

 public:
  void OnMessage(std::string_view name, const std::string& argument) override {
    mHeard.push_back(std::string(name) + "(" + argument + ")");
  }

  std::vector<std::string> mHeard;
};

TEST_F(GamewareTest, RunsTextCommands) {
  const Ref<Receiver> receiver = SceneObject::Create("Door")->AddComponent<Receiver>();
  for (const char* command : {"cmd Door,Open", "cmd Door,Say,a, b", "cmd Door", "cmd Wall,Open",
                              "msg Door,Open", "url https://127.0.0.1/a"}) {
    zq_gameware::doStrCmd(command);
  }
  EXPECT_THAT(receiver->mHeard, ElementsAre("Open()", "Say(a, b)"));
  EXPECT_FALSE(engine::IsQuitRequested());
  zq_gameware::doStrCmd("qrl https://127.0.0.1/b");
  EXPECT_TRUE(engine::IsQuitRequested());
  EXPECT_THAT(device::TakeOpenedAddresses(), ElementsAre("https://127.0.0.1/a", "https://127.0.0.1/b"));
}

}  // namespace
}  // namespace zambro::test
