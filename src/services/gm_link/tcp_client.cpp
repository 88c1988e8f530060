/*
 * Holds the current client in `instance` and takes it from dialling to an open stream.
 * ConnectServer dials and leaves the outcome in a future, which Tick polls in each frame.
 * OnConnect then opens the stream, gives up quietly for a first client, or replaces the component
 * by a successor that dials after a pause. The static senders never touch the component: they
 * reach the stream through a locked weak pointer, which OpenStream sets and CloseConnection
 * clears.
 */
#include "services/gm_link/tcp_client.h"

#include <mutex>
#include <stdexcept>

#include "core/app/game_app.h"
#include "core/profiling/low_memory_manager.h"
#include "platform/scene/scene_object.h"
#include "services/gm_link/log_tool.h"

namespace zambro::GM_TOOL {
namespace {

constexpr float kRetrySeconds = 5.f;
constexpr std::string_view kConnectError = "GMTool OnConnect error : {0}";

// The current client's stream, for threads that may not touch the client.
std::mutex gStreamLock;
// Weak, so that it does not keep a stream alive after its client has dropped it.
std::weak_ptr<CSharpTcpStream> gStream;

// The returned pointer shares ownership, so the stream outlives the caller's use of it even if the
// main thread closes the connection meanwhile.
std::shared_ptr<CSharpTcpStream> CurrentStream() {
  const std::scoped_lock lock(gStreamLock);
  return gStream.lock();
}

void SetCurrentStream(const std::shared_ptr<CSharpTcpStream>& stream) {
  const std::scoped_lock lock(gStreamLock);
  gStream = stream;
}

}  // namespace

// Overwrites `instance` without closing the client it held, so a caller that replaces one must
// call CloseConnection on it first.
TcpClient& TcpClient::Add(SceneObject& obj, const std::string& ip, bool isFirst) {
  // These are static functions bound to no particular client, so they go on working when a
  // successor takes over.
  LowMemoryManager::SetStatLink({.isConnected = Connected, .buildFrame = MakeSendData, .send = SendRaw});
  instance = obj.AddComponent<TcpClient>();
  instance->mServerIP = ip;
  instance->m_ByConnectFirst = isFirst;
  return *instance;
}

void TcpClient::Load(Ref<SceneObject> obj) {
  // An existing client is left alone, even if it is idle or has another address.
  if (!instance) Add(*obj, LoadConfigIP(), true).ConnectServer();
}

void TcpClient::ReconnectServer(const std::string& ip) {
  if (instance) return instance->Reconnect(ip);
  Add(*GameApp::GetGameObject(), ip, false).ConnectServer();
}

void TcpClient::DisconnectServer() {
  if (!instance) return;
  instance->CloseConnection();
  instance->Destroy();
  instance = nullptr;
}

bool TcpClient::Connected() {
  const auto stream = CurrentStream();
  return stream && stream->Connected();
}

void TcpClient::fprintf(LOG_TYPE t, std::string_view msg, FormatArgs args) {
  if (!Connected()) return;
  // Without arguments the message is taken literally, so braces in a forwarded log line are not
  // read as placeholders.
  const std::string line =
      args.empty() ? std::string(msg) : FWStringBuilder::FormatStringThreadList(msg, args);
  SendText(ToJsonText({{"event", "log"}, {"type", std::string(EnumName(t))}, {"text", line}}));
}

// A line too long for one frame is dropped: raising from inside the log would fail the code that logged.
void TcpClient::ForwardLine(LOG_TYPE t, std::string_view line) {
  try {
    fprintf(t, line);
  } catch (const std::length_error&) {
    return;
  }
}

void TcpClient::SendText(std::string_view t, std::string_view affix, int32_t affix_index,
                         int32_t affix_size) {
  if (const auto stream = CurrentStream()) stream->SendText(t, affix, affix_index, affix_size);
}

void TcpClient::SendRaw(std::string_view data) {
  if (const auto stream = CurrentStream()) stream->SendRaw(std::string(data));
}

void TcpClient::SendSystemInfo() {
  Record record = SystemInformation();
  record.emplace(record.begin(), "event", "SystemInfo");
  SendText(ToJsonText(record));
}

void TcpClient::ConnectServer() {
  if (!net::IsIPv4Address(mServerIP)) return;
  // The completion shares ownership of the promise, so it can still deliver its result after this
  // client has gone.
  const auto result = std::make_shared<std::promise<std::error_code>>();
  m_asyncConnected = result->get_future();
  m_connection = std::make_unique<net::TcpSocket>();
  m_connection->Connect(mServerIP, serverPort,
                        [result](std::error_code failure) { result->set_value(failure); });
}

void TcpClient::OnFrame() {
  if (instance) instance->Tick();
}

void TcpClient::Tick() {
  if (TcpConnected()) {
    // The server is not authenticated, so its commands must never be run.
    while (m_tcpstream->Peek() && m_tcpstream->TopMsg()) continue;
  } else if (m_asyncConnected.valid() &&
             m_asyncConnected.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    // get() leaves the future invalid, so each dial is reported once. The zero wait above only
    // polls and does not hold up the frame.
    OnConnect(m_asyncConnected.get());
  }
}

void TcpClient::OnConnect(std::error_code failure) {
  if (!failure) return OpenStream();
  // The component stays as `instance` but is idle: a later Load does nothing, while
  // ReconnectServer replaces it.
  if (m_ByConnectFirst) return CloseConnection();
  FWDebugUtil::LogError(kConnectError, failure.message());
  // This destroys the component, so nothing may follow it here.
  Reconnect(mServerIP);
}

void TcpClient::OpenStream() {
  try {
    m_tcpstream = std::make_shared<CSharpTcpStream>(std::move(m_connection));
    m_tcpstream->Start();
    // The stream has to be published before the listener is set and the first lines are logged,
    // since ForwardLine finds it only through CurrentStream and would drop them.
    SetCurrentStream(m_tcpstream);
    mLogListener.emplace(ForwardLine);
    FWDebugUtil::LogWarning("GMTool client connected");
    LogTool::RegisterVerboseLogs();
    SendSystemInfo();
  } catch (const std::exception& error) {
    FWDebugUtil::LogError(kConnectError, error);
  }
}

void TcpClient::CloseConnection() {
  m_connection.reset();
  m_asyncConnected = {};
  // OnDestroy calls this again for a client that is already closed. Stopping here keeps a replaced
  // client from clearing the stream and log observer that its successor may have set up.
  if (!m_tcpstream) return;
  SetCurrentStream(nullptr);
  std::exchange(m_tcpstream, nullptr)->Close();
  mLogListener.reset();
  LogTool::UnregisterVerboseLogs();
}

void TcpClient::Reconnect(const std::string& ip) {
  CloseConnection();
  DoReconnect(ip);
}

// `ip` may refer to this client's own mServerIP, so it must be copied into the successor before
// Destroy.
void TcpClient::DoReconnect(const std::string& ip) {
  TcpClient& successor = Add(*GameApp::GetGameObject(), ip, false);
  // The routine runs on the successor, because this component is about to go. As the successor is
  // no first client, a failed dial leads back here: each attempt gets a new component and another
  // five-second wait.
  successor.StartRoutine(successor.ConnectLater());
  Destroy();
}

Routine TcpClient::ConnectLater() {
  co_yield Seconds{kRetrySeconds};
  ConnectServer();
}

}  // namespace zambro::GM_TOOL
