/*
 * Drives one HTTP transfer at a time through libcurl's multi interface. Send builds a Transfer,
 * each Poll advances it, and once it has ended Poll moves the outcome into the request and
 * destroys it. The header and body callbacks run inside Poll, on the caller's thread. What they
 * throw must not cross the C library, so they keep the text in mFailure and make libcurl break
 * off.
 */
#include "platform/net/http_request.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <utility>

#include <curl/curl.h>

#include "platform/device/pending_work.h"
#include "platform/text/strings.h"

namespace zambro::net {
namespace {

constexpr long kMostRedirects = 10;
// Applied to redirects as well, so a server cannot send the request on to another scheme such as
// file.
constexpr const char* kProtocols = "http,https";
constexpr int kRedirectClass = 3;
constexpr int kInformationClass = 1;

std::string_view TrimLineEnd(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

std::optional<int64_t> LeadingNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end != text.data() ? std::optional(value) : std::nullopt;
}

template <class Handle>
Handle* Require(Handle* handle) {
  if (handle == nullptr) throw std::runtime_error("the HTTP client could not be started");
  return handle;
}

}  // namespace

// One attempt.
class HttpRequest::Transfer {
 public:
  explicit Transfer(const Options& options) : mOptions(options) {
    Set(CURLOPT_URL, options.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise the end of a transfer would wait for a name look-up that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
    Set(CURLOPT_ERRORBUFFER, mMessage.data());
    Set(CURLOPT_WRITEFUNCTION, OnBody);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_HEADERFUNCTION, OnHeader);
    Set(CURLOPT_HEADERDATA, this);
    if (options.rangeStart) Set(CURLOPT_RANGE, (std::to_string(*options.rangeStart) + "-").c_str());
    if (options.post) {
      // The explicit size lets the body hold zero bytes. libcurl copies the URL and the range but
      // not this body, which must stay in place until the transfer ends.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.post->size()));
      Set(CURLOPT_POSTFIELDS, options.post->data());
    }
    curl_multi_add_handle(mMulti.get(), mEasy.get());
  }

  // The easy handle has to leave the multi handle before either is freed, and the members are
  // destroyed only after this body.
  ~Transfer() { curl_multi_remove_handle(mMulti.get(), mEasy.get()); }

  State Advance() {
    int count = 0;
    if (const CURLMcode code = curl_multi_perform(mMulti.get(), &count); code != CURLM_OK) {
      mFailure = curl_multi_strerror(code);
      return State::Error;
    }
    const CURLMsg* end = curl_multi_info_read(mMulti.get(), &count);
    // The multi handle holds a single transfer, so the first message can only be the end of that
    // one.
    return end != nullptr ? Conclude(end->data.result) : State::Running;
  }

