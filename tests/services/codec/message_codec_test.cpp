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

TEST(MessageCodec, EveryLengthAndKeyComesBack) {
  for (size_t length = 1; length < 40; ++length) {
    for (const std::string& key : std::vector<std::string>{"k", "three", msger::BuiltInKey()}) {
      std::string data(length, '\0');
      for (size_t i = 0; i < length; ++i) data[i] = static_cast<char>(i * 37);
      const std::string plain = data;
      std::string senderKey = key;
      std::string receiverKey = key;
      msger::encode2(data, senderKey, true);
      msger::decode2(data, receiverKey, true);
      EXPECT_EQ(data, plain);
      EXPECT_EQ(senderKey, receiverKey);

      msger::encode2_easy(data, 0, static_cast<int32_t>(length));
      msger::decode2_easy(data, 0, static_cast<int32_t>(length));
      EXPECT_EQ(data, plain);
    }
  }
}

TEST(MessageCodec, ARangeOutsideItsArrayIsRefusedAndChangesNothing) {
  std::string message = "....";
  std::string noKey;
  msger::WriteInt(0, 258, message);
  EXPECT_EQ(message, std::string("\x02\x01\0\0", 4));
  msger::WriteShort(2, 258, message);
  EXPECT_THROW(msger::WriteInt(1, 0, message), std::out_of_range);
  EXPECT_THROW(msger::encode2(message, noKey, false), std::out_of_range);
  EXPECT_THROW(msger::encode2_easy(message, -1, 2), std::out_of_range);
  EXPECT_THROW(msger::encode2_with_clidx(message, 0, 4, 249), std::out_of_range);
  std::string key = "rolling key";
  EXPECT_THROW(msger::decode2_with_idx(message, 2, 3, key, 0, 4, true), std::out_of_range);
  EXPECT_THROW(msger::encode2_with_idx(message, 0, 0, key, 0, 4, true), std::out_of_range);
  EXPECT_EQ(key, "rolling key");
  Nibbles nothing;
  EXPECT_THROW(msger::_4bit_encode(nothing, msger::bit8_to_bit4array("k")), std::invalid_argument);
  Nibbles odd{1, 2};
  EXPECT_THROW(msger::_4bit_decode(odd, Nibbles{1}), std::invalid_argument);
  EXPECT_EQ(message, std::string("\x02\x01\x02\x01", 4));

  key = msger::BuiltInKey();
  msger::encode2_with_clidx(message, 0, 4, 248);
  msger::decode2_with_idx(message, 0, 4, key, 248, 8, false);
  EXPECT_EQ(message, std::string("\x02\x01\x02\x01", 4));
}

}  // namespace
}  // namespace zambro
