#include "resources/updater/download.h"

#include <array>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "platform/base/log.h"
#include "platform/net/http_request.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace zambro {
namespace {

using net::HttpHead;
using net::HttpRequest;

constexpr std::chrono::milliseconds kCancelLatency{50};
constexpr int kPartialContent = 206;
constexpr int kRangeNotSatisfiable = 416;
constexpr int kSuccessClass = 2;

// Thrown into the transfer to end it.
class Stopped : public std::runtime_error {
 public:
  Stopped() : std::runtime_error("the download was stopped") {}
};

bool IsHttpAddress(std::string_view address) {
  return text::StartsWithIgnoreCase(address, "http://") || text::StartsWithIgnoreCase(address, "https://");
}

// What one transfer shares with the callbacks of its request, all on its own thread.
struct Transfer {
  std::string address;
  std::string path;
  int64_t length = 0;  // Of the part already on the disk.
  std::shared_ptr<HttpTask> task;
  std::shared_ptr<StreamCopyHelper> copy;
  std::shared_ptr<CurrentTask> current;

  std::optional<HttpHead> head;  // Of the answer itself, once redirects are behind.
  bool isCopying = false;
  bool wasStopped = false;

  // Appends only to the bytes that a partial answer continues. A server that ignores the range answers 200
  // with the whole file, which starts the file again: appended, it would follow a copy of its own start.
  void OnHead(const HttpHead& answer) {
    head = answer;
    if (answer.status / 100 != kSuccessClass) return;
    int64_t start = 0;
    auto mode = files::File::Mode::Create;
    if (answer.status == kPartialContent) {
      if (answer.rangeStart != length) {
        throw std::runtime_error(Format("the server sent the bytes from {0} on, but the file has {1}",
                                        answer.rangeStart.value_or(-1), length));
      }
      start = length;
      mode = files::File::Mode::Append;
    }
    copy->StartCopy(files::File(path, mode), start, *current);
    isCopying = true;
  }

  void OnBody(const std::stop_token& stop, std::string_view piece) {
    if (!isCopying) return;  // The page of an error.
    if (stop.stop_requested() || !copy->Write(piece)) {
      wasStopped = true;
      throw Stopped();
    }
  }

  void Run(const std::stop_token& stop) {
    HttpRequest request({.url = address,
                         .rangeStart = length,
                         .onBody = [this, &stop](int, std::string_view piece) { OnBody(stop, piece); },
                         .onHead = [this](const HttpHead& answer) { OnHead(answer); }});
    request.Send();
    for (request.Poll(); !request.IsDone(); request.Poll()) {
      if (stop.stop_requested()) return;
      request.Wait(kCancelLatency);
    }
    if (stop.stop_requested() || wasStopped) return;
    const bool isWhole = request.GetState() == HttpRequest::State::Finished;
    if (isCopying) {
      // A body that ended before its length, and a write that failed, are both a failed read.
      if (!isWhole) engine_log::Error(Format("[StreamCopy]got error, {0}", request.Failure()));
      copy->EndCopy(isWhole);
    } else if (!head || head->status / 100 == kSuccessClass) {
      // No answer, or one whose body could not be taken.
      task->fireError(request.Failure());
    } else if (head->status == kRangeNotSatisfiable) {
      task->finished();
    } else {
      // The status says it all, however much of the page that came with it arrived.
      task->fireError(Format("http error:({0}){1}", HttpStatusName(head->status), head->reason));
    }
  }
};

}  // namespace

std::shared_ptr<StreamCopyHelper> StreamCopyHelper::Create() {
  instance = std::shared_ptr<StreamCopyHelper>(new StreamCopyHelper());
  return instance;
}

StreamCopyHelper::~StreamCopyHelper() { Dispose(); }

void StreamCopyHelper::Dispose() {
  if (mWorker.joinable()) {
    mWorker.request_stop();
    mWorker.join();
  }
  mOutStream.reset();
  Stop();
  if (instance.get() == this) instance.reset();
}

void StreamCopyHelper::Stop() {
  const std::lock_guard guard(Lock());
  mState.isRunning = false;
}

int32_t StreamCopyHelper::countOfFinished() const {
  const std::lock_guard guard(Lock());
  return mCountOfFinished;
}

