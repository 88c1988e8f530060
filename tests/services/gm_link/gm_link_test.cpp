#include <thread>

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/app/game.h"
#include "core/profiling/low_memory_manager.h"
#include "platform/base/log.h"
#include "platform/device/files.h"
#include "platform/serial/json.h"
#include "services/gm_link/commands.h"
#include "services/gm_link/frame_header.h"
#include "support/game_test.h"

namespace zambro::test {
namespace {

using namespace GM_TOOL;
using namespace std::string_literals;
using asio::ip::tcp;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr auto kPatience = std::chrono::seconds(30);

std::string LogRecord(const std::string& type, const std::string& text) {
  return ToJsonText({{"event", "log"}, {"type", type}, {"text", text}});
}

// Plays the GM tool: listens at a port of its own on the loopback address, has the game dial there, and reads
// what it sends. The port is whichever one the system gives, so that nothing else on the machine matters.
class GmLinkThread : public GameTest {
 protected:
  static constexpr const char* kAddress = "127.0.0.1";

  void Connect(GameApp::GameChoose mode = GameApp::GameChoose::Browse) {
    Listen();
    TcpClient::SaveIP(kAddress);
    mode == GameApp::GameChoose::Develop ? Boot() : game::Start(mode);
    Accept();
  }

  // Takes a new port and has the game dial it. Until `Listen`, the system refuses what dials there.
  void Reserve() {
    mListener = tcp::acceptor(mContext);
    mListener.open(tcp::v4());
    mListener.bind({asio::ip::make_address(kAddress), 0});
    TcpClient::serverPort = mListener.local_endpoint().port();
  }

  void Listen() {
    if (!mListener.is_open()) Reserve();
    mListener.listen();
  }

  void Accept() {
    RunUntil(TcpClient::Connected);
    mPeer = mListener.accept();
    mLog.TakeWarnings();
  }

  // The connections that reached the listener and were not taken yet.
  std::vector<tcp::socket> Waiting() {
    std::vector<tcp::socket> waiting;
    mListener.non_blocking(true);
    for (std::error_code none; !none;) {
      tcp::socket peer = mListener.accept(none);
      if (!none) waiting.push_back(std::move(peer));
    }
    return waiting;
  }

  std::string Read(size_t count) { return Read(mPeer, count); }

  // Waits a bounded time, so that a game that stays silent fails the test instead of hanging it.
  std::string Read(tcp::socket& peer, size_t count) {
    std::string bytes(count, '\0');
    std::error_code failure = asio::error::timed_out;
    asio::async_read(peer, asio::buffer(bytes), [&](std::error_code error, size_t) { failure = error; });
    mContext.restart();
    mContext.run_for(kPatience);
    if (failure) throw std::system_error(failure, "reading what the game sent");
    return bytes;
  }

  std::string ReadFrame() {
    std::string header = Read(k_pkg_head_size);
    std::array<uint32_t, 2> sizes{};
    std::memcpy(sizes.data(), header.data(), k_pkg_head_size);
    return header + Read(size_t{sizes[0]} + sizes[1]);
  }

  std::string ReadBody() { return ReadFrame().substr(k_pkg_head_size); }

  std::string ReadUntil(const std::string& part) {
    for (std::string body = ReadBody();; body = ReadBody()) {
      if (body.find(part) != std::string::npos) return body;
    }
  }

  // All that the game sent until it closed the connection.
  std::string ReadToTheEnd(tcp::socket& peer) {
    std::string bytes;
    try {
      while (true) bytes += Read(peer, 1);
    } catch (const std::system_error& error) {
      if (error.code() != asio::error::eof) throw;
    }
    return bytes;
  }

