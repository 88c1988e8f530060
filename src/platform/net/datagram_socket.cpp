/*
 * Turns host names into numeric addresses and exchanges datagrams with one peer, whose address is
 * kept as text. Send parses that text again on each call, and Receive compares it with the text of
 * each sender. Check turns a failed system call into std::system_error, while a failed look-up in
 * LookUpHost is just an empty list.
 */
#include "platform/net/datagram_socket.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <system_error>
#include <utility>

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zambro::net {
namespace {

constexpr size_t kLongestDatagramRead = 256;

using AddressList = std::unique_ptr<addrinfo, void (*)(addrinfo*)>;

// The socket type in the hints keeps an address from coming back once per type. A failed look-up
// gives a null list, which unique_ptr never passes to freeaddrinfo.
AddressList Resolve(const std::string& host, uint16_t port, int flags) {
  const addrinfo hints{.ai_flags = flags | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_DGRAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) found = nullptr;
  return {found, freeaddrinfo};
}

std::string TextOf(const sockaddr* address, socklen_t size) {
  std::array<char, NI_MAXHOST> text{};
  getnameinfo(address, size, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST);
  return text.data();
}

// Reads errno, so it has to wrap the system call directly, with nothing in between that could
// change errno.
template <class Result>
Result Check(Result result, const char* operation) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), operation);
  return result;
}

int Open(DatagramSocket::Kind kind, bool isIPv6) {
  const int type = kind == DatagramSocket::Kind::RawIcmp ? SOCK_RAW : SOCK_DGRAM;
  const int icmp = isIPv6 ? int{IPPROTO_ICMPV6} : int{IPPROTO_ICMP};
  const int protocol = kind == DatagramSocket::Kind::Udp ? int{IPPROTO_UDP} : icmp;
  return Check(socket(isIPv6 ? AF_INET6 : AF_INET, type | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol), "socket");
}

}  // namespace

std::vector<std::string> LookUpHost(const std::string& host) {
  std::vector<std::string> addresses;
  const AddressList found = Resolve(host, 0, 0);
  for (const addrinfo* entry = found.get(); entry != nullptr; entry = entry->ai_next) {
    addresses.push_back(TextOf(entry->ai_addr, entry->ai_addrlen));
  }
  return addresses;
}

// The descriptor is opened from mAddress, not from the parameter, which has been moved away by
// then; mAddress must therefore stay declared before mDescriptor.
DatagramSocket::DatagramSocket(Kind kind, std::string address, uint16_t port)
    : mAddress(std::move(address)), mPort(port), mDescriptor(Open(kind, IsIPv6(mAddress))) {}

DatagramSocket::~DatagramSocket() { close(mDescriptor); }

void DatagramSocket::ForbidFragments() const {
  const int discovery = IP_PMTUDISC_DO;
  const auto [level, option] =
      IsIPv6(mAddress) ? std::pair(IPPROTO_IPV6, IPV6_MTU_DISCOVER) : std::pair(IPPROTO_IP, IP_MTU_DISCOVER);
  Check(setsockopt(mDescriptor, level, option, &discovery, sizeof discovery), "setsockopt");
}

void DatagramSocket::Send(std::string_view bytes) const {
  const AddressList target = Resolve(mAddress, mPort, AI_NUMERICHOST);
  if (!target) throw std::system_error(std::make_error_code(std::errc::invalid_argument), mAddress);
  Check(sendto(mDescriptor, bytes.data(), bytes.size(), 0, target->ai_addr, target->ai_addrlen), "send");
}

std::optional<std::string> DatagramSocket::Receive(std::chrono::steady_clock::time_point deadline) const {
  using std::chrono::milliseconds;
  do {
    // Rounded up, since 0.4 ms cut to 0 would make poll return at once and the loop spin. A
    // deadline already past gives 0, which still picks up a datagram that is waiting.
    const auto left = std::chrono::ceil<milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd waiting{.fd = mDescriptor, .events = POLLIN};
    if (poll(&waiting, 1, static_cast<int>(std::max(left, milliseconds(0)).count())) <= 0) continue;

    std::array<char, kLongestDatagramRead> bytes{};
    sockaddr_storage storage{};
    auto* sender = reinterpret_cast<sockaddr*>(&storage);
    socklen_t senderSize = sizeof storage;
    const ssize_t size = recvfrom(mDescriptor, bytes.data(), bytes.size(), 0, sender, &senderSize);
    // poll can report a datagram that is gone by the time it is read; the non-blocking socket then
    // gives EAGAIN instead of hanging.
    if (size < 0 && errno == EAGAIN) continue;
    Check(size, "receive");
    if (TextOf(sender, senderSize) == mAddress) return std::string(bytes.data(), size);
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

}  // namespace zambro::net
