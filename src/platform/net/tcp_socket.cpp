/*
 * Gives each socket an asio context and one thread that runs it. The public calls only post
 * actions there, which run in the order posted, so the socket and the backlog need no lock.
 * Completions run on that thread too. Destruction posts a close, which ends the pending
 * operations, and then waits for the thread to run dry.
 */
#include "platform/net/tcp_socket.h"

#include <thread>
#include <utility>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>

#include "platform/device/pending_work.h"

namespace zambro::net {
namespace {

// 64 MiB. The test comes before the new bytes are added, so the backlog can pass this by the size
// of one send.
constexpr size_t kLargestBacklog = size_t{64} << 20;

}  // namespace

bool IsIPAddress(const std::string& text) {
  std::error_code error;
  asio::ip::make_address(text, error);
  return !error && text.find('\0') == std::string::npos;
}

bool IsIPv4Address(const std::string& text) {
  return IsIPAddress(text) && asio::ip::make_address(text).is_v4();
}

// Only its own thread touches the socket and the backlog.
class TcpSocket::Worker {
 public:
  ~Worker() {
    // Without the guard, run() returns once no operation is left. A read still pending on an open
    // socket would block the join, which is why the socket is closed first.
    mKeepsRunning.reset();
    mThread.join();
  }

  template <class Action>
  void Post(Action action) {
    asio::post(mContext, std::move(action));
  }

  void Send(const std::string& bytes) {
    if (!mSocket.is_open() || mBacklog.size() > kLargestBacklog) return;
    // A backlog that is not empty already has a wait under way, whose Flush will take these bytes
    // too. A second wait must not be started.
    const bool isIdle = mBacklog.empty();
    mBacklog += bytes;
    if (isIdle) Flush();
  }

  asio::ip::tcp::socket& Socket() { return mSocket; }

 private:
  // What the system takes at once is on its way even if the socket is closed next.
  void Flush() {
    std::error_code error;
    mSocket.non_blocking(true, error);
    if (!error) mBacklog.erase(0, mSocket.write_some(asio::buffer(mBacklog), error));
    // Closing the socket ends up here as well: the cancelled wait calls Flush, which fails, and
    // the backlog is dropped.
    if (error && error != asio::error::would_block) mBacklog.clear();
    if (mBacklog.empty()) return;
    mSocket.async_wait(asio::socket_base::wait_write,
                       [this](std::error_code /*shows in Flush*/) { Flush(); });
  }

  asio::io_context mContext;
  asio::executor_work_guard<asio::io_context::executor_type> mKeepsRunning{mContext.get_executor()};
  asio::ip::tcp::socket mSocket{mContext};
  std::string mBacklog;
  // Declared last, because the thread starts at once and uses the members above.
  std::thread mThread{[this] { mContext.run(); }};
};

TcpSocket::TcpSocket() : mWorker(std::make_unique<Worker>()) {}

TcpSocket::~TcpSocket() { Close(); }

void TcpSocket::Connect(const std::string& address, uint16_t port,
                        std::function<void(std::error_code)> onDone) {
  // Parsed on the caller's thread, so that the exception reaches the caller.
  const asio::ip::tcp::endpoint server(asio::ip::make_address(address), port);
  auto finish = [onDone = std::move(onDone), work = PendingWork()](std::error_code error) { onDone(error); };
  mWorker->Post([&worker = *mWorker, server, finish = std::move(finish)]() mutable {
    worker.Socket().async_connect(
        server, [&worker, server, finish = std::move(finish)](std::error_code error) {
          // With nobody listening, the system may pick that very port for our end, and connect us to
          // ourselves.
          std::error_code ignored;
          const bool isOwnEnd = !error && worker.Socket().local_endpoint(ignored) == server;
          finish(isOwnEnd ? std::make_error_code(std::errc::connection_refused) : error);
        });
  });
}

void TcpSocket::Receive(std::span<char> buffer, std::function<void(size_t)> onDone) {
  auto finish = [onDone = std::move(onDone)](std::error_code error, size_t count) {
    // A closed connection and any error both become 0. So would an empty buffer, which must
    // therefore not be passed.
    onDone(error ? 0 : count);
  };
  mWorker->Post([&worker = *mWorker, buffer, finish = std::move(finish)]() mutable {
    worker.Socket().async_read_some(asio::buffer(buffer.data(), buffer.size()), std::move(finish));
  });
}

void TcpSocket::Send(std::string bytes) {
  mWorker->Post([&worker = *mWorker, bytes = std::move(bytes)] { worker.Send(bytes); });
}

void TcpSocket::Close() {
  mWorker->Post([&worker = *mWorker] {
    std::error_code ignored;
    worker.Socket().close(ignored);
  });
}

}  // namespace zambro::net
