// The developers' link: a connection to a GM tool server, to which the game streams its log and statistics.
// What the server sends is discarded. Main thread only, unless it says otherwise.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "core/logging/log.h"
#include "platform/scene/component.h"
#include "services/gm_link/tcp_stream.h"

namespace zambro {
namespace GM_TOOL {

// The members of a record, in their order.
using Record = std::vector<std::pair<std::string, std::string>>;

std::string ToJsonText(const Record& record);
Record SystemInformation();

class TcpClient final : public Component {
  ZAMBRO_TYPE(TcpClient, Component)

 public:
  static constexpr uint16_t port = 37406;
  // Where a client dials when gh/GMTool.json names no server, by default the address that the build was
  // given; and the port at which it dials any address. Test runs change them before the start, so that they
  // never reach a developer's link server, nor each other. An address that is no numeric IPv4 one leaves the
  // link off.
  static std::string defaultIP;
  static inline uint16_t serverPort = port;

  static inline Ref<TcpClient> instance;

  // Makes the first client, which tries the configured address once and is silent about a failure.
  static void Load(Ref<SceneObject> obj);
  // Tries every five seconds until it succeeds; the first time at once when there was no client.
  static void ReconnectServer(const std::string& ip);
  static void DisconnectServer();

  // These are safe on any thread, and drop what they are given while there is no connection. A record beyond
  // the frames' limits throws.
  static bool Connected();
  static void fprintf(LOG_TYPE t, std::string_view msg, FormatArgs args = {});
  static void SendText(std::string_view t, std::string_view affix = {}, int32_t affix_index = 0,
                       int32_t affix_size = -1);
  static void SendRaw(std::string_view data);
  // For the logs, whose callers expect no failure: a line that is too long is dropped.
  static void ForwardLine(LOG_TYPE t, std::string_view line);

  static void SendSystemInfo();

  // The file "gh/GMTool.json". An empty value counts as missing, and saving none removes the key.
  static std::optional<std::string> LoadConfig(const std::string& name);
  static void SaveConfig(const std::string& name, const std::optional<std::string>& value);
  static std::optional<std::string> LoadIP() { return LoadConfig("server_ip"); }
  static void SaveIP(const std::optional<std::string>& ip) { SaveConfig("server_ip", ip); }
  // Falls back on `defaultIP`.
  static std::string LoadConfigIP();

  const std::string& ServerIP() const { return mServerIP; }
  bool IsConnecting() const { return m_connection != nullptr; }
  bool TcpConnected() const { return m_tcpstream && m_tcpstream->Connected(); }

  // Does nothing unless the address is a numeric IPv4 one.
  void ConnectServer();
  void CloseConnection();
  void Reconnect(const std::string& ip);

 private:
  void OnFrame() override;
  void OnDestroy() override { CloseConnection(); }

  static TcpClient& Add(SceneObject& obj, const std::string& ip, bool isFirst);
  void Tick();
  void OnConnect(std::error_code failure);
  void OpenStream();
  void DoReconnect(const std::string& ip);
  Routine ConnectLater();

  std::string mServerIP;
  bool m_ByConnectFirst = true;
  std::unique_ptr<net::TcpSocket> m_connection;
  // The end of the connect that is under way, from the socket's thread.
  std::future<std::error_code> m_asyncConnected;
  std::shared_ptr<CSharpTcpStream> m_tcpstream;
  std::optional<LogListener> mLogListener;
};

}  // namespace GM_TOOL

class LuaToGMConfig {
 public:
  // Adds its functions to the main script module's open scope.
  static void RegisterFunctions();
};

}  // namespace zambro
