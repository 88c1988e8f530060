/*
 * Builds the table's rows as data and prints them. MakeFigures puts each row together from small
 * factories: Show and Nothing make the text of a column, while Ratio, AtMost and MoreThan make the
 * verdict. The functions they return hold their keys and limits, and look readings up only when
 * PrintFigures calls them. PrintFigures then joins the verdicts into the one result that it
 * returns.
 */
#include "figures.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace zambro::bench {
namespace {

constexpr double kMebibyte = 1024. * 1024.;

struct Figure {
  const char* name;
  // Each turns the readings into the text of its column.
  std::function<std::string(const Readings&)> measured;
  std::function<std::string(const Readings&)> baseline;
  // Only printed. The limit that decides is the number given to the verdict, so the two must be
  // changed together.
  const char* target;
  // The figure that is held against the target, and whether it holds; nullopt when a reading is missing.
  std::function<std::optional<std::pair<std::string, bool>>(const Readings&)> verdict;
};

// An infinite or NaN reading counts as missing, so no verdict compares one.
std::optional<double> Find(const Readings& readings, const std::string& key) {
  const auto found = readings.find(key);
  if (found == readings.end() || !std::isfinite(found->second)) return std::nullopt;
  return found->second;
}

auto Show(std::string key, double scale, const char* format) {
  return [key = std::move(key), scale, format](const Readings& readings) -> std::string {
    const std::optional<double> value = Find(readings, key);
    return value ? fmt::format(fmt::runtime(format), *value * scale) : std::string("-");
  };
}

// Empty rather than "-", so a row that has no baseline by design is not taken for one whose
// reading is missing.
auto Nothing() {
  return [](const Readings&) { return std::string(); };
}

// measured / baseline, at most `limit`.
auto Ratio(std::string measured, std::string baseline, double limit) {
  // Captures by value, because the function outlives these parameters. Readings of 30 and 20 give
  // "1.50x", which holds against 2. A baseline of zero or less gives no verdict instead of a
  // division. The unrounded ratio is compared, so 2.004 prints as "2.00x" and still misses 2.
  return [=](const Readings& readings) -> std::optional<std::pair<std::string, bool>> {
    const std::optional<double> top = Find(readings, measured);
    const std::optional<double> bottom = Find(readings, baseline);
    if (!top || !bottom || *bottom <= 0.) return std::nullopt;
    const double ratio = *top / *bottom;
    return std::pair{fmt::format("{:.2f}x", ratio), ratio <= limit};
  };
}

// The limit is in the reading's own unit, as nothing is scaled here. A limit of 0 holds only while
// the reading is not above zero.
auto AtMost(std::string key, double limit, const char* format) {
  return [=](const Readings& readings) -> std::optional<std::pair<std::string, bool>> {
    const std::optional<double> value = Find(readings, key);
    if (!value) return std::nullopt;
    return std::pair{fmt::format(fmt::runtime(format), *value), *value <= limit};
  };
}

auto MoreThan(std::string measured, std::string baseline, double limit) {
  return [=](const Readings& readings) -> std::optional<std::pair<std::string, bool>> {
    const std::optional<double> top = Find(readings, measured);
    const std::optional<double> bottom = Find(readings, baseline);
    if (!top || !bottom) return std::nullopt;
    const double more = (*top - *bottom) / kMebibyte;
    return std::pair{fmt::format("+{:.1f} MiB", more), more <= limit};
  };
}

// Times are kept in seconds and memory in bytes, and each row scales them for display. The row of
// wall time has a null verdict, so it is shown without being judged. The row of the name index is
// judged by its own reading, names_ratio, which need not equal the quotient of its two columns.
std::vector<Figure> MakeFigures() {
  constexpr double kNano = 1e9;
  constexpr double kMicro = 1e6;
  constexpr double kMilli = 1e3;
  return {
      {"Host function, two numbers", Show("host_call", kNano, "{:.1f} ns"),
       Show("raw_call", kNano, "{:.1f} ns"), "<= 2x", Ratio("host_call", "raw_call", 2.)},
      {"Method on an object handle", Show("handle_method", kNano, "{:.1f} ns"),
       Show("plain_method", kNano, "{:.1f} ns"), "<= 2x", Ratio("handle_method", "plain_method", 2.)},
      {"Frame of a full board, main-thread CPU", Show("board_frame", kMilli, "{:.3f} ms"),
       Show("bare_loop", kMilli, "{:.3f} ms"), "<= 1.5x", Ratio("board_frame", "bare_loop", 1.5)},
      {"Heap allocations, idle board frame", Show("board_allocations", 1., "{:.0f}"), Nothing(), "0",
       AtMost("board_allocations", 0., "{:.0f}")},
      {"Heap allocations, idle lobby frame", Show("lobby_allocations", 1., "{:.0f}"), Nothing(), "0",
       AtMost("lobby_allocations", 0., "{:.0f}")},
      {"Draw calls, full board", Show("board_draw_calls", 1., "{:.0f}"), Nothing(), "<= 25",
       AtMost("board_draw_calls", 25., "{:.0f}")},
      {"Start to a lobby that takes a click, CPU", Show("start_cpu", kMilli, "{:.0f} ms"),
       Show("bare_cpu", kMilli, "{:.0f} ms"), "<= 2x", Ratio("start_cpu", "bare_cpu", 2.)},
      {"  the same, wall time", Show("start_wall", kMilli, "{:.0f} ms"),
       Show("bare_wall", kMilli, "{:.0f} ms"), "", nullptr},
      {"Peak memory in play", Show("play_peak", 1. / kMebibyte, "{:.1f} MiB"),
       Show("bare_peak", 1. / kMebibyte, "{:.1f} MiB"), "<= +64 MiB",
       MoreThan("play_peak", "bare_peak", 64.)},
      {"Table load per row, 100,000 rows", Show("rows_100000", kMicro, "{:.3f} us"),
       Show("rows_10000", kMicro, "{:.3f} us"), "<= 1.3x", Ratio("rows_100000", "rows_10000", 1.3)},
      {"Column store memory, 100,000 rows", Show("store_bytes", 1. / kMebibyte, "{:.1f} MiB"),
       Show("plain_bytes", 1. / kMebibyte, "{:.1f} MiB"), "<= 0.33x",
       Ratio("store_bytes", "plain_bytes", 1. / 3.)},
      {"Name index per name, 35,000 names", Show("names_35000", kNano, "{:.1f} ns"),
       Show("names_3500", kNano, "{:.1f} ns"), "<= 1.5x", AtMost("names_ratio", 1.5, "{:.2f}x")},
  };
}

}  // namespace

bool PrintFigures(const Readings& readings, Rows rows) {
  constexpr const char* kRow = "{:<42} {:>12} {:>12} {:>11} {:>12}  {}\n";
  fmt::print(kRow, "Figure", "Measured", "Baseline", "Target", "Result", "");
  bool isMet = true;
  for (const Figure& figure : MakeFigures()) {
    const std::string measured = figure.measured(readings);
    const std::string baseline = figure.baseline(readings);
    // Skipped before the verdict, so a row left out cannot turn the result to false.
    if (rows == Rows::Read && (measured == "-" || baseline == "-")) continue;
    std::string result;
    std::string verdict;
    // An empty function means no target: the result stays blank and isMet is untouched.
    if (figure.verdict) {
      const auto held = figure.verdict(readings);
      result = held ? held->first : "-";
      verdict = held && held->second ? "ok" : "MISSED";
      // One miss keeps this false to the end, yet the later rows are still printed.
      isMet = isMet && held && held->second;
    }
    fmt::print(kRow, figure.name, measured, baseline, figure.target, result, verdict);
  }
  std::fflush(stdout);
  return isMet;
}

}  // namespace zambro::bench
