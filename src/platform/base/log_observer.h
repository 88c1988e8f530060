// A second listener to the engine's log, which comes and goes without disturbing the sink.
#pragma once

#include <functional>
#include <string_view>

namespace zambro::engine_log {

enum class Kind { Error, Assert, Warning, Log, Exception };

// `where` is the callback that an exception escaped from, and otherwise empty.
using Observer = std::function<void(std::string_view text, std::string_view where, Kind kind)>;

// Once this returns, the former observer is not running and will not be called again.
void SetObserver(Observer observer);

}  // namespace zambro::engine_log
