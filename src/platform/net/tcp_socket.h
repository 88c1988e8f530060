// A TCP client socket with a thread of its own, on which its completions run. Every call returns at once, and
// is safe on any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <system_error>

namespace zambro::net {

// Whether the whole text is a numeric address.
bool IsIPv4Address(const std::string& text);
bool IsIPAddress(const std::string& text);

class TcpSocket {
 public:
  TcpSocket();
  // Closes it and waits for a completion that is running, so no completion may destroy its own socket.
  ~TcpSocket();

  // Throws for an address that is not numeric.
  void Connect(const std::string& address, uint16_t port, std::function<void(std::error_code)> onDone);
  // The count is 0 once the connection has ended, for whatever reason. `buffer` must last until then.
  void Receive(std::span<char> buffer, std::function<void(size_t count)> onDone);
  // The bytes go out whole, after all that were given before. When the peer has fallen far behind they are
  // dropped, whole too. A failure shows only on the receiving side.
  void Send(std::string bytes);
  void Close();

 private:
  class Worker;

  std::unique_ptr<Worker> mWorker;
};

}  // namespace zambro::net