  int Status() const { return static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE)); }

  void Wait(std::chrono::milliseconds limit) {
    curl_multi_poll(mMulti.get(), nullptr, 0, static_cast<int>(limit.count()), nullptr);
  }

  std::string mBody;
  std::string mFailure;

 private:
  // libcurl takes the value as a variadic argument and reads it by the option's type. An int where
  // it expects a long would be misread, hence 1L and the casts.
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(mEasy.get(), option, value);
  }

  template <class Value>
  Value Info(CURLINFO what) const {
    Value value{};
    curl_easy_getinfo(mEasy.get(), what, &value);
    return value;
  }

  State Conclude(CURLcode result) {
    if (result == CURLE_OK) return State::Finished;
    // A callback's own exception text comes first, as libcurl would only report that writing
    // failed. Next comes its detailed message, then the general text for the code.
    if (mFailure.empty()) mFailure = mMessage.front() != '\0' ? mMessage.data() : curl_easy_strerror(result);
    if (result != CURLE_OPERATION_TIMEDOUT) return State::Error;
    // Bytes of a request that have gone out prove that a connection was made. The size adds up
    // over redirects, so a later host that cannot be reached counts as TimedOut.
    return Info<long>(CURLINFO_REQUEST_SIZE) > 0 ? State::TimedOut : State::ConnectionTimedOut;
  }

  // Each response of a redirected request brings its own head; only the last one is heard.
  static size_t OnHeader(char* bytes, size_t /*one*/, size_t count, void* context) {
    Transfer& self = *static_cast<Transfer*>(context);
    const std::string_view line = TrimLineEnd({bytes, count});
    HttpHead& head = self.mHead;
    if (text::StartsWithIgnoreCase(line, "HTTP/")) {
      // A new status line starts a new response, so nothing from a redirect or an interim response
      // may linger.
      head = {};
      self.mWillRedirect = false;
      const size_t code = line.find(' ');
      if (code != std::string_view::npos) {
        // For "HTTP/1.1 206 Partial Content", code is 8 and the number read is 206; words is 12,
        // which leaves "Partial Content" as the reason.
        head.status = static_cast<int>(LeadingNumber(line.substr(code)).value_or(0));
        const size_t words = line.find(' ', code + 1);
        if (words != std::string_view::npos) head.reason = std::string(line.substr(words + 1));
      }
    } else if (text::StartsWithIgnoreCase(line, "content-range:")) {
      // "bytes 100-199/200"
      std::string_view value = line.substr(line.find(':') + 1);
      const size_t unit = value.find("bytes");
      if (unit != std::string_view::npos) head.rangeStart = LeadingNumber(value.substr(unit + 5));
    } else if (text::StartsWithIgnoreCase(line, "content-length:")) {
      head.contentLength = LeadingNumber(line.substr(line.find(':') + 1));
    } else if (text::StartsWithIgnoreCase(line, "location:")) {
      // Needs both a 3xx status and this header: a 304 without a location is the final response,
      // and so is a 201 with one.
      self.mWillRedirect = head.status / 100 == kRedirectClass;
    } else if (line.empty() && head.status / 100 != kInformationClass && !self.mWillRedirect) {
      try {
        if (self.mOptions.onHead) self.mOptions.onHead(head);
      } catch (const std::exception& error) {
        self.mFailure = error.what();
        // Any count other than the one received makes libcurl end the transfer with an error,
        // which Conclude pairs with the text kept here.
        return 0;
      }
    }
    return count;
  }

  static size_t OnBody(char* bytes, size_t /*one*/, size_t count, void* context) {
    Transfer& self = *static_cast<Transfer*>(context);
    try {
      if (self.mOptions.onBody) {
        self.mOptions.onBody(self.Status(), {bytes, count});
      } else {
        self.mBody.append(bytes, count);
      }
      return count;
    } catch (const std::exception& error) {
      self.mFailure = error.what();
      return CURL_WRITEFUNC_ERROR;
    }
  }

  const Options& mOptions;
  HttpHead mHead;
  bool mWillRedirect = false;
  PendingWork mWork;
  std::array<char, CURL_ERROR_SIZE> mMessage{};
  // The first easy handle also starts the library.
  std::unique_ptr<CURL, void (*)(CURL*)> mEasy{Require(curl_easy_init()), curl_easy_cleanup};
  std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> mMulti{Require(curl_multi_init()), curl_multi_cleanup};
};

HttpRequest::HttpRequest(Options options) : mOptions(std::move(options)) {}

HttpRequest::~HttpRequest() = default;

void HttpRequest::Send() {
  // The old transfer goes first. If building the new one throws, the state stays Aborted.
  Dispose();
  mFailure.clear();
  mTransfer = std::make_unique<Transfer>(mOptions);
  mState = State::Running;
}

void HttpRequest::Poll() {
  if (!mTransfer) return;
  // This may call onHead and onBody. They must not call Send or Dispose on this request, as that
  // would destroy the transfer that is running them.
  mState = mTransfer->Advance();
  if (mState == State::Running) return;
  if (mState == State::Finished) mResponse = {mTransfer->Status(), std::move(mTransfer->mBody)};
  mFailure = std::move(mTransfer->mFailure);
  mTransfer.reset();
}

void HttpRequest::Wait(std::chrono::milliseconds limit) {
  if (mTransfer) mTransfer->Wait(limit);
}

void HttpRequest::Dispose() {
  mTransfer.reset();
  mResponse.reset();
  mState = State::Aborted;
}

}  // namespace zambro::net