void StreamCopyHelper::Run(std::jthread worker) {
  // The script starts a download only once the last one has been reported, so this does not wait long.
  if (mWorker.joinable()) mWorker.join();
  mWorker = std::move(worker);
}

void StreamCopyHelper::StartCopy(files::File out, int64_t start, CurrentTask& current) {
  mOutStream = std::move(out);
  const std::lock_guard guard(Lock());
  mCountOfFinished = static_cast<int32_t>(start);
  mState = {.isRunning = true, .hasError = false, .errstr = ""};
  // Running before it is current, so that a poll never finds it idle in between.
  current.SetLocked(shared_from_this());
}

bool StreamCopyHelper::Write(std::string_view piece) {
  if (!IsRunning()) return false;
  mOutStream->Write(piece);
  const std::lock_guard guard(Lock());
  mCountOfFinished += static_cast<int32_t>(piece.size());
  return mState.isRunning;
}

void StreamCopyHelper::EndCopy(bool succeeded) {
  // A file is whole only once its bytes are on the disk, which is where a full one may still refuse them.
  if (succeeded && mOutStream) {
    try {
      mOutStream->Sync();
    } catch (const FileError& error) {
      engine_log::Error(Format("[StreamCopy]got error, {0}", std::string_view(error.what())));
      succeeded = false;
    }
  }
  mOutStream.reset();
  const std::lock_guard guard(Lock());
  mState.isRunning = false;
  mState.hasError = !succeeded;
}

void StreamCopyHelper::Skip() {
  const std::lock_guard guard(Lock());
  mState.isRunning = false;
  mState.hasError = false;
}

void StartDownloadFile(std::string address, std::string path, int64_t expected,
                       std::shared_ptr<CurrentTask> current) {
  const std::shared_ptr<StreamCopyHelper> copy = StreamCopyHelper::instance;
  try {
    if (!copy) throw std::logic_error("no update is running");
    if (expected <= 0) files::Remove(path);  // Without a known size nothing is resumed.
    const int64_t length = files::File(path, files::File::Mode::Append).Size();
    if (expected >= 1 && length >= expected) {
      copy->Skip();
      current->Set(copy);
      return;
    }
    if (!IsHttpAddress(address)) throw std::invalid_argument("not an HTTP address: " + address);

    auto transfer = std::make_shared<Transfer>();
    transfer->address = std::move(address);
    transfer->path = path;
    transfer->length = length;
    transfer->task = std::make_shared<HttpTask>(std::move(path));
    transfer->copy = copy;
    transfer->current = current;
    // Current before it starts, so that no answer can come before it.
    current->Set(transfer->task);
    copy->Run(std::jthread([transfer](const std::stop_token& stop) {
      try {
        transfer->Run(stop);
      } catch (const std::exception& error) {
        transfer->task->fireError(error.what());
      }
    }));
  } catch (const std::exception& error) {
    const std::shared_ptr<AsyncTask> failed =
        copy ? std::shared_ptr<AsyncTask>(copy) : std::make_shared<HttpTask>(path);
    failed->fireError(error.what());
    current->Set(failed);
  }
}

std::string HttpStatusName(int status) {
  static constexpr std::array<std::pair<int, const char*>, 22> kNames = {{
      {300, "Ambiguous"},
      {301, "Moved"},
      {302, "Redirect"},
      {304, "NotModified"},
      {400, "BadRequest"},
      {401, "Unauthorized"},
      {403, "Forbidden"},
      {404, "NotFound"},
      {405, "MethodNotAllowed"},
      {406, "NotAcceptable"},
      {408, "RequestTimeout"},
      {409, "Conflict"},
      {410, "Gone"},
      {411, "LengthRequired"},
      {413, "RequestEntityTooLarge"},
      {414, "RequestUriTooLong"},
      {429, "TooManyRequests"},
      {500, "InternalServerError"},
      {501, "NotImplemented"},
      {502, "BadGateway"},
      {503, "ServiceUnavailable"},
      {504, "GatewayTimeout"},
  }};
  for (const auto& [code, name] : kNames) {
    if (code == status) return name;
  }
  return std::to_string(status);
}

}  // namespace zambro
