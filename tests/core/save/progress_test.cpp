/*
 * Checks the player's progress, which is written to a main file and a twin, scrambled and with a
 * digest added. A load takes a copy whose digest fits, falls back on more lenient reading when
 * neither can be vouched for, and sets doubtful copies aside before they are replaced. Tests
 * import or store known values, damage a copy or fail an operation, then relaunch and compare the
 * serialized result. Script calls and imports are held to the same rule that a failure must not
 * leave half of a change behind.
 */
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/save/encrypt.h"
#include "core/save/progress_digest.h"
#include "core/save/save_test.h"
#include "platform/device/random.h"
#include "platform/text/encoding.h"
#include "support/file_fault.h"

namespace zambro::test {
namespace {

using ::testing::AllOf;
using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

constexpr std::string_view kMain = "GameSave.db";
constexpr std::string_view kTwin = "GameSaveTmp.db";
// The order and spacing are exactly those of Serialize, because results are compared as text.
// LevelSave is JSON within a string and has a character outside ASCII, so escaping and encoding
// are tested too.
constexpr const char* kProgress =
    R"({"LevelSave":"{\"name\":\"砖\"}","BrickCount":7,"BestScore":800,"KorviRank":4,"CurrentXP":25})";

using ProgressTest = SaveTest;

TEST_F(ProgressTest, IsWrittenScrambledToBothCopiesAndComesBack) {
  ASSERT_TRUE(LocalSave::ImportProgress(kProgress));
  // An import changes memory only, and the files appear with the flush.
  EXPECT_FALSE(files::Exists(PathOf(kMain)));
  mSave.Flush();
  const std::string bytes = files::Read(PathOf(kMain));
  EXPECT_EQ(bytes, files::Read(PathOf(kTwin)));
  EXPECT_THAT(bytes, Not(HasSubstr("BestScore")));
  // The digest is one more member, which a reader of the five values passes over.
  const std::string text = Encrypt::DecryptString(bytes);
  // The closing brace is left out of the comparison, since the digest is added after the last
  // value.
  EXPECT_THAT(text,
              StartsWith(std::string_view(kProgress).substr(0, std::string_view(kProgress).size() - 1)));
  EXPECT_EQ(progress_digest::Verify(text), progress_digest::Check::Sound);
  GameSave plainReader;
  plainReader.DeserializeOverwrite(*LocalSave::ReadJson(PathOf(kTwin)));
  EXPECT_EQ(plainReader.Serialize(), kProgress);

  Relaunch();
  EXPECT_EQ(Eval("LocalSave.GetUpLoadStream()"), kProgress);
  EXPECT_EQ(Eval("select(2, LocalSave.GetQuillonSave())"), R"({"name":"砖"})");
  EXPECT_EQ(Eval("LocalSave.GetUserBrickCount() .. ' ' .. LocalSave.GetUserHighScore()"), "7 800");
}

TEST_F(ProgressTest, OnlyTheLowBitsOfTheModeCountAndTheSharedGeneratorIsLeftAlone) {
  // This copy is set to give the same next number as the shared generator. If encryption drew from
  // the shared one, the comparison at the end would differ.
  RandomGenerator untouched = rng::Shared();
  std::set<int> modes;
  std::string bytes;
  for (int i = 0; i < 50; ++i) {
    // The text is decrypted with the mode reduced to 0 to 3, which works only if the higher bits
    // carry nothing. If modes come up evenly, fifty tries miss one of the four about twice in a
    // million runs.
    const int mode = Encrypt::EncryptString(kProgress, bytes) % 4;
    modes.insert(mode);
    EXPECT_EQ(Encrypt::DecryptString(static_cast<char>(mode) + bytes), kProgress);
  }
  EXPECT_EQ(modes.size(), 4u);
  EXPECT_EQ(Encrypt::EncryptString("", bytes), 0);
  EXPECT_EQ(rng::Shared().NextBits(), untouched.NextBits());
  Encrypt::TestDecrypt();
}

// Copies from before the digest: when they agree they are read as they are; when they differ nothing tells
// which is sound, so the twin is read as it always was, and both are kept for someone to look into.
TEST_F(ProgressTest, CopiesWithoutADigestStillLoadAndTheirMembersAreReadLeniently) {
  std::string bytes;
  const char mode = static_cast<char>(Encrypt::EncryptString(kProgress, bytes));
  // A stored copy is the mode byte followed by the scrambled text.
  Store(kMain, mode + bytes);
  Store(kTwin, mode + bytes);
  Relaunch();
  EXPECT_EQ(mSave.Serialize(), kProgress);

  // Each member shows one rule: a LevelSave that is no string becomes empty, null gives the
  // default 90, a number in quotes is accepted, rank 0 is raised to 1, true counts as 0, and the
  // unknown x is ignored.
  Store(kTwin, R"({"LevelSave":5,"BrickCount":null,"BestScore":"-12","KorviRank":0,"CurrentXP":true,"x":1})");
  Relaunch();
  const std::string twin = R"({"LevelSave":"","BrickCount":90,"BestScore":-12,"KorviRank":1,"CurrentXP":0})";
  EXPECT_EQ(mSave.Serialize(), twin);
  // With an empty LevelSave the script call returns a single value, where a filled one adds the
  // text as a second.
  EXPECT_EQ(Eval<int>("select('#', LocalSave.GetQuillonSave())"), 1);
  EXPECT_THAT(mLog.TakeErrors(),
              ElementsAre(AllOf(HasSubstr("cannot be trusted"), HasSubstr(PathOf(kMain) + "\" as"),
                                HasSubstr(PathOf(kTwin) + "\" as"))));
  EXPECT_EQ(KeptAside(), 2);
  // Both copies are sound again, so the next start is quiet.
  Relaunch();
  EXPECT_EQ(mSave.Serialize(), twin);

  // Another file's JSON in place of an old twin is no copy of the progress, and the old main copy is read.
  Store(kMain, mode + bytes);
  Store(kTwin, R"({"mEnableMusic":true,"mMusicVolume":66})");
  Relaunch();
  EXPECT_EQ(mSave.Serialize(), kProgress);
  EXPECT_THAT(mLog.TakeErrors(), ElementsAre(HasSubstr("it holds none of the progress")));
}

// Whatever happens to one copy, cut, bit flip or another file's bytes, the other's values come back, and the
// log names the damaged one.
TEST_F(ProgressTest, ADamagedCopyNeverWinsOverASoundOne) {
  LocalSave::ImportProgress(kProgress);
  mSave.Flush();
  const std::string whole = files::Read(PathOf(kMain));
  std::vector<std::string> damages;
  // Every possible cut is tried, from the empty file up to one byte short of the whole.
  for (size_t size = 0; size < whole.size(); ++size) damages.push_back(whole.substr(0, size));
  for (size_t at = 0; at < whole.size(); ++at) {
    std::string flipped = whole;
    // The flipped bit moves along with the position: byte 10 has bit 2 flipped, since 10 % 8 is 2.
    // All eight bits get their turn without eight times the launches.
    flipped[at] = static_cast<char>(flipped[at] ^ (1 << (at % 8)));
    damages.push_back(flipped);
  }
  damages.emplace_back(R"({"mEnableMusic":true,"mEnableSound":true,"mMusicVolume":66})");
  damages.emplace_back(R"({"BestScore":0})");
  // The length is given because the bytes include zeros, at which a plain C string would end.
  damages.emplace_back(std::string("\0\1\0\0\0\xff\xff\xff\xff\1", 10));
  for (const std::string_view name : {kMain, kTwin}) {
    for (const std::string& damage : damages) {
      Store(name, damage);
      // With the stock's file out of reach, the load writes nothing and the loop stays quick.
      const FileFault fault(files::Operation::Open, "BoosterStatus.gd");
      Relaunch();
      ASSERT_EQ(mSave.Serialize(), kProgress) << name << " " << text::ToHex(damage);
      EXPECT_THAT(mLog.TakeErrors(),
                  Contains(AllOf(StartsWith("GameSave error : "), HasSubstr(PathOf(name)))))
          << name << " " << text::ToHex(damage);
    }
    // The copy is mended before the other one is damaged, so one sound copy exists throughout.
    Store(name, whole);
  }
  // As long as one copy is sound, the damaged one is replaced without being kept.
  EXPECT_EQ(KeptAside(), 0);
}

// With neither copy sound, the game says so, keeps both, and reads what it can.
TEST_F(ProgressTest, WhenNeitherCopyCanBeTrustedBothAreKept) {
  LocalSave::ImportProgress(kProgress);
  mSave.Flush();
  std::string wrong = Encrypt::DecryptString(files::Read(PathOf(kMain)));
  // The text ends in a quote and a brace, so the third character from the end is the digest's
  // last. The swap always changes it, and the values stay intact.
  wrong[wrong.size() - 3] = wrong[wrong.size() - 3] == '0' ? '1' : '0';
  Store(kMain, "");
  Store(kTwin, wrong);
  Relaunch();
  EXPECT_THAT(mLog.TakeErrors(), Contains(AllOf(HasSubstr("cannot be trusted"), HasSubstr("is read from"))));
  EXPECT_EQ(mSave.Serialize(), kProgress) << "a wrong digest alone spoils no value";
  EXPECT_EQ(KeptAside(), 2);

  Store(kMain, "x");
  Store(kTwin, "");
  {
    // Copies that cannot be kept aside are not written over by the load.
    const files::FaultHook previous =
        files::SetFaultHook([](files::Operation operation, const std::string& path) -> std::error_code {
          // Only the renames that set a copy aside fail. Ordinary writes would still succeed, so
          // the unchanged files below show that the load held back by itself.
          if (operation == files::Operation::Rename && path.find(".damaged-") != std::string::npos)
            return std::make_error_code(std::errc::no_space_on_device);
          return {};
        });
    Relaunch();
    files::SetFaultHook(previous);
  }
  EXPECT_THAT(mLog.TakeErrors(), Contains(HasSubstr("could not be kept")));
  EXPECT_EQ(files::Read(PathOf(kMain)), "x");
  EXPECT_EQ(files::Read(PathOf(kTwin)), "");
  EXPECT_EQ(KeptAside(), 2);
  Relaunch();
  EXPECT_THAT(mLog.TakeErrors(), Contains(HasSubstr("The progress starts anew")));
  EXPECT_EQ(mSave.mUserHighScore, 0);
  // Two copies were kept in the first part, and this launch, now able to rename, adds two more.
  EXPECT_EQ(KeptAside(), 4);
}

TEST_F(ProgressTest, NothingOfABadTwinIsApplied) {
  Store(kMain, R"({"BestScore":800})");
  // Nesting this deep would exhaust the stack of a parser that recurses without a limit.
  const std::string tooDeep =
      R"({"BrickCount":1,"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  for (const std::string_view twin :
       {R"({"BrickCount":1,"CurrentXP":"many"})", "[1]", "57", "null", tooDeep.c_str()}) {
    Store(kTwin, twin);
    Relaunch();
    EXPECT_EQ(mSave.mUserHighScore, 800);
    // 90 is the default, as the main copy has no brick count. A 1 would mean that the twin's valid
    // member was applied before its bad one was noticed.
    EXPECT_EQ(mSave.mUserBrickCount, 90);
    EXPECT_TRUE(mSave.mCurrentUserPref);
    EXPECT_THAT(mLog.TakeErrors(),
                Contains(AllOf(StartsWith("GameSave error : "), HasSubstr(PathOf(kTwin)))));
  }
}

TEST_F(ProgressTest, AFailedSaveLeavesTheOldStateOrTheNew) {
  for (const FileFault::Extent extent : {FileFault::Extent::Once, FileFault::Extent::Onwards}) {
    bool reached = true;
    int failing = 0;
    while (reached) {
      LocalSave::ImportProgress(kProgress);
      mSave.Flush();
      mSave.mUserBrickCount = mSave.mCurrentXP = 1;
      const std::string next = mSave.Serialize();
      {
        const FileFault fault(++failing, extent);
        mSave.Flush();
        reached = fault.Reached();
      }
      // The log is read before the relaunch, which may add complaints of its own.
      const bool hasComplained = !mLog.TakeErrors().empty();
      Relaunch();
      // The old values are acceptable only if the save reported a failure. A silent flush must
      // have stored the new ones.
      EXPECT_THAT(mSave.Serialize(), AnyOf(next, hasComplained ? kProgress : next)) << failing;
    }
    // Guards against a loop that ends early because the fault no longer meets the save: at least
    // eight operations must have been hit.
    EXPECT_GT(failing, 8);
  }
}

// A full disk can take the main copy and then refuse the twin, which the next load would read first.
TEST_F(ProgressTest, ATwinThatCannotBeWrittenMakesWayForTheNewerMainCopy) {
  ASSERT_TRUE(LocalSave::ImportProgress(kProgress));
  mSave.Flush();
  mSave.mUserBrickCount = 1;
  const std::string next = mSave.Serialize();
  {
    const FileFault full(files::Operation::Rename, std::string(kTwin), std::errc::no_space_on_device);
    // The second flush meets the same refusal, yet only one error is expected below.
    mSave.Flush();
    mSave.Flush();
    EXPECT_TRUE(full.Reached());
  }
  EXPECT_THAT(mLog.TakeErrors(), ElementsAre(AllOf(StartsWith("GameSave error : "), HasSubstr(kTwin),
                                                   HasSubstr("it is removed"))));
  EXPECT_FALSE(files::Exists(PathOf(kTwin)));
  Relaunch();
  EXPECT_EQ(mSave.Serialize(), next);
}

TEST_F(ProgressTest, ScriptsThatComeBeforeTheFirstSceneDoNotLoseIt) {
  for (const char* call :
       {"DoGameSaveToJson('{}')", "ClickToGameStart('{}')", R"(SyncLoadDataStream('{"LevelSave":"{}"}'))"}) {
    Store(kMain, kProgress);
    Store(kTwin, kProgress);
    // The scripts now act as they would in a new process, before any progress has been loaded.
    Forget();
    Run(std::string("LocalSave.") + call);
    LocalSave::LoadOnce();
    // The late load must fill in the other values without overwriting the scene save that the
    // script has just set.
    EXPECT_EQ(mSave.mSceneSave, "{}") << call;
    mSave.Flush();
    Relaunch();
    EXPECT_EQ(mSave.mUserHighScore, 800) << call;
  }
}

TEST_F(ProgressTest, AnImportIsAllOrNothing) {
  LocalSave::ImportProgress(kProgress);
  // The first text starts with two usable members and fails only at "1.5", which is not a whole
  // number, so a member-by-member import would leave a trace.
  for (const char* text : {R"({"LevelSave":"x","BrickCount":1,"CurrentXP":"1.5"})", "[]", "{"}) {
    SetGlobal("text", text);
    EXPECT_FALSE(Eval<bool>("LocalSave.SyncLoadDataStream(text)"));
    EXPECT_THAT(mLog.TakeErrors(), ElementsAre(StartsWith("Sync, Rezid Save error : ")));
  }
  EXPECT_FALSE(Eval<bool>("LocalSave.SyncLoadDataStream('')"));
  EXPECT_EQ(mSave.Serialize(), kProgress);
  EXPECT_TRUE(Eval<bool>(R"(LocalSave.SyncLoadDataStream('{"BestScore":900}'))"));
  EXPECT_EQ(mSave.mUserHighScore, 900);
  // Members missing from an import keep their current values: the count stays 7 and does not
  // return to the default 90.
  EXPECT_EQ(mSave.mUserBrickCount, 7);
}

}  // namespace
}  // namespace zambro::test
