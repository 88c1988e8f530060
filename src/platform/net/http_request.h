// One HTTP or HTTPS request. It never blocks: the transfer advances only in Poll. Certificates are verified,
// and redirects followed. Use it from one thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zambro::net {

struct HttpResponse {
  int status = 0;
  std::string body;
};

// The head of the response that the body belongs to, once redirects have been followed.
struct HttpHead {
  int status = 0;
  std::string reason;                 // The words after the status code.
  std::optional<int64_t> rangeStart;  // Where the bytes of a partial response begin.
  std::optional<int64_t> contentLength;
};

class HttpRequest {
 public:
  // A response of any status is Finished; Error is a transfer that broke.
  enum class State { Unsent, Running, Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

  struct Options {
    std::string url;
    std::optional<std::string> post;              // Without a body it is a GET.
    std::chrono::milliseconds connectTimeout{0};  // 0 leaves it to the system.
    std::chrono::milliseconds timeout{0};         // Of the whole transfer; 0 is none.
    std::optional<int64_t> rangeStart;            // Asks for the bytes from there on.
    // Takes the body piece by piece, in place of the response. What it throws is the transfer's failure.
    std::function<void(int status, std::string_view piece)> onBody;
    // Hears the head before any of the body. What it throws is the transfer's failure.
    std::function<void(const HttpHead& head)> onHead;
  };

  explicit HttpRequest(Options options);
  ~HttpRequest();

  // Starts it, or starts it over.
  void Send();
  void Poll();
  // Blocks until the transfer has something to do, or for at most that long.
  void Wait(std::chrono::milliseconds limit);
  // Ends the transfer and frees the response.
  void Dispose();

  State GetState() const { return mState; }
  bool IsDone() const { return mState != State::Unsent && mState != State::Running; }
  // Only while it is Finished.
  const std::optional<HttpResponse>& Response() const { return mResponse; }
  // Empty unless it broke or timed out.
  const std::string& Failure() const { return mFailure; }

  // For its owner's use.
  int tag = 0;

 private:
  class Transfer;

  Options mOptions;
  State mState = State::Unsent;
  std::unique_ptr<Transfer> mTransfer;
  std::optional<HttpResponse> mResponse;
  std::string mFailure;
};

}  // namespace zambro::net
