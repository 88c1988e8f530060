#include <filesystem>

#include <gmock/gmock.h>

#include "core/zq/gameware.h"
#include "core/zq/nibble_cipher.h"
#include "core/zq/text_table.h"
#include "core/zq/zlib_streams.h"
#include "platform/device/files.h"
#include "platform/device/paths.h"
#include "platform/text/encoding.h"
#include "scripting/variant.h"
#include "support/file_fault.h"
#include "support/log_capture.h"
#include "support/noise.h"
#include "support/temp_dir.h"
#include "ui/frames/frame_registry.h"

namespace zambro {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::Optional;

class Storage : public ::testing::Test {
 protected:
  Storage() {
    M5UI2DParent::mObserver = [this](std::string_view name, M5UI2DParent::EventArgs args) {
      std::string& event = mEvents.emplace_back(name);
      for (const Variant& argument : args) event += " " + ToString(argument);
      if (mOnEvent) mOnEvent(ToString(args.front()));
    };
  }
  ~Storage() override { M5UI2DParent::mObserver = nullptr; }

  std::vector<std::string> Journal() const { return files::ListAllFiles(mData / "bill"); }
  // What the data folder holds at its top, scratch files too.
  std::vector<std::string> Root() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(mData.Path()))
      names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
  }

  test::TempDataDir mData;
  test::LogCapture mLog;
  std::vector<std::string> mEvents;
  // Called with the first argument of each event.
  std::function<void(const std::string&)> mOnEvent;
};

TEST(NibbleCipher, BothEndsGetTheDataAndTheSameNextKey) {
  for (size_t length = 0; length < 30; ++length) {
    const std::string plain(length, 'x');
    std::string data = plain;
    std::string senderKey = "key";
    std::string receiverKey = "key";
    zq_csm::encode3(data, senderKey);
    EXPECT_EQ(data == plain, length == 0);
    zq_csm::decode3(data, receiverKey);
    EXPECT_EQ(data, plain);
    EXPECT_EQ(senderKey, receiverKey);
    EXPECT_EQ(senderKey == "key", length == 0);
  }
}

TEST(NibbleCipher, EmptyDataOrAnEmptyKeyChangesNothing) {
  for (const auto& [plain, key] : {std::pair<std::string, std::string>{"", "key"}, {"data", ""}, {"", ""}}) {
    std::string data = plain;
    std::string rolled = key;
    zq_csm::encode2(data, rolled);
    EXPECT_EQ(data, plain);
    EXPECT_EQ(rolled, key);
    zq_csm::decode2(data, rolled);
    EXPECT_EQ(data, plain);
  }
  std::string nothing;
  zq_gameware::Cipher(nothing, true);
  EXPECT_EQ(nothing, "");
}

// With the table v -> 5v + 3, a pass can be followed by hand: one byte is the step on its two nibbles and
// then the wrap-around step on them, with the key's next pair; three bytes go round a key of two.
TEST(NibbleCipher, APassChainsItsStepsAndWrapsAroundDataAndKey) {
  NibbleMapping::Table encoding{};
  NibbleMapping::Table decoding{};
  for (int value = 0; value < 256; ++value) {
    encoding[value] = static_cast<uint8_t>(5 * value + 3);
    decoding[encoding[value]] = static_cast<uint8_t>(value);
  }
  zq_csm::setMapping(encoding, decoding);
  const Nibbles key = zq_csm::bit8_to_bit4array("\xAB\xCD");
  for (const auto& [plain, enciphered] : {std::pair("\x12", "6e"), std::pair("\x12\x34\x56", "603c9a")}) {
    Nibbles data = zq_csm::bit8_to_bit4array(plain);
    zq_csm::_4bit_encode(data, key);
    EXPECT_EQ(text::ToHex(zq_csm::bit4_to_bit8array(data)), enciphered);
    zq_csm::_4bit_decode(data, key);
    EXPECT_EQ(zq_csm::bit4_to_bit8array(data), plain);
  }
  zq_csm::resetMapping();
}

// Entries on players' devices must stay readable.
TEST(NibbleCipher, TheStoredFormStaysTheSame) {
  std::string data = "gold 17";
  zq_gameware::Cipher(data, true);
  EXPECT_EQ(text::ToHex(data), "72f22c75547424");
}

