/*
 * Sends a log line to one of two places: the engine's log when `EnableLog` is set, otherwise the
 * registered listeners. `Write` picks the place first and formats only when the line has somewhere
 * to go. Listeners sit in a map under growing ids, guarded by one recursive lock, and `Publish`
 * calls them in the order they were added.
 */
#include "core/logging/log.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "platform/base/log.h"
#include "platform/device/files.h"

namespace zambro {
namespace {

using GM_TOOL::LOG_TYPE;

struct Listeners {
  std::recursive_mutex mLock;  // A listener may log.
  std::map<uint64_t, std::shared_ptr<LogListener::Handler>> mById;
  uint64_t mLastId = 0;
};

// Never destroyed: destructors of other statics may still log.
Listeners& GetListeners() {
  static auto* listeners = new Listeners;
  return *listeners;
}

bool AnybodyListens() {
  const std::scoped_lock lock(GetListeners().mLock);
  return !GetListeners().mById.empty();
}

Severity SeverityOf(LOG_TYPE type) {
  if (type == LOG_TYPE::Error || type == LOG_TYPE::VerboseError) return Severity::Error;
  if (type == LOG_TYPE::Warning || type == LOG_TYPE::VerboseWarning) return Severity::Warning;
  return Severity::Info;
}

}  // namespace

void FWDebugUtil::Exception(const std::exception& e, std::string_view context) {
  if (const auto* file = dynamic_cast<const FileError*>(&e); file != nullptr && file->IsRepeat()) return;
  if (context.empty()) {
    LogError(DescribeException(e));
  } else {
    LogError("{0}\n{1}", context, e);
  }
}

void FWDebugUtil::Write(LOG_TYPE type, std::string_view msg, FormatArgs args) {
  // Read once, as another thread may flip the flag: the early return and the choice of target must
  // agree.
  const bool toEngine = EnableLog;
  if (!toEngine && !AnybodyListens()) return;
  // Declared out here because `msg` may point into it until the line is handed over.
  std::string formatted;
  if (!args.empty()) {
    formatted = FWStringBuilder::FormatStringThreadList(msg, args);
    msg = formatted;
  }
  if (toEngine) {
    engine_log::Write(SeverityOf(type), msg);
  } else {
    LogListener::Publish(type, msg);
  }
}

LogListener::LogListener(Handler handler) {
  Listeners& listeners = GetListeners();
  const std::scoped_lock lock(listeners.mLock);
  // Ids are not reused, so a listener added while a line is being published sorts last and still
  // hears that line.
  mId = ++listeners.mLastId;
  listeners.mById[mId] = std::make_shared<Handler>(std::move(handler));
}

LogListener::~LogListener() {
  const std::scoped_lock lock(GetListeners().mLock);
  GetListeners().mById.erase(mId);
}

void LogListener::Publish(LOG_TYPE type, std::string_view text) {
  Listeners& listeners = GetListeners();
  const std::scoped_lock lock(listeners.mLock);
  // A listener may add or remove listeners, itself included, so each step looks the next one up afresh.
  for (auto next = listeners.mById.begin(); next != listeners.mById.end();) {
    // The copied pointer keeps the handler alive even if it destroys its own listener. With ids 1,
    // 2 and 4, if 2 removes itself, the search above 2 still finds 4.
    const auto [id, handler] = *next;
    (*handler)(type, text);
    next = listeners.mById.upper_bound(id);
  }
}

}  // namespace zambro
