#include "services/http/http_queue.h"

#include <atomic>
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "support/game_test.h"
#include "support/udp_responder.h"

namespace zambro::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::StartsWith;
using State = net::HttpRequest::State;

// Listens on a free loopback port for as long as it lives.
class Serving {
 public:
  explicit Serving(httplib::Server& server)
      : mServer(server),
        mHost("127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"))),
        mThread([&server] { server.listen_after_bind(); }) {
    while (!server.is_running()) std::this_thread::yield();
  }
  ~Serving() { mServer.stop(); }

  const std::string& Host() const { return mHost; }

 private:
  httplib::Server& mServer;
  std::string mHost;
  std::jthread mThread;
};

class HttpQueue : public GameTest {
 protected:
  HttpQueue() {
    mServer.Get("/text", [](const auto&, auto& reply) { reply.set_content("hello", "text/plain"); });
    mServer.Post("/echo",
                 [](const auto& request, auto& reply) { reply.set_content(request.body, "text/plain"); });
    // Answers once the test lets it, and counts how many wait at once.
    mServer.Get("/slow", [this](const auto&, auto& reply) {
      mMostWaiting = std::max(mMostWaiting.load(), ++mWaiting);
      mRelease.wait_for(std::chrono::seconds(30));
      --mWaiting;
      reply.set_content("slow", "text/plain");
    });
    Boot();
    RunScript("host = '" + mServing.Host() + R"(' seen = {}
      function note(text) seen[#seen + 1] = text end
      function ended(request) note(request.error or request.dataAsText) end)");
  }

  // Runs until all that is queued has been served.
  static void Drain() {
    bool isDone = false;
    HTTPWrapMgr::CreateHTTPRequest("http://127.0.0.1:1", {}, {}, nullptr,
                                   [&](auto&, auto&) { isDone = true; });
    RunUntil([&] { return isDone; });
  }

  static void ExpectSeen(const std::string& notes) {
    RunScript("local all = table.concat(seen, ',') assert(all == '" + notes + "', all)");
  }

  ~HttpQueue() override { Release(); }

  void Release() {
    if (!std::exchange(mIsReleased, true)) mReleaser.set_value();
  }

  bool mIsReleased = false;
  std::promise<void> mReleaser;
  std::shared_future<void> mRelease = mReleaser.get_future().share();
  std::atomic<int> mWaiting = 0;
  std::atomic<int> mMostWaiting = 0;
  httplib::Server mServer;
  Serving mServing{mServer};
};

TEST_F(HttpQueue, FramesGoOnWhileOneRequestAtATimeRuns) {
  RunScript(R"(
    for i = 1, 2 do Venrik.NetWWWRequest(host .. "/slow", nil, function() note("began") end, ended) end)");
  RunUntil([this] { return mWaiting == 1; });
  // The frames are not held up by the request that is under way, nor is the next one sent.
  RunFrames(30);
  ExpectSeen("began");
  Release();
  Drain();
  ExpectSeen("began,slow,began,slow");
  EXPECT_EQ(mMostWaiting, 1);
}

TEST_F(HttpQueue, ScriptMistakesQueueNothingAndCallbackErrorsStopNothing) {
  RunScript(R"(
    local isQueued, failure = pcall(Venrik.NetWWWRequest, host .. "/text")
    assert(not isQueued and failure:find("Converter : bad function"), failure)
    assert(Venrik.NetWWWRequest(host .. "/text", nil, function() error("in the callback") end, ended) == 0))");
  Drain();
  ExpectSeen("hello");
  EXPECT_THAT(mLog.TakeErrors(),
              ElementsAre(AllOf(StartsWith("[PCall error]"), HasSubstr("in the callback"))));
}

TEST_F(HttpQueue, ScriptsProbeAHostAndPortWithinALimit) {
  const UdpResponder responder;
  RunScript("assert(Venrik.NetGetPing('" + responder.Target() + R"(', 30000) >= 0)
    assert(Venrik.NetGetPing('127.0.0.1', 10) == -1)
    assert(not pcall(Venrik.NetGetPing, '127.0.0.1:port', 10)))");
}

TEST_F(HttpQueue, ServesOneAtATimeInOrder) {
  RunScript(R"(
    local function began() note("began") end
    assert(Venrik.NetWWWRequest(host .. "/text", "", began, ended) == 0)
    Venrik.NetStopWWWRequest(Venrik.NetWWWRequest(host .. "/text", nil, began, ended))
    Venrik.NetWWWRequest("http://" .. host .. "/echo", "posted", began, ended)
    Venrik.NetWWWRequest(host .. "/missing", nil, function() Venrik.NetStopWWWRequest(3) end, ended))");
  Drain();
  ExpectSeen("began,hello,began,posted,404");
  EXPECT_THAT(mLog.TakeNotes(), IsSupersetOf({"HTTPRequest.Send retry 1", "HTTPRequest.Send retry 3"}));
}

TEST_F(HttpQueue, AReleasedRequestCountsAsDoneAndCannotBeRead) {
  RunScript(R"(
    Venrik.NetWWWRequest(host .. "/text", nil, function(request) request:Dispose() end, ended)
    Venrik.NetWWWRequest(host .. "/text", nil, nil, function(request) kept = request note(request.bytes.Length) end)
    Venrik.NetWWWRequest(host .. "/slow", nil, nil, ended)
    Venrik.NetWWWRequest(host .. "/slow", nil, nil, ended))");
  RunUntil([this] { return mWaiting == 1; });
  // The request under way ends as aborted, without a word to the script, and the one behind it goes too.
  HTTPWrapMgr::Destroy();
  RunScript(R"(assert(not pcall(function() return kept.dataAsText end))
    Venrik.NetWWWRequest(host .. "/text", nil, nil, ended))");
  Drain();
  ExpectSeen("No Exception,5,hello");
  EXPECT_THAT(mLog.TakeNotes(), ::testing::Contains("[HTTPWrapMgr] destroy..."));
}

State RunToItsEnd(net::HttpRequest& request) {
  for (request.Send(); !request.IsDone(); std::this_thread::yield()) request.Poll();
  return request.GetState();
}

TEST(HttpRequest, TellsItsTwoTimeOutsApart) {
  // The system accepts connections to it, and nobody ever answers.
  httplib::Server silent;
  const std::string host = "127.0.0.1:" + std::to_string(silent.bind_to_any_port("127.0.0.1"));
  constexpr std::chrono::milliseconds kLimit{500};
  net::HttpRequest plain({.url = "http://" + host, .timeout = kLimit});
  EXPECT_EQ(RunToItsEnd(plain), State::TimedOut);
  net::HttpRequest secure({.url = "https://" + host, .connectTimeout = kLimit});
  EXPECT_EQ(RunToItsEnd(secure), State::ConnectionTimedOut);
}

TEST(HttpRequest, RefusesAnUntrustedCertificate) {
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  httplib::SSLServer server(certificate.get(), key.get());
  const Serving serving(server);

  net::HttpRequest request({.url = "https://" + serving.Host()});
  EXPECT_EQ(RunToItsEnd(request), State::Error);
  EXPECT_THAT(request.Failure(), ::testing::HasSubstr("certificate problem"));
}

}  // namespace
}  // namespace zambro::test