TEST_F(Storage, AFileComesBackThroughEitherLayerOrBoth) {
  const std::string cut("cut\0off", 7);
  for (const int layers : {0, 1, 2, 3}) {
    for (const auto& [text, read] :
         {std::pair<std::string, std::string>{"", ""}, {cut, "cut"}, {"größer", "größer"}}) {
      zq_gameware::WriteFile("note", text, layers & 1, layers & 2);
      EXPECT_EQ(zq_gameware::ReadFile("note", layers & 1, layers & 2), read) << layers;
    }
    EXPECT_EQ(files::Read(mData / "note") == "größer", layers == 0);
  }
  EXPECT_EQ(zq_gameware::ReadFile("missing", true, true), "");
  EXPECT_THAT(Root(), ElementsAre("note"));
  EXPECT_EQ(zq_gameware::StrUncompress(zq_gameware::StrCompress(cut)), "cut");
}

constexpr size_t kNoiseBytes = 500'000;

TEST(Compression, NoiseFitsAndBrokenOrHugeStreamsFail) {
  const std::string noise = test::Noise(kNoiseBytes);
  const std::string stream = zq_zlib::Zip::Compress(noise);
  EXPECT_GT(stream.size(), noise.size() + 64);
  EXPECT_TRUE(zq_zlib::Inflate(stream) == noise);
  std::string tooSmall(noise.size() + 64, '\0');
  EXPECT_EQ(zq_zlib::compress(noise, tooSmall, zq_zlib::kDefaultLevel), 0);

  EXPECT_FALSE(zq_zlib::Inflate(stream.substr(0, stream.size() - 1)));
  EXPECT_EQ(zq_zlib::Inflate(*zq_zlib::Deflate(std::string(zq_zlib::kMaxPlainSize, 'x'), 1))->size(),
            zq_zlib::kMaxPlainSize);
  EXPECT_FALSE(zq_zlib::Inflate(*zq_zlib::Deflate(std::string(zq_zlib::kMaxPlainSize + 1, 'x'), 1)));
}

TEST_F(Storage, ACompressedFileIsWrittenWholeOrReadAsEmpty) {
  const std::string noise = test::Noise(kNoiseBytes);
  zq_gameware::WriteFile("noise", noise, true, false);
  EXPECT_TRUE(zq_zlib::Inflate(files::Read(mData / "noise")) == noise);

  mData.Write("broken", "no stream");
  EXPECT_EQ(zq_gameware::ReadFile("broken", true, false), "");
}

TEST_F(Storage, TheJournalKeepsOnlyWellFormedResultsUnderPlainNames) {
  for (const std::string& result :
       std::vector<std::string>{"a b c", "a .. c d", "a x/y c d", "a  c d", {"a x\0y c d", 9}}) {
    EXPECT_EQ(zq_gameware::AddBill(result), "") << result;
  }
  EXPECT_EQ(zq_gameware::AddBill("gold 7 old text"), "7");
  EXPECT_EQ(zq_gameware::AddBill("gold 7 new text with blanks"), "7");
  EXPECT_EQ(zq_gameware::ReadBill("7", false, true), "gold 7 new text with blanks");

  mData.Write("kept", "x");
  mData.Write("bill/empty", "");
  mData.Write("bill/folder/inside", "");
  zq_gameware::CopyCacheFile("bill/7", "bill/copy");
  for (const std::string& id : std::vector<std::string>{"../kept", "..", {"7\0", 2}, ""})
    EXPECT_NO_THROW(zq_gameware::DeleteBill(id));
  zq_gameware::CheckBill();
  // An entry that cannot be read may stand for a paid purchase, so it is kept aside under its own name.
  const auto kept = [](std::string_view name) {
    return MatchesRegex(std::string(name) + "\\.damaged-[0-9T]+");
  };
  EXPECT_THAT(Journal(), ElementsAre("7", kept("copy"), kept("empty"), "folder/inside"));
  EXPECT_THAT(mEvents, ElementsAre("IAP_RST_RESTORE 7 gold 7 new text with blanks"));
  EXPECT_THAT(mLog.TakeErrors(), ElementsAre(HasSubstr(mData / "bill/copy\" is damaged"),
                                             HasSubstr(mData / "bill/empty\" is damaged")));
  EXPECT_TRUE(zq_gameware::CacheFileIsExists("kept"));
  zq_gameware::CheckBill();
  EXPECT_THAT(mLog.TakeErrors(), IsEmpty());
  EXPECT_EQ(mEvents.size(), 2u);

  zq_gameware::DeleteBill("7");
  zq_gameware::DeleteBill("7");
  EXPECT_THAT(Journal(), ElementsAre(kept("copy"), kept("empty"), "folder/inside"));
}

