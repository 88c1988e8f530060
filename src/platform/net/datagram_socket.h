// Name look-up, and blocking UDP and ICMP sockets for measuring how far away a host is.
// Addresses are their usual text, such as "127.0.0.1" or "::1".
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zambro::net {

// Blocks. Empty when the host has no address. Safe on any thread.
std::vector<std::string> LookUpHost(const std::string& host);
inline bool IsIPv6(std::string_view address) { return address.find(':') != std::string_view::npos; }

// Talks to one address. Every failure throws std::system_error.
class DatagramSocket {
 public:
  // A raw socket needs privileges and sees the IP header too. The system fills in an echo socket's packets.
  enum class Kind { Udp, RawIcmp, Echo };

  DatagramSocket(Kind kind, std::string address, uint16_t port = 0);
  DatagramSocket(const DatagramSocket&) = delete;
  DatagramSocket& operator=(const DatagramSocket&) = delete;
  ~DatagramSocket();

  void ForbidFragments() const;
  void Send(std::string_view bytes) const;
  // The start of the next datagram from that address, whatever its port; nothing once the deadline has
  // passed.
  std::optional<std::string> Receive(std::chrono::steady_clock::time_point deadline) const;

 private:
  std::string mAddress;
  uint16_t mPort;
  int mDescriptor;
};

}  // namespace zambro::net
