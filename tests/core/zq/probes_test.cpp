#include <gtest/gtest.h>

#include "core/zq/gameware.h"
#include "platform/text/format.h"
#include "support/udp_responder.h"

namespace zambro {
namespace {

TEST(ProbesOnThreads, OnlyAnAnswerFromTheProbedAddressCounts) {
  EXPECT_GE(zq_gameware::MyPingByUDP(test::UdpResponder().Target(), 30'000), 0);
  EXPECT_EQ(zq_gameware::MyPingByUDP(test::UdpResponder("127.0.0.2").Target(), 300), -1);
}

TEST(ProbesOnThreads, AMalformedPortIsAnErrorAndAMissingOneNoAnswer) {
  EXPECT_THROW(zq_gameware::MyPingByUDP("127.0.0.1:abc", 10), FormatError);
  EXPECT_EQ(zq_gameware::MyPingByUDP("127.0.0.1:70000", 10), -1);
  EXPECT_EQ(zq_gameware::MyPingByUDP("127.0.0.1", 10), -1);
}

TEST(Probes, AnEchoOnARawSocketIsAnswered) {
  try {
    EXPECT_GE(zq_gameware::MyPing("127.0.0.1", 30'000), 0);
  } catch (const std::system_error&) {
    GTEST_SKIP() << "raw sockets need privileges";
  }
}

TEST(Probes, PacketsAndAddressesHaveTheirWireForms) {
  std::string bytes;
  EXPECT_EQ(zq_gameware::Serialize({8, 0, 0x0102, 45, 3, "ab"}, bytes, 10, 2), 10);
  EXPECT_EQ(bytes, std::string("\x08\0\x02\x01\x2D\0\x03\0"
                               "ab",
                               10));
  EXPECT_EQ(zq_gameware::checksum(std::array<uint16_t, 4>{0x0001, 0xF203, 0xF4F5, 0xF6F7}, 4), 0x220D);
  EXPECT_EQ(zq_gameware::IPToStr(0x04030201), "1.2.3.4");
}

}  // namespace
}  // namespace zambro
