/*
 * Tests the texts and files of the current language zone, from C++ and from scripts. The
 * constructor adds raw files for two zones, then Start brings up the store and scripts before
 * Init. A text's id is a file name, a dot and a key. Find lays the zone's texts over the English
 * ones, whereas LoadLangFile gives a single file unmixed.
 */
#include "tables/localization/localization.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "platform/device/system.h"
#include "tables/script_store_test.h"

namespace zambro {
namespace {

using testing::ElementsAre;

class LocalizationTest : public test::ScriptStoreTest {
 protected:
  LocalizationTest() {
    // Edge cases: a repeated key, a line without a key, a key with a dot, no text cell, an empty
    // one, and a tab that ends the file, after which the cell parser gives no cell.
    AddRaw(
        "l10n-stable/en_us/text/app",
        "both\tEnglish\tnote\nenglish\tfirst\nenglish\ta\\nb\n\tno key\nb.c\tdotted\nbare\nblank\t\ncut\t");
    AddRaw("l10n-stable/zh_cn/text/app", "both\t中文\r\nzone\t\"仅\t此\"");
    AddRaw("l10n-stable/en_us/text/plain", "key\tEnglish");
    AddRaw("l10n-stable/zh_cn/text/orphan", "key\t中文");
    AddRaw("l10n-stable/zh_cn/file/ui/title.png", "picture");
    AddRaw("l10n-stable/zh_cn/file/Assets/logo.png", "picture");
  }

  void Start() {
    StartStoreAndScripts();
    MBLocalization::Init();
  }

  void StartInChinese() {
    // Added before the store starts. The space and line end around the name must not become part
    // of it.
    AddRaw("l10n-stable/l10n-config", " zh_cn\r\n");
    Start();
  }
};

TEST_F(LocalizationTest, TheZoneIsLaidOverEnglish) {
  StartInChinese();
  // The first dot ends the file name, so app.b.c asks the file app for b.c. The later "english"
  // line wins. A key without a text cell gives nullopt, an unknown key gives the id back. The
  // orphan file has no English side, so its Chinese text is not found either.
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"app.both", "中文"},
      {"app.zone", "仅\t此"},
      {"app.english", "a\nb"},
      {"plain.key", "English"},
      {"app.b.c", "dotted"},
      {"app.blank", ""},
      {"app.bare", std::nullopt},
      {"app.cut", std::nullopt},
      {"app.BOTH", "app.BOTH"},
      {"app.", "app."},
      {".app", ".app"},
      {"app", "app"},
      {"", std::nullopt},
      {"orphan.key", "orphan.key"},
      {"orphan.other", "orphan.other"}};
  for (const auto& [id, text] : cases) EXPECT_EQ(MBLocalization::Find(id), text) << id;
  // Two lookups in the orphan file, but only one logged error.
  EXPECT_THAT(TakeProblems(), ElementsAre("failed load gui text file l10n-stable/en_us/text/orphan"));
}

TEST_F(LocalizationTest, ScriptTablesHoldOneFileAndNeverBoth) {
  StartInChinese();
  Run(R"(local app = Venrik.LoadLangFile("app")
         assert(app.both == "中文" and app.english == nil)
         assert(Venrik.LoadLangFile("plain").key == "English" and Venrik.LoadLangFile("orphan").key == "中文")
         assert(select("#", Venrik.LoadLangFile("none")) == 0))");
  EXPECT_THAT(TakeProblems(), ElementsAre("failed load ui lua text file l10n-stable/en_us/text/none"));

  MBLocalization::GetInstance()->RetryLoad("en_us");
  // Unlike Find, the table holds bare and cut as empty texts. The line without a key is left out.
  Run(R"(local app = Venrik.LoadLangFile("app")
         assert(app.english == "a\nb" and app.bare == "" and app.cut == "" and app[""] == nil))");
}

