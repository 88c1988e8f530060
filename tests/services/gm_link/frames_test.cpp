#include "services/gm_link/frames.h"

#include <chrono>
#include <future>
#include <thread>

#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <gmock/gmock.h>

#include "services/gm_link/frame_header.h"
#include "services/gm_link/tcp_stream.h"

namespace zambro::test {
namespace {

using namespace GM_TOOL;
using namespace std::string_literals;
using asio::ip::tcp;

TEST(GmFrames, ArePutTogetherFromPiecesOfAnySize) {
  const std::string large(5000, 'x');
  const std::string bytes = MakeSendData("a") + MakeSendData("b", large) + MakeSendData("c", "d");
  for (const size_t piece : {1, 7, 4000}) {
    FrameReader reader;
    std::queue<TcpMessage> messages;
    for (size_t at = 0; at < bytes.size();) {
      const size_t count = bytes.copy(reader.Room().data(), std::min(piece, reader.Room().size()), at);
      ASSERT_TRUE(reader.DoRecv(count, messages));
      at += count;
    }
    EXPECT_EQ(messages, std::queue<TcpMessage>({{"a", ""}, {"b", large}, {"c", "d"}}));
  }
}

TEST(GmFrames, AHeaderOutsideTheLimitsEndsTheStream) {
  struct Case {
    uint32_t textSize;
    uint32_t dataSize;
    bool isAccepted;
  };
  for (const auto [textSize, dataSize, isAccepted] :
       {Case{0, 0, false}, Case{0x200001, 0, false}, Case{0xFFFFFFFF, 0, false}, Case{1, 0x200001, false},
        Case{1, 0xFFFFFFFF, false}, Case{0x200000, 0x200000, true}}) {
    FrameReader reader;
    std::queue<TcpMessage> messages;
    const std::string header = Header(textSize, dataSize);
    header.copy(reader.Room().data(), header.size());
    EXPECT_EQ(reader.DoRecv(header.size(), messages), isAccepted) << textSize << ", " << dataSize;
  }
}

TEST(GmFrames, RefuseTextsAndBinaryPartsBeyondTheLimit) {
  // Each UTF-16 unit might take three bytes, and three more are kept in reserve.
  EXPECT_EQ(MakeSendData(std::string(699'049, 'x')).size(), 8 + 699'049);
  const auto refusal = [](auto make) {
    try {
      make();
    } catch (const std::length_error& error) {
      return std::string(error.what());
    }
    return "nothing"s;
  };
  EXPECT_EQ(refusal([] { MakeSendData(std::string(699'050, 'x')); }), "TCPStream data_max : 2097153");
  EXPECT_EQ(refusal([] { MakeSendData("{}", std::string(0x200001, '\0')); }), "TCPStream data_max : 2097153");

  const std::string frame = MakeBuffer(R"({"event":"StatInfo"})", 48);
  EXPECT_EQ(frame, Header(20, 48) + R"({"event":"StatInfo"})" + std::string(48, '\0'));
}

// A stream over a real connection, read by Peek as the client does.
class GmStreamThread : public ::testing::Test {
 protected:
  GmStreamThread() {
    std::promise<std::error_code> connected;
    auto socket = std::make_unique<net::TcpSocket>();
    socket->Connect("127.0.0.30", mListener.local_endpoint().port(),
                    [&](std::error_code failure) { connected.set_value(failure); });
    mPeer = mListener.accept();
    EXPECT_FALSE(connected.get_future().get());
    mStream.emplace(std::move(socket));
    mStream->Start();
  }

  // Waits for that many messages, or for the end of the stream.
  std::vector<TcpMessage> Take(size_t count) {
    std::vector<TcpMessage> taken;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (taken.size() < count && std::chrono::steady_clock::now() < deadline) {
      if (!mStream->Peek()) break;
      if (mStream->TopMsg()) {
        taken.push_back(*mStream->TopMsg());
      } else {
        std::this_thread::yield();
      }
    }
    return taken;
  }

  void Write(const std::string& bytes) { asio::write(mPeer, asio::buffer(bytes)); }

  asio::io_context mContext;
  tcp::acceptor mListener{mContext, {asio::ip::make_address("127.0.0.30"), 0}};
  tcp::socket mPeer{mContext};
  std::optional<CSharpTcpStream> mStream;
};

TEST_F(GmStreamThread, TakesFramesInPiecesAndEndsAtABadHeader) {
  mPeer.set_option(tcp::no_delay(true));
  const std::string small = MakeSendData("first");
  Write(small.substr(0, 3));
  Write(small.substr(3));
  const std::string large(6000, 'L');
  Write(MakeSendData("second", large) + MakeSendData("third"));
  EXPECT_EQ(Take(3), (std::vector<TcpMessage>{{"first", ""}, {"second", large}, {"third", ""}}));

  Write(Header(0, 0) + MakeSendData("ignored"));
  EXPECT_THAT(Take(1), ::testing::IsEmpty());
  EXPECT_FALSE(mStream->Connected());
}

TEST_F(GmStreamThread, SendsTheRangeOfTheBinaryPartThatItIsGiven) {
  mStream->SendText("{}", "abcdef", 2, 3);
  mStream->SendText("{}", "abcdef", 2);
  mStream->SendText("{}", "abcdef", 6, 0);
  for (const auto& [index, size] : {std::pair(-1, 1), std::pair(7, -1), std::pair(4, 3)}) {
    EXPECT_THROW(mStream->SendText("{}", "abcdef", index, size), std::out_of_range) << index << ", " << size;
  }
  mStream->Close();
  mStream->SendText("{}", "after the close");

  std::string received;
  std::error_code end;
  std::array<char, 256> bytes{};
  while (!end) received.append(bytes.data(), mPeer.read_some(asio::buffer(bytes), end));
  EXPECT_EQ(received, Header(2, 3) + "{}cde" + Header(2, 4) + "{}cdef" + Header(2, 0) + "{}");
}

}  // namespace
}  // namespace zambro::test
