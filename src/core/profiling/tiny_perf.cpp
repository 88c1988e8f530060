/*
 * Notes the time at construction and logs the elapsed time on `Dispose` or destruction, whichever
 * comes first.
 */
#include "core/profiling/tiny_perf.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "platform/base/log.h"
#include "platform/text/unicode.h"

namespace zambro {
namespace {

constexpr size_t kLongestLine = 256;
constexpr std::string_view kLineStart = "Perf [";

}  // namespace

TinyPerf::TinyPerf(std::string_view prefix, std::string_view name, bool enable) {
  if (!enable) return;
  m_name.emplace(prefix).append(name);
  m_tick = GetTick();
}

TinyPerf::~TinyPerf() {
  Guarded("TinyPerf", [this] { Dispose(); });
}

void TinyPerf::Dispose() {
  // The name doubles as the running flag: a disabled timer never has one, and a second call finds
  // it gone.
  if (!m_name) return;
  const std::string line =
      Line(*m_name, static_cast<int64_t>(static_cast<double>(GetTick() - m_tick) * cpu_factor));
  m_name.reset();
  FWDebugUtil::Log(line);
}

std::string TinyPerf::Line(std::string_view name, int64_t nanoseconds) {
  const std::string times =
      fmt::format("] : {}ms({}us,{}ns)", nanoseconds / 1'000'000, nanoseconds / 1000, nanoseconds);
  // For 1,500,000 ns, `times` is "] : 1ms(1500us,1500000ns)", 25 characters, which leaves 256 - 6
  // - 25 = 225 for the name.
  const size_t room = kLongestLine - kLineStart.size() - times.size();
  // A name whose bytes fit also fits in UTF-16 units. A longer one is cut by units.
  if (name.size() <= room) return fmt::format("{}{}{}", kLineStart, name, times);
  return fmt::format("{}{}{}", kLineStart, text::Utf16Substring(name, 0, room), times);
}

}  // namespace zambro