TEST_F(LocalizationTest, SwitchingTheZoneChangesTextsAndFiles) {
  StartInChinese();
  EXPECT_EQ(MBLocalization::Text("app.both"), "中文");
  // UI/TITLE is matched in lower case and without its extension, while Assets/logo is found only
  // with it.
  Run(R"(assert(Venrik.MakeLangAssetUri("UI/TITLE") == "l10n-stable/zh_cn/file/ui/title.png"))");
  EXPECT_EQ(MBLocalization::MakeLangAssetUri("Assets/logo"), "Assets/logo");
  EXPECT_EQ(MBLocalization::MakeLangAssetUri("Assets/logo.png"), "l10n-stable/zh_cn/file/Assets/logo.png");

  MBLocalization::GetInstance()->RetryLoad("ZH_CN");
  EXPECT_TRUE(MBLocalization::GetIsL10n("zh_cn"));
  // No file exists for ja_jp, yet the switch succeeds: texts fall back to English and asset names
  // come back unchanged.
  MBLocalization::GetInstance()->RetryLoad("ja_jp");
  EXPECT_TRUE(MBLocalization::GetIsL10n("ja_jp"));
  EXPECT_EQ(MBLocalization::Text("app.both"), "English");
  EXPECT_EQ(MBLocalization::MakeLangAssetUri("ui/title"), "ui/title");
}

TEST_F(LocalizationTest, TheSavedZoneCountsOnlyWithoutAConfiguredOne) {
  mDataDir.Write("cfg/l10n.db", "ja_jp");
  StartInChinese();
  EXPECT_TRUE(MBLocalization::GetIsL10n("zh_cn"));
}

TEST_F(LocalizationTest, WithoutAConfiguredZoneItIsTheSavedOneOrEnglish) {
  Start();
  EXPECT_TRUE(MBLocalization::GetIsL10n("en_us"));

  MBLocalization::GetInstance()->Destroy();
  RunFrames();
  // Written only now, as the first Init had to find no saved zone.
  mDataDir.Write("cfg/l10n.db", "zh_cn");
  MBLocalization::Init();
  EXPECT_TRUE(MBLocalization::GetIsL10n("zh_cn"));
}

TEST_F(LocalizationTest, BeforeInitThereAreNoTexts) {
  StartStoreAndScripts();
  EXPECT_EQ(MBLocalization::Find("app.both"), std::nullopt);
  EXPECT_FALSE(MBLocalization::GetIsL10n("en_us"));
  Run(R"(assert(Venrik.LoadLangFile("app") == nil and Venrik.MakeLangAssetUri("ui/title") == "ui/title"))");
}

TEST_F(LocalizationTest, ScriptsAreToldTheSystemsLanguageWhateverTheZone) {
  StartInChinese();
  using enum SystemLanguage;
  for (const auto& [language, answers] :
       {std::pair(French, "fra false false"), std::pair(Japanese, "jp false true"),
        std::pair(ChineseTraditional, "cht true false")}) {
    // The zone stays zh_cn, so French answering false to IsCN shows that the device profile
    // decides.
    device::GetProfile().language = language;
    Run(Format(
        R"(local said = Venrik.GetLang() .. " " .. tostring(Venrik.IsCN()) .. " " .. tostring(Venrik.IsJP())
                  assert(said == "{0}", said))",
        answers));
  }
}

TEST(TextArrayTest, IsSortedByLengthThenUnitsAndTheSecondTextWins) {
  // Lengths and order go by UTF-16 units: b and 文 have one, the others two. The emoji starts with
  // D83D and so sorts before ＡＡ with FF21, though its code point is higher. Text 6 replaces 1,
  // hence 25643.
  const auto texts = MBLocalization::LoadTextArray("ab\t1\nb\t2\nＡＡ\t3\n😀\t4\n文\t5", "ab\t6");
  std::string order;
  for (const auto& entry : texts) order += entry.Source.value();
  EXPECT_EQ(order, "25643");
  EXPECT_EQ(MBLocalization::Find(texts, "update.ab"), "6");
  EXPECT_EQ(MBLocalization::Find(texts, "😀"), "4");
  EXPECT_EQ(MBLocalization::Find(texts, "ab", 9), "ab");
}

}  // namespace
}  // namespace zambro