  asio::io_context mContext;
  tcp::acceptor mListener{mContext};
  tcp::socket mPeer{mContext};
};

TEST_F(GmLinkThread, SendsItsRecordsByteForByte) {
  Connect();
  const std::string greeting = LogRecord("Warning", "GMTool client connected");
  EXPECT_EQ(ReadFrame(), "\x41\0\0\0\0\0\0\0"s + greeting);
  const Json system = Json::parse(ReadBody());
  std::vector<std::string> members;
  for (const auto& member : system.items()) members.push_back(member.key());
  EXPECT_EQ(members.size(), 14);
  EXPECT_EQ(members.front(), "event");
  EXPECT_EQ(members.back(), "Runtime.SystemInfo.systemMemorySize");

  FWDebugUtil::LogError("bad {0}", 7);
  FWDebugUtil::Log("{kept} as it is");
  engine_log::Info("engine");
  engine_log::Warning("careful");
  EXPECT_EQ(ReadFrame(), "\x2D\0\0\0\0\0\0\0"s + R"({"event":"log","type":"Error","text":"bad 7"})");
  EXPECT_EQ(ReadBody(), LogRecord("Note", "{kept} as it is"));
  EXPECT_EQ(ReadBody(), LogRecord("Verbose", "engine"));
  EXPECT_EQ(ReadBody(), LogRecord("VerboseWarning", "careful"));

  engine_log::Error("broke");
  engine_log::Exception(std::runtime_error("boom"), "a callback");
  EXPECT_EQ(ReadBody(), LogRecord("VerboseError", "<Error>: broke\nStackTrack:\n"));
  const Json uncaught = Json::parse(ReadBody());
  EXPECT_EQ(uncaught["type"], "VerboseError");
  EXPECT_THAT(uncaught["text"], StartsWith("<UncaughtException>: "));
  EXPECT_THAT(uncaught["text"], HasSubstr("boom\nStackTrack:\na callback"));

  LowMemoryManager::instance->SendStatData(7);
  const std::string stat = ReadFrame();
  EXPECT_EQ(stat.substr(0, 8 + 20), Header(20, 48) + R"({"event":"StatInfo"})");
  EXPECT_EQ(stat.substr(8 + 20, 4), "\7\0\0\0"s);
  EXPECT_EQ(stat.size(), 8 + 20 + 48);

  mLog.TakeErrors();
  mEngineLog.TakeProblems();
}

TEST_F(GmLinkThread, AnOversizeRecordIsTheLinksErrorAndNoLogCallers) {
  Connect();
  ReadBody();
  ReadBody();
  const std::string huge(700'000, 'x');
  EXPECT_THROW(TcpClient::fprintf(LOG_TYPE::Note, huge), std::length_error);
  FWDebugUtil::Log(huge);
  FWDebugUtil::Exception(std::runtime_error(huge));
  engine_log::Error(huge);
  std::jthread([&] { FWDebugUtil::LogWarning(huge); }).join();

  FWDebugUtil::Log("after");
  EXPECT_EQ(ReadBody(), LogRecord("Note", "after"));
  mLog.TakeProblems();
  mEngineLog.TakeProblems();
}

TEST_F(GmLinkThread, WhatTheToolSendsIsReadAndDiscarded) {
  Connect();
  const std::string file = mDataDir.Write("kept", "");
  const std::string command = MakeSendData(R"({"event":"data_file","kind":"del","name":"kept"})");
  for (const std::string& piece : {command.substr(0, 5), command.substr(5)}) {
    asio::write(mPeer, asio::buffer(piece));
    RunFrames(2);
  }
  asio::write(mPeer, asio::buffer(MakeSendData(R"({"event":"reload_mb"})", std::string(9000, '\0'))));
  RunFrames(2);
  // A binary part one byte over the limit. The game hangs up on the socket's own thread, without waiting for
  // a frame.
  asio::write(mPeer, asio::buffer("\1\0\0\0\1\0\x20\0"s));
  ReadToTheEnd(mPeer);
  EXPECT_FALSE(TcpClient::Connected());

  FWDebugUtil::Log("dropped");
  RunFrames(10);
  EXPECT_TRUE(files::Exists(file));
}

TEST_F(GmLinkThread, ThreadsMayLogDuringAReconnect) {
  Connect();
  const auto chatter = [](const std::stop_token& stop) {
    for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::microseconds(100))) {
      FWDebugUtil::Log("line {0}", 1);
      TcpClient::fprintf(LOG_TYPE::Note, "direct");
    }
  };
  std::array threads{std::jthread(chatter), std::jthread(chatter)};
  for (int i = 0; i < 3; ++i) {
    TcpClient::ReconnectServer(kAddress);
    Accept();
    // A frame that another had cut into would not parse.
    for (Json record = Json::parse(ReadBody()); record["text"] != "line 1";
         record = Json::parse(ReadBody())) {
      EXPECT_TRUE(record.contains("event")) << record;
    }
  }
  TcpClient::DisconnectServer();
  ReadToTheEnd(mPeer);
  EXPECT_FALSE(TcpClient::Connected());
}

TEST_F(GmLinkThread, AConnectThatEndsAfterItsClientIsGoneChangesNothing) {
  Listen();
  TcpClient::SaveIP(kAddress);
  game::Start(GameApp::GameChoose::Browse);
  // The start-up client is still dialling.
  TcpClient::DisconnectServer();
  // Without a client the first dials at once, and the second replaces it before it is heard.
  TcpClient::ReconnectServer(kAddress);
  TcpClient::ReconnectServer(kAddress);
  RunFrames();
  TcpClient::DisconnectServer();
  RunFrames(10 * 60);

  EXPECT_FALSE(TcpClient::Connected());
  EXPECT_FALSE(TcpClient::instance);
  std::vector<tcp::socket> waiting = Waiting();
  EXPECT_LE(waiting.size(), 2);
  for (tcp::socket& peer : waiting) EXPECT_EQ(ReadToTheEnd(peer), "");
}

TEST_F(GmLinkThread, OnlyAReconnectTriesAgainAfterAFailure) {
  Reserve();
  TcpClient::SaveIP(kAddress);
  game::Start(GameApp::GameChoose::Browse);
  RunUntil([] { return !TcpClient::instance->IsConnecting(); });
  Listen();
  RunFrames(10 * 60);
  EXPECT_THAT(Waiting(), ::testing::IsEmpty());
  EXPECT_THAT(mLog.TakeProblems(), ::testing::IsEmpty());

  Reserve();
  TcpClient::ReconnectServer(kAddress);
  std::vector<std::string> errors;
  RunUntil([&] { return !(errors = mLog.TakeErrors()).empty(); });
  EXPECT_THAT(errors, ::testing::ElementsAre(StartsWith("GMTool OnConnect error : ")));
  Listen();
  Accept();
  EXPECT_EQ(ReadBody(), LogRecord("Warning", "GMTool client connected"));
}

class GmLinkConfig : public GameTest {};

TEST_F(GmLinkConfig, AnEmptyAddressCountsAsMissing) {
  mDataDir.Write("gh/GMTool.json", R"({"server_ip":"","other":"kept"})");
  TcpClient::defaultIP = "127.0.0.3";
  EXPECT_EQ(TcpClient::LoadConfigIP(), "127.0.0.3");
  EXPECT_EQ(TcpClient::LoadConfig("other"), "kept");
}

// As in every test run that names no server: the start-up client dials nowhere, and stays silent.
TEST_F(GmLinkConfig, WithoutAnAddressTheStartUpClientDialsNothing) {
  game::Start(GameApp::GameChoose::Browse);
  RunFrames(2);
  ASSERT_TRUE(TcpClient::instance);
  EXPECT_EQ(TcpClient::instance->ServerIP(), "");
  EXPECT_FALSE(TcpClient::instance->IsConnecting());
}

TEST_F(GmLinkConfig, IsRewrittenWholeAndLosesTheKeysSetToNothing) {
  TcpClient::SaveConfig("server_ip", "127.0.0.9");
  TcpClient::SaveConfig("other", "x");
  EXPECT_EQ(files::Read(mDataDir / "gh/GMTool.json"), R"({"other":"x","server_ip":"127.0.0.9"})");
  TcpClient::SaveIP(std::nullopt);
  EXPECT_EQ(files::Read(mDataDir / "gh/GMTool.json"), R"({"other":"x"})");
  EXPECT_EQ(TcpClient::LoadIP(), std::nullopt);
}

// The commands are run here by hand: the link itself never runs them.
class GmCommands : public GmLinkThread {
 protected:
  std::string Execute(const StringMap<std::string>& members, const std::string& replyPart) {
    GMTcpEvents::Execute({members, "bytes"});
    return ReadUntil(replyPart);
  }
};

TEST_F(GmCommands, AnswerFromTheHostAndTheScripts) {
  Connect(GameApp::GameChoose::Develop);
  RunScript("Probe = {answer = 42}");
  const Json reply =
      Json::parse(Execute({{"event", "get_static_property"},
                           {"data", "Runtime.SystemInfo.processorCount,Probe.answer,Probe.gone"},
                           {"event_reply", "properties"}},
                          R"("event":"properties")"));
  EXPECT_EQ(reply["Probe.answer"], "42");
  EXPECT_EQ(reply["Probe.gone"], "(null)");
  EXPECT_THAT(reply["Runtime.SystemInfo.processorCount"], ::testing::MatchesRegex("[1-9][0-9]*"));

  EXPECT_THAT(Execute({{"event", "get_static_property"}, {"data", "Nobody.x"}}, "Failed get property"),
              HasSubstr("Failed get property : Nobody.x\\n"));
  EXPECT_THAT(Execute({{"event", "nothing"}}, "not found"), HasSubstr("Event not found : nothing"));
  EXPECT_THAT(Execute({{"event", "data_file"}, {"kind", "list"}}, "[Event error]"),
              HasSubstr("[Event error]data_file\\n"));
  EXPECT_THAT(Execute({{"event", "reload_mb"}}, "[MB load]"), HasSubstr(R"("type":"None")"));
  RunScript("assert(lua_mb.IsLoaded())");
}

TEST_F(GmCommands, FileCommandsStayInsideTheDataFolder) {
  Connect();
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

}  // namespace
}  // namespace zambro::test
