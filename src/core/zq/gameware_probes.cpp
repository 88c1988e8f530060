#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <future>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include "core/logging/log.h"
#include "core/zq/gameware.h"
#include "platform/device/random.h"
#include "platform/net/datagram_socket.h"
#include "platform/text/strings.h"

namespace zambro {
namespace {

using Clock = std::chrono::steady_clock;
using net::DatagramSocket;
using std::chrono::milliseconds;

constexpr milliseconds kLookUpLimit{4000};
constexpr int kProbeCount = 5;
constexpr int32_t kNoAnswer = -1;

constexpr uint8_t kEchoRequest = 8;
constexpr uint8_t kEchoRequestOfIPv6 = 128;
constexpr uint16_t kEchoIdentifier = 45;
constexpr int32_t kIcmpHeaderSize = 8;
constexpr int32_t kEchoDataSize = 24;
constexpr int32_t kEchoSize = kIcmpHeaderSize + kEchoDataSize;

enum PingFailure : int32_t {
  kUnknownHost = -1,
  kBadPacket = -2,
  kBadSummedPacket = -3,
  kNotSent = -4,
  kNotReceived = -5,
  kSilence = -6
};

int32_t MillisecondsSince(Clock::time_point start) {
  return static_cast<int32_t>(std::chrono::floor<milliseconds>(Clock::now() - start).count());
}

std::optional<int32_t> TimeAnswer(const DatagramSocket& socket, Clock::time_point start, int32_t limit) {
  return socket.Receive(start + milliseconds(limit)) ? std::optional(MillisecondsSince(start)) : std::nullopt;
}

std::string FirstIPv4(const std::vector<std::string>& addresses) {
  const auto found = std::ranges::find_if_not(addresses, net::IsIPv6);
  return found != addresses.end() ? *found : "";
}

}  // namespace

int32_t zq_gameware::MyPingByUDP(std::string_view target, int32_t limit) {
  const size_t colon = target.find(':');
  const bool hasPort = colon != std::string_view::npos;
  const std::optional<int32_t> port = hasPort ? text::ParseInt(target.substr(colon + 1)) : 0;
  if (!port) throw FormatError("the port is no number: " + std::string(target));

  const std::optional<std::string> address =
      GetAddressFromHost(hasPort ? std::string(target.substr(0, colon)) : "");
  if (!address) return kNoAnswer;
  try {
    if (!std::in_range<uint16_t>(*port))
      throw std::out_of_range("there is no such port: " + std::string(target));
    const DatagramSocket socket(DatagramSocket::Kind::Udp, *address, static_cast<uint16_t>(*port));
    const Clock::time_point start = Clock::now();
    try {
      for (int i = 0; i < kProbeCount; ++i) socket.Send("req");
    } catch (const std::system_error& error) {
      FWDebugUtil::Exception(error);  // One that was sent before may still be answered.
    }
    return TimeAnswer(socket, start, limit).value_or(kNoAnswer);
  } catch (const std::exception& error) {
    FWDebugUtil::Exception(error);
    return kNoAnswer;
  }
}

std::optional<std::string> zq_gameware::GetAddressFromHost(const std::string& host) {
  const Clock::time_point start = Clock::now();
  // A look-up cannot be cancelled. One that comes too late finds that nobody waits for it any more.
  std::packaged_task<std::vector<std::string>()> lookUp([host] { return net::LookUpHost(host); });
  std::future<std::vector<std::string>> answer = lookUp.get_future();
  std::thread worker(std::move(lookUp));

  std::optional<std::string> address;
  if (answer.wait_for(kLookUpLimit) == std::future_status::ready) {
    worker.join();
    const std::vector<std::string> addresses = answer.get();
    if (!addresses.empty()) address = addresses[rng::Range(0, static_cast<int32_t>(addresses.size()))];
  } else {
    worker.detach();
  }
  FWDebugUtil::Log("dns rst diff: {0},{1}", MillisecondsSince(start), address);
  return address;
}

std::string zq_gameware::gethostip(const std::string& host) {
  return net::IsIPv6(host) ? host : FirstIPv4(net::LookUpHost(host));
}

int32_t zq_gameware::Ping(const std::string& address, int32_t limit) {
  const std::vector<std::string> addresses = net::LookUpHost(address);
  if (addresses.empty()) return kNoAnswer;
  const IcmpPacket packet{.Type = net::IsIPv6(addresses.front()) ? kEchoRequestOfIPv6 : kEchoRequest,
                          .Data = "iep"};
  const auto dataSize = static_cast<int32_t>(packet.Data.size());
  std::string bytes;
  Serialize(packet, bytes, kIcmpHeaderSize + dataSize, dataSize);
  try {
    const DatagramSocket socket(DatagramSocket::Kind::Echo, addresses.front());
    socket.ForbidFragments();
    const Clock::time_point start = Clock::now();
    socket.Send(bytes);
    return TimeAnswer(socket, start, limit).value_or(kNoAnswer);
  } catch (const std::system_error&) {
    return kNoAnswer;
  }
}

int32_t zq_gameware::MyPing(const std::string& host, int32_t limit) {
  const std::string address = FirstIPv4(net::LookUpHost(host));
  if (address.empty()) return kUnknownHost;
  const DatagramSocket socket(DatagramSocket::Kind::RawIcmp, address);

  IcmpPacket packet{
      .Type = kEchoRequest, .Identifier = kEchoIdentifier, .Data = std::string(kEchoDataSize, '#')};
  std::string bytes;
  if (Serialize(packet, bytes, kEchoSize, kEchoDataSize) != kEchoSize) return kBadPacket;
  std::array<uint16_t, kEchoSize / 2> words{};
  std::memcpy(words.data(), bytes.data(), kEchoSize);
  packet.CheckSum = checksum(words, words.size());
  if (Serialize(packet, bytes, kEchoSize, kEchoDataSize) != kEchoSize) return kBadSummedPacket;

  PingFailure failure = kNotSent;
  try {
    const Clock::time_point start = Clock::now();
    socket.Send(bytes);
    failure = kNotReceived;
    return TimeAnswer(socket, start, limit).value_or(kSilence);
  } catch (const std::system_error&) {
    return failure;
  }
}

int32_t zq_gameware::Serialize(const IcmpPacket& packet, std::string& buffer, int32_t packetSize,
                               int32_t dataSize) {
  buffer = {static_cast<char>(packet.Type), static_cast<char>(packet.SubCode)};
  for (const uint16_t word : {packet.CheckSum, packet.Identifier, packet.SequenceNumber}) {
    buffer += {static_cast<char>(word), static_cast<char>(word >> 8)};
  }
  buffer.append(packet.Data, 0, std::max(dataSize, 0));
  return std::ssize(buffer) == packetSize ? packetSize : -1;
}

uint16_t zq_gameware::checksum(std::span<const uint16_t> words, int32_t count) {
  uint32_t sum = 0;
  for (const uint16_t word : words.first(std::clamp<ptrdiff_t>(count, 0, std::ssize(words)))) sum += word;
  sum = (sum >> 16) + (sum & 0xFFFF);
  return static_cast<uint16_t>(~(sum + (sum >> 16)));
}

std::string zq_gameware::IPToStr(uint32_t address) {
  return Format("{0}.{1}.{2}.{3}", address & 0xFF, address >> 8 & 0xFF, address >> 16 & 0xFF, address >> 24);
}

}  // namespace zambro
