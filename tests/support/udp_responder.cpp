/*
 * Sends the first byte of each datagram back from a background thread, through a second socket, so
 * the answer's port differs from the one asked.
 */
#include "support/udp_responder.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zambro::test {
namespace {

constexpr int kPollMilliseconds = 10;

int Bind(const std::string& address) {
  const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  // The port stays zero, so the system picks a free one.
  const sockaddr_in local{.sin_family = AF_INET, .sin_addr = {inet_addr(address.c_str())}};
  if (bind(descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
    throw std::runtime_error("cannot bind to " + address);
  }
  return descriptor;
}

}  // namespace

UdpResponder::UdpResponder(const std::string& answeringAddress)
    : mListener(Bind("127.0.0.1")), mAnswerer(Bind(answeringAddress)) {
  sockaddr_in local{};
  socklen_t size = sizeof local;
  getsockname(mListener, reinterpret_cast<sockaddr*>(&local), &size);
  mTarget = "127.0.0.1:" + std::to_string(ntohs(local.sin_port));
  // Started last, since Serve reads both descriptors.
  mThread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

UdpResponder::~UdpResponder() {
  // Assigning an empty jthread asks the old one to stop and joins it, so no socket is closed while
  // Serve still uses it.
  mThread = {};
  close(mListener);
  close(mAnswerer);
}

void UdpResponder::Serve(const std::stop_token& stop) const {
  while (!stop.stop_requested()) {
    pollfd waiting{.fd = mListener, .events = POLLIN};
    // The timeout bounds the destructor's wait: an idle loop looks at the stop token about every
    // 10 ms.
    if (poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
    char byte = 0;
    sockaddr_in sender{};
    socklen_t size = sizeof sender;
    recvfrom(mListener, &byte, 1, 0, reinterpret_cast<sockaddr*>(&sender), &size);
    sendto(mAnswerer, &byte, 1, 0, reinterpret_cast<sockaddr*>(&sender), size);
  }
}

}  // namespace zambro::test
