#include <thread>

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <gmock/gmock.h>

#include "core/app/game.h"
#include "platform/base/log.h"
#include "platform/device/files.h"
#include "services/gm_link/commands.h"
#include "support/game_test.h"

namespace zambro::test {
namespace {

using namespace GM_TOOL;
using namespace std::string_literals;
using asio::ip::tcp;
using ::testing::HasSubstr;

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

// The port is fixed, so each case listens on a loopback address of its own.
class GmLinkThread : public GameTest {
 protected:
  void Connect(const std::string& address) {
    mListener = tcp::acceptor(mContext, {asio::ip::make_address(address), TcpClient::port});
    TcpClient::SaveIP(address);
    game::Start(GameApp::GameChoose::Browse);
    Accept();
  }

  void Accept() {
    RunUntil(TcpClient::Connected);
    mPeer = mListener.accept();
    mLog.TakeWarnings();
  }

  std::string Read(size_t count) {
    std::string bytes(count, '\0');
    asio::read(mPeer, asio::buffer(bytes));
    return bytes;
  }

  std::string ReadBody() {
    std::array<uint32_t, 2> sizes{};
    asio::read(mPeer, asio::buffer(sizes));
    return Read(sizes[0] + sizes[1]);
  }

  asio::io_context mContext;
  tcp::acceptor mListener{mContext};
  tcp::socket mPeer{mContext};
};

TEST_F(GmLinkThread, SendsItsRecordsAndObeysNothing) {
  Connect("127.0.0.21");
  const std::string greeting = R"({"event":"log","type":"Warning","text":"GMTool client connected"})";
  EXPECT_EQ(Read(8), "\x41\0\0\0\0\0\0\0"s);
  EXPECT_EQ(Read(greeting.size()), greeting);
  EXPECT_THAT(ReadBody(), HasSubstr(R"({"event":"SystemInfo","Runtime.SystemInfo.deviceModel":)"));
  FWDebugUtil::Log(std::string(700'000, 'x'));
  engine_log::Info("engine");
  EXPECT_EQ(ReadBody(), R"({"event":"log","type":"Verbose","text":"engine"})");

  const std::string file = mDataDir.Write("kept", "");
  asio::write(mPeer, asio::buffer(MakeSendData(R"({"event":"data_file","kind":"del","name":"kept"})")));
  RunFrames(100);
  asio::write(mPeer, asio::buffer("\1\0\0\0\1\0\x20\0"s));
  while (TcpClient::Connected()) RunFrames();
  EXPECT_TRUE(files::Exists(file));
}

TEST_F(GmLinkThread, FileCommandsStayInsideTheDataFolder) {
  Connect("127.0.0.22");
  ReadBody();
  ReadBody();
  const auto command = [this](const std::string& kind, const std::string& name) {
    GMTcpEvents::Execute(
        {{{"event", "data_file"}, {"kind", kind}, {"name", name}, {"time", "132000000000000000"}}, "bytes"});
    return ReadBody();
  };
  command("put", "a/b");
  EXPECT_THAT(command("list", "a"), HasSubstr(R"({\"b\":[\"2019-04-17 18:40:00\",5]})"));
  EXPECT_THAT(command("get", "a/b"), HasSubstr(R"("isdir":"false"}bytes)"));
  EXPECT_THAT(command("list", ".."), ::testing::Not(HasSubstr(R"("data":)")));
  command("del", "a");
  EXPECT_FALSE(files::FolderExists(mDataDir / "a"));
}

TEST_F(GmLinkThread, ThreadsMayLogDuringAReconnect) {
  Connect("127.0.0.23");
  const auto chatter = [](const std::stop_token& stop) {
    for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::microseconds(100))) {
      FWDebugUtil::Log("line {0}", 1);
      TcpClient::fprintf(LOG_TYPE::Note, "direct");
    }
  };
  const std::array threads{std::jthread(chatter), std::jthread(chatter)};
  for (int i = 0; i < 3; ++i) {
    TcpClient::ReconnectServer("127.0.0.23");
    Accept();
    while (!ReadBody().ends_with(R"("text":"line 1"})")) continue;
  }
}

}  // namespace
}  // namespace zambro::test
