// zambro-listen: stands in for a developer's link server, so that a test run can show it passes beside one.
// It listens at an address and port, 127.0.0.1 and the link's own port by default, takes every connection and
// reads what comes until it is ended. A port that another holds already serves as well: it says so and ends.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>

namespace {

using asio::ip::tcp;

constexpr uint16_t kLinkPort = 37406;
constexpr size_t kChunkBytes = 4096;

// Reads and drops until the peer hangs up.
void Drain(const std::shared_ptr<tcp::socket>& peer) {
  auto chunk = std::make_shared<std::array<char, kChunkBytes>>();
  peer->async_read_some(asio::buffer(*chunk), [peer, chunk](std::error_code failure, size_t) {
    if (!failure) Drain(peer);
  });
}

void Accept(tcp::acceptor& acceptor) {
  acceptor.async_accept([&acceptor](std::error_code failure, tcp::socket peer) {
    if (!failure) Drain(std::make_shared<tcp::socket>(std::move(peer)));
    Accept(acceptor);
  });
}

}  // namespace

int main(int argc, char** argv) try {
  const std::string address = argc > 1 ? argv[1] : "127.0.0.1";
  const auto port = static_cast<uint16_t>(argc > 2 ? std::stoi(argv[2]) : kLinkPort);
  const tcp::endpoint where(asio::ip::make_address(address), port);

  asio::io_context context;
  tcp::acceptor acceptor(context, where.protocol());
  acceptor.set_option(tcp::acceptor::reuse_address(true));
  std::error_code failure;
  acceptor.bind(where, failure);
  if (failure == asio::error::address_in_use) {
    std::cout << address << ':' << port << " is taken already" << std::endl;
    return EXIT_SUCCESS;
  }
  if (failure) throw std::system_error(failure, "binding " + address);
  acceptor.listen();
  std::cout << "listening at " << address << ':' << port << std::endl;
  Accept(acceptor);
  context.run();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "zambro-listen: " << error.what() << '\n';
  return EXIT_FAILURE;
}
