// The clocks and gauges that the bench reads, and how a run hands its figures to the program that started it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zambro::bench {

// CPU time of the calling thread since it started; for the main thread, since the program did.
double ThreadCpuSeconds();
// The machine's steady clock, which child processes share with their parent.
int64_t SteadyNanoseconds();
// The most the process has held in memory at once.
int64_t PeakResidentBytes();

// Sorts its copy.
double Median(std::vector<double> values);

// One line on standard output, which the bench reads from a child run: "bench: key value".
void Report(std::string_view key, double value);
inline constexpr std::string_view kReportPrefix = "bench: ";

}  // namespace zambro::bench
