#include <gmock/gmock.h>

#include "core/zq/gameware.h"
#include "core/zq/nibble_cipher.h"
#include "core/zq/text_table.h"
#include "core/zq/zlib_streams.h"
#include "platform/device/files.h"
#include "platform/text/encoding.h"
#include "support/file_fault.h"
#include "support/temp_dir.h"

namespace zambro {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;

class Storage : public ::testing::Test {
 protected:
  std::vector<std::string> Journal() const { return files::ListAllFiles(mData / "bill"); }

  test::TempDataDir mData;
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

// Entries on players' devices must stay readable.
TEST(NibbleCipher, TheStoredFormStaysTheSame) {
  std::string data = "gold 17";
  zq_gameware::Cipher(data, true);
  EXPECT_EQ(text::ToHex(data), "72f22c75547424");
}

TEST_F(Storage, AFileComesBackThroughEitherLayerOrBoth) {
  for (const int layers : {0, 1, 2, 3}) {
    for (const std::string text : {"", "größer"}) {
      zq_gameware::WriteFile("note", text, layers & 1, layers & 2);
      EXPECT_EQ(zq_gameware::ReadFile("note", layers & 1, layers & 2), text);
    }
    EXPECT_EQ(files::Read(mData / "note") == "größer", layers == 0);
  }
  EXPECT_EQ(zq_gameware::ReadFile("missing", true, true), "");
}

TEST(Compression, NoiseFitsAndBrokenOrHugeStreamsFail) {
  std::string noise;
  for (uint32_t state = 1; noise.size() < 500'000;)
    noise += static_cast<char>((state = state * 69069 + 1) >> 24);
  const std::string stream = zq_zlib::Zip::Compress(noise);
  EXPECT_GT(stream.size(), noise.size() + 64);
  EXPECT_TRUE(zq_zlib::Inflate(stream) == noise);

  EXPECT_FALSE(zq_zlib::Inflate(stream.substr(0, stream.size() - 1)));
  EXPECT_FALSE(zq_zlib::Inflate(*zq_zlib::Deflate(std::string(zq_zlib::kMaxPlainSize + 1, 'x'), 1)));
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
  zq_gameware::CopyCacheFile("bill/7", "bill/copy");
  zq_gameware::DeleteBill("../kept");
  zq_gameware::CheckBill();
  EXPECT_THAT(Journal(), ElementsAre("7"));
  EXPECT_TRUE(zq_gameware::CacheFileIsExists("kept"));
}

TEST_F(Storage, AFailedWriteLeavesTheJournalsEntryWhole) {
  zq_gameware::AddBill("gold 7 old text");
  for (int operation = 1;; ++operation) {
    try {
      const test::FileFault fault(operation);
      zq_gameware::AddBill("gold 7 new text");
      EXPECT_GT(operation, 3);
      break;
    } catch (const FileError&) {
      EXPECT_THAT(Journal(), ElementsAre("7"));
      EXPECT_THAT(zq_gameware::ReadBill("7", false, true),
                  ::testing::AnyOf("gold 7 old text", "gold 7 new text"));
    }
  }
}

TEST_F(Storage, TheThreeNewestAccountsAreRemembered) {
  for (const std::string name : {"a", "b", "c", "d", "b"})
    zq_gameware::WriteAcct("user/acct.txt", name, name + "!");
  zq_gameware::ReadAcct();
  EXPECT_THAT(zq_gameware::m_acct,
              ElementsAre(ElementsAre("b", "b!"), ElementsAre("d", "d!"), ElementsAre("c", "c!")));
}

TEST(TextTable, CellsGoToTheirColumnsAndEmptyOnesAreNone) {
  constexpr auto none = std::nullopt;
  EXPECT_THAT(zq_table::readFromBytes("id\tname\r\n1\t\n\t b \textra\n3", true, true),
              Optional(ElementsAre(ElementsAre("id", "1", none, "3"), ElementsAre("name", none, "b", none))));
  EXPECT_FALSE(zq_table::readFromBytes("id\t", true, true));
}

}  // namespace
}  // namespace zambro
