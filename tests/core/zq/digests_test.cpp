#include "core/zq/digests.h"

#include <set>

#include <gtest/gtest.h>

#include "core/zq/gameware.h"
#include "core/zq/portable_random.h"
#include "platform/text/encoding.h"

namespace zambro {
namespace {

TEST(Digests, Md5AgreesWithTheSystemsAtEveryLengthOfTheLastBlock) {
  zq_md5 md5;
  for (std::string bytes; bytes.size() < 140; bytes += static_cast<char>(bytes.size() * 7)) {
    EXPECT_EQ(md5.CalcMD5String(bytes), zq_gameware::Md5Sum(bytes)) << bytes.size();
  }
}

TEST(Digests, OneInstanceKeepsItsDigestInOnePlace) {
  zq_md5 md5;
  const std::string& first = md5.CalcMD5("a");
  EXPECT_EQ(&md5.CalcMD5(""), &first);
  EXPECT_EQ(text::ToHex(first), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(Digests, HmacAndCrcGiveTheirPublishedValues) {
  EXPECT_EQ(text::ToHex(zq_challengeresponse_md5("Jefe").hmac_md5("what do ya want for nothing?")),
            "750c783e6ab0b503eaa86e310a5db738");
  EXPECT_EQ(text::ToHex(zq_challengeresponse_md5(std::string(80, '\xAA'))
                            .hmac_md5("Test Using Larger Than Block-Size Key - Hash Key First")),
            "6b1ab7fe4bd7bf8f0b62e6ce61b9d0cd");
  EXPECT_EQ(static_cast<uint32_t>(zq_crc::crc32("x123456789", 1, 9)), 0xCBF43926);
  EXPECT_EQ(zq_crc::crc8("123456789", 0, 9), 0xCB ^ 0xF4 ^ 0x39 ^ 0x26);
  EXPECT_THROW(zq_crc::crc32("abc", 1, 3), std::out_of_range);
  EXPECT_EQ(zq_crc::crc32("abc", 3, 0), 0);
  EXPECT_EQ(zq_crc::crc8("abc", 9, -1), 0);
}

TEST(PortableRandom, ItsSequenceIsFixedAndItsSecondArgumentIsASpan) {
  EXPECT_EQ(zq_rand::g_rand(0, 0), 16838);
  EXPECT_EQ(zq_rand::g_seed(), 1103527590);
  EXPECT_EQ(zq_rand::g_rand(5, -3), 5 + 5758 % 3);
  EXPECT_EQ(zq_rand::g_rand(2.f, 4.f), (16384 + 10113) * 4.f / 32768);
  EXPECT_EQ(zq_rand::g_rand(2.5f, 0.f), 2.5f);

  std::set<int32_t> drawn;
  for (int i = 0; i < 100; ++i) drawn.insert(zq_rand::g_rand(5, 3));
  EXPECT_EQ(drawn, (std::set<int32_t>{5, 6, 7}));
}

TEST(PortableRandom, TheHighestDrawStaysBelowTheRange) {
  constexpr uint32_t kBeforeTheHighestDraw = 0x9112A683;
  using Draw = float (*)(float);
  for (const auto& [draw, highest] : {std::pair<Draw, float>(zq_rand::g_float0, 32767.f / 32768),
                                      {zq_rand::g_float_range, 16383.f / 16384}}) {
    zq_rand::g_srand(kBeforeTheHighestDraw);
    EXPECT_EQ(draw(1.f), highest);
  }
}

}  // namespace
}  // namespace zambro