TEST_F(Storage, AReplayGoesOnWhileItsHandlersDeleteEntries) {
  for (const char* result : {"a 1 x y", "a 2 x y", "a 3 x y"}) zq_gameware::AddBill(result);
  mOnEvent = [](const std::string& id) {
    zq_gameware::DeleteBill(id);
    if (id == "1") zq_gameware::DeleteBill("2");
  };
  zq_gameware::CheckBill();
  EXPECT_THAT(mEvents, ElementsAre("IAP_RST_RESTORE 1 a 1 x y", "IAP_RST_RESTORE 3 a 3 x y"));
  EXPECT_THAT(Journal(), IsEmpty());
}

// The game starts with a replay, which must not stop it on a data folder that cannot hold a journal.
TEST_F(Storage, AJournalFolderThatCannotBeMadeReplaysNothing) {
  const test::FileFault readOnly(files::Operation::MakeFolder, "bill", std::errc::read_only_file_system);
  EXPECT_NO_THROW(zq_gameware::CheckBill());
  EXPECT_TRUE(readOnly.Reached());
  EXPECT_THAT(mEvents, IsEmpty());
}

// The scratch file must never be in the journal's folder, where a replay would list it.
TEST_F(Storage, AFailedWriteLeavesTheJournalsEntryWholeAndNoScratchAnywhere) {
  for (const std::string before : {"", "gold 7 old text"}) {
    std::filesystem::remove_all(mData / "bill");
    if (!before.empty()) zq_gameware::AddBill(before);
    int operation = 1;
    for (;; ++operation) {
      try {
        const test::FileFault fault(operation);
        zq_gameware::AddBill("gold 7 new text");
        ASSERT_FALSE(fault.Reached());
        break;
      } catch (const FileError& error) {
        EXPECT_THAT(Root(), Each("bill")) << operation;
        EXPECT_EQ(zq_gameware::ReadBill("7", false, true), error.IsInPlace() ? "gold 7 new text" : before)
            << operation;
        // The folder's flush comes after the rename, and the next count must find the old state again.
        if (error.IsInPlace() && before.empty()) std::filesystem::remove(mData / "bill/7");
        if (error.IsInPlace() && !before.empty()) zq_gameware::WriteBill("7", before, false, true);
      }
    }
    EXPECT_GT(operation, 4) << "open, write, flush and rename pass the seam, after the folder if it is new";
    EXPECT_THAT(Root(), ElementsAre("bill"));
    EXPECT_EQ(zq_gameware::ReadBill("7", false, true), "gold 7 new text");
  }

  std::vector<std::string> written;
  const files::FaultHook previous =
      files::SetFaultHook([&](files::Operation operation, const std::string& path) -> std::error_code {
        if (operation == files::Operation::Write) written.push_back(std::string(paths::Folder(path)));
        return {};
      });
  zq_gameware::AddBill("gold 7 newer text");
  files::SetFaultHook(previous);
  EXPECT_THAT(written, ElementsAre(mData.Path()));
}

TEST_F(Storage, TheThreeNewestAccountsAreRemembered) {
  for (const std::string name : {"a", "b", "c", "d", "b"})
    zq_gameware::WriteAcct("user/acct.txt", name, name + "!");
  zq_gameware::ReadAcct();
  EXPECT_THAT(zq_gameware::m_acct,
              ElementsAre(ElementsAre("b", "b!"), ElementsAre("d", "d!"), ElementsAre("c", "c!")));
  EXPECT_EQ(zq_gameware::ReadFile("user/acct.txt", false, true),
            "b##|no_va|##b!\r\nd##|no_va|##d!\r\nc##|no_va|##c!");

  for (const auto& [account, stored] : {std::pair("guest", "guest##|no_va|##"), std::pair("", "")}) {
    zq_gameware::WriteAcct("user/guest.txt", account, "");
    EXPECT_EQ(zq_gameware::ReadFile("user/guest.txt", false, true), stored);
  }
  zq_gameware::WriteAcct("user/other.txt", "a", "b");
  EXPECT_FALSE(zq_gameware::CacheFileIsExists("user/other.txt"));
}

TEST(TextTable, CellsGoToTheirColumnsAndEmptyOnesAreNone) {
  constexpr auto none = std::nullopt;
  EXPECT_THAT(zq_table::readFromBytes("id\tname\r\n1\t\n\t b \textra\n3", true, true),
              Optional(ElementsAre(ElementsAre("id", "1", none, "3"), ElementsAre("name", none, "b", none))));
  EXPECT_FALSE(zq_table::readFromBytes("id\t", true, true));
  EXPECT_EQ(zq_table::readLine("ab\ncd", 0), "ab\n");
  EXPECT_EQ(zq_table::readLine("ab\ncd", 3), "cd");
  EXPECT_EQ(zq_table::readLine("ab\ncd", 5), std::nullopt);
}

}  // namespace
}  // namespace zambro
