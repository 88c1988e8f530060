/*
 * Checks which addresses the device layer opens, which language a locale name stands for, that the
 * unique id follows the data folder, and when work counts as pending.
 */
#include "platform/device/system.h"

#include <gmock/gmock.h>

#include "support/engine_log_capture.h"
#include "support/temp_dir.h"

namespace zambro {
namespace {

TEST(Device, OpensOnlyWebStoreAndMailAddresses) {
  test::EngineLogCapture log;
  for (const char* address :
       {"file:///etc/passwd", "/bin/sh", "--help", "http://a\nb", "HTTPS://localhost/?a;b"}) {
    device::OpenAddress(address);
  }
  EXPECT_THAT(device::TakeOpenedAddresses(), testing::ElementsAre("HTTPS://localhost/?a;b"));
  EXPECT_EQ(log.TakeProblems().size(), 4u);
}

TEST(Device, ReadsTheLanguageFromALocaleName) {
  EXPECT_EQ(LanguageOfLocale("pt_BR.UTF-8"), SystemLanguage::Portuguese);
  EXPECT_EQ(LanguageOfLocale("zh_TW.UTF-8"), SystemLanguage::ChineseTraditional);
  EXPECT_EQ(LanguageOfLocale("C.UTF-8"), SystemLanguage::English);
  // Cut to two letters, "fil" would be taken for "fi", which is Finnish.
  EXPECT_EQ(LanguageOfLocale("fil_PH"), SystemLanguage::Unknown);
}

TEST(Device, TheIdBelongsToTheDataFolder) {
  const test::TempDataDir dir;
  const std::string id = device::UniqueId();
  {
    const test::TempDataDir other;
    EXPECT_NE(device::UniqueId(), id);
  }
  EXPECT_EQ(device::UniqueId(), id);
}

TEST(Device, WorkIsPendingUntilItsLastCopyEnds) {
  std::optional<PendingWork> first(std::in_place);
  std::optional<PendingWork> copy = first;
  first.reset();
  // The original has ended, but its copy still counts.
  EXPECT_TRUE(PendingWork::Any());
  copy.reset();
  EXPECT_FALSE(PendingWork::Any());
}

}  // namespace
}  // namespace zambro
