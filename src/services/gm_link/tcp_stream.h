// The GM link's stream of frames over a connected socket. Safe on any thread. It never logs, so the log may
// call it. Once closed it stays so.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <queue>
#include <string>
#include <string_view>

#include "platform/net/tcp_socket.h"
#include "services/gm_link/frames.h"

namespace zambro::GM_TOOL {

class CSharpTcpStream {
 public:
  explicit CSharpTcpStream(std::unique_ptr<net::TcpSocket> socket);
  ~CSharpTcpStream();

  // Begins receiving.
  void Start();
  bool Connected() const;
  // Takes the oldest message, if any, as `TopMsg`. False once the stream is closed.
  bool Peek();
  const std::optional<TcpMessage>& TopMsg() const { return mTopMsg; }

  // A negative size stands for all from the index on. Throws for a range outside `affix`, and for a frame
  // beyond the limits.
  void SendText(std::string_view t, std::string_view affix = {}, int32_t affix_index = 0,
                int32_t affix_size = -1);
  void SendRaw(std::string data);
  // Drops the messages that were not taken.
  void Close();

 private:
  void OnReceived(size_t count);

  mutable std::recursive_mutex mLock;
  bool mIsOpen = true;
  FrameReader mReader;
  std::queue<TcpMessage> m_msgqueue;
  std::optional<TcpMessage> mTopMsg;
  // Last, so that its completions have ended before the rest is destroyed.
  std::unique_ptr<net::TcpSocket> m_socket;
};

}  // namespace zambro::GM_TOOL
