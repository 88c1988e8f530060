/*
 * Serves files from memory over HTTP on the loopback address and can misbehave on request: ignore
 * or misplace ranges, cut a body short, send slowly or refuse. Tests fill it with Put and Refuse.
 * Answer runs on the server's threads, notes the request, picks status and headers and hands the
 * body to a provider that sends it piece by piece. The files, refusals and noted requests are
 * shared between those threads and the test, so mLock guards them.
 */
#include "resources/updater/update_server.h"

#include <chrono>
#include <memory>
#include <string_view>

#include "platform/text/strings.h"

namespace zambro::test {
namespace {

constexpr size_t kSlowPiece = 512;
constexpr std::chrono::milliseconds kSlowPause{10};
constexpr std::string_view kRefusalPage = "<html><body>Not here, and not now.</body></html>";

}  // namespace

UpdateServer::UpdateServer() {
  mServer.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    Answer(request, response);
  });
  // Binding comes first so that the port is known to Url. Listening blocks, so it gets a thread,
  // and the constructor returns only once the server is running.
  mPort = mServer.bind_to_any_port("127.0.0.1");
  mThread = std::jthread([this] { mServer.listen_after_bind(); });
  while (!mServer.is_running()) std::this_thread::yield();
}

// Makes the listening call return; without it the join of mThread would wait forever.
UpdateServer::~UpdateServer() { mServer.stop(); }

std::string UpdateServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(mPort) + path;
}

void UpdateServer::Put(const std::string& path, std::string bytes) {
  const std::lock_guard guard(mLock);
  // Answer looks at refusals first, so an old one would hide the new file. Refuse, in contrast,
  // keeps the file's bytes.
  mRefusals.erase(path);
  mFiles[path] = std::move(bytes);
}

void UpdateServer::Refuse(const std::string& path, int status) {
  const std::lock_guard guard(mLock);
  mRefusals[path] = status;
}

std::vector<std::string> UpdateServer::TakeRequests() {
  const std::lock_guard guard(mLock);
  // Empties the list as well, so a second call shows only what came in since the first.
  return std::exchange(mRequests, {});
}

void UpdateServer::Answer(const httplib::Request& request, httplib::Response& response) {
  // The server would cut the body to the range by itself; this one decides for itself.
  const_cast<httplib::Request&>(request).ranges.clear();
  const std::string range = request.get_header_value("Range");
  std::string bytes;
  {
    const std::lock_guard guard(mLock);
    // Noted before the outcome is known, so refused requests are listed too, in the form "/file
    // bytes=0-".
    mRequests.push_back(request.path + (range.empty() ? "" : " " + range));
    const auto refusal = mRefusals.find(request.path);
    if (refusal == mRefusals.end() && !mFiles.contains(request.path)) {
      response.status = 404;
      return;
    }
    if (refusal != mRefusals.end()) {
      response.status = refusal->second;
      bytes = kRefusalPage;
    } else {
      response.status = 200;
      bytes = mFiles[request.path];
    }
  }

  if (response.status == 200 && text::StartsWithIgnoreCase(range, "bytes=") && !ignoreRanges) {
    const auto start =
        static_cast<size_t>(text::ParseInt64(range.substr(6, range.find('-') - 6)).value_or(0));
    // A start equal to the size is already past the last byte.
    if (start >= bytes.size()) {
      response.status = 416;
      response.set_header("Content-Range", "bytes */" + std::to_string(bytes.size()));
      return;
    }
    response.status = 206;
    // Misplacing changes the header alone; the body still begins at the start asked for.
    response.set_header("Content-Range", "bytes " + std::to_string(misplaceRanges ? 0 : start) + "-" +
                                             std::to_string(bytes.size() - 1) + "/" +
                                             std::to_string(bytes.size()));
    bytes.erase(0, start);
  }
  // Taking the value resets it, so one answer is cut and the next is whole. The cut counts from
  // the start of the body sent, not of the file.
  const int64_t cut = cutAfter.exchange(-1);
  const bool slow = isSlow;
  // The provider runs after this method has returned, so it shares ownership of the bytes.
  auto body = std::make_shared<std::string>(std::move(bytes));
  response.set_content_provider(body->size(), "application/octet-stream",
                                [body, cut, slow](size_t offset, size_t length, httplib::DataSink& sink) {
                                  // Returning false breaks off the answer. With a cut of 30,000
                                  // the pieces stop at that offset and the next call ends here,
                                  // although the full length was announced.
                                  if (cut >= 0 && offset >= static_cast<size_t>(cut)) return false;
                                  size_t end =
                                      offset + (slow ? std::min<size_t>(length, kSlowPiece) : length);
                                  if (cut >= 0) end = std::min(end, static_cast<size_t>(cut));
                                  if (slow) std::this_thread::sleep_for(kSlowPause);
                                  sink.write(body->data() + offset, end - offset);
                                  return true;
                                });
}

}  // namespace zambro::test
