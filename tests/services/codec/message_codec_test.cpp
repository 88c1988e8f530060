#include "services/codec/message_codec.h"

#include <gtest/gtest.h>

namespace zambro {
namespace {

TEST(MessageCodec, BothEndsRollTheirKeysAlikeAndLeaveTheHeaderAlone) {
  std::string senderKey = "..secret";
  std::string receiverKey = senderKey;
  for (const std::string plain : {"HEADone", "HEADtwo"}) {
    std::string message = plain;
    const std::string keyBefore = senderKey;
    msger::encode2_with_idx(message, 4, 3, senderKey, 2, 6, true);
    EXPECT_TRUE(message.starts_with("HEAD") && message != plain);
    msger::decode2_with_idx(message, 4, 3, receiverKey, 2, 6, true);
    EXPECT_EQ(message, plain);
    EXPECT_EQ(senderKey, receiverKey);
    EXPECT_NE(senderKey.substr(0, 6), keyBefore.substr(0, 6));
    EXPECT_TRUE(senderKey.ends_with("et"));
  }
}

TEST(MessageCodec, ARangeOutsideItsArrayIsRefusedAndChangesNothing) {
  std::string message = "....";
  std::string noKey;
  msger::WriteShort(2, 258, message);
  EXPECT_THROW(msger::WriteInt(1, 0, message), std::out_of_range);
  EXPECT_THROW(msger::encode2(message, noKey, false), std::out_of_range);
  EXPECT_THROW(msger::encode2_easy(message, -1, 2), std::out_of_range);
  EXPECT_THROW(msger::encode2_with_clidx(message, 0, 4, 249), std::out_of_range);
  EXPECT_EQ(message, "..\x02\x01");

  std::string key = msger::BuiltInKey();
  msger::encode2_with_clidx(message, 0, 4, 248);
  msger::decode2_with_idx(message, 0, 4, key, 248, 8, false);
  EXPECT_EQ(message, "..\x02\x01");
}

}  // namespace
}  // namespace zambro
