// The commands that a GM tool may give. They read and write the player's files, and the link does not know
// who its peer is: nothing hands them what the socket receives, and nothing may until the peer is
// authenticated.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text/strings.h"
#include "services/gm_link/tcp_client.h"

namespace zambro::GM_TOOL {

struct EventInfo {
  StringMap<std::string> data;
  std::string m_byData;

  std::optional<std::string> operator[](std::string_view member) const;
};

class GMTcpEvents {
 public:
  // Runs the handler that the member "event" names. Failures are logged.
  static void Execute(const EventInfo& info);

  template <class... Args>
  static void Log(LOG_TYPE t, std::string_view msg, const Args&... args) {
    TcpClient::fprintf(t, msg, MakeFormatArgs(args...));
  }
  static void Send(const Record& map, std::string_view affix = {}) {
    TcpClient::SendText(ToJsonText(map), affix);
  }

 private:
  static void GM_handle_get_static_property(const EventInfo& info);
  static void GM_handle_data_file(const EventInfo& info);
  static void GM_handle_reload_mb(const EventInfo& info);
  static void GM_handle_perf_update(const EventInfo& /*info*/) {}
};

}  // namespace zambro::GM_TOOL
