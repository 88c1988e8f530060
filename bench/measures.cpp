/*
 * Reads clocks and memory from Linux, and reduces and prints the figures taken with them.
 */
#include "measures.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace zambro::bench {
namespace {

constexpr double kNanosecondsPerSecond = 1e9;
constexpr int64_t kBytesPerKibibyte = 1024;

int64_t Read(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace

double ThreadCpuSeconds() {
  return static_cast<double>(Read(CLOCK_THREAD_CPUTIME_ID)) / kNanosecondsPerSecond;
}

int64_t SteadyNanoseconds() { return Read(CLOCK_MONOTONIC); }

int64_t PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The line gives kibibytes: 2048 becomes 2097152 bytes. Without such a line the result is 0.
    if (line.starts_with("VmHWM:"))
      return std::stoll(line.substr(line.find_first_of("0123456789"))) * kBytesPerKibibyte;
  }
  return 0;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.;
  // For an even count this is the upper of the middle two: 1, 2, 3, 4 gives 3.
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

void Report(std::string_view key, double value) {
  // A string_view need not end in a null, so the lengths are passed along.
  std::printf("%.*s%.*s %.9g\n", static_cast<int>(kReportPrefix.size()), kReportPrefix.data(),
              static_cast<int>(key.size()), key.data(), value);
  std::fflush(stdout);
}

}  // namespace zambro::bench
