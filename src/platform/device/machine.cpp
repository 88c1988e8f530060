#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "platform/device/preferences.h"
#include "platform/device/random.h"
#include "platform/device/system.h"
#include "platform/text/strings.h"

namespace zambro::device {
namespace {

constexpr std::string_view kUniqueIdKey = "device.uniqueId";

// Blocks of this size and more, such as a large texture's pixels or an inflated entry, are mapped apart, so
// that freeing one gives it back to the system at once. Left to itself, the allocator raises that bound to
// the size of each such block that is freed, and keeps the next ones in its heap after they are gone, where
// the small blocks made beside them while a scene loads hold their pages for good. A lower bound would have a
// large table's columns come as fresh pages each time they grow.
constexpr size_t kLeastBlockMappedApart = size_t{4} << 20;

utsname Kernel() {
  utsname names{};
  uname(&names);
  return names;
}

// The rest of the first line of a system file that starts with `label`; the processor family without one.
std::string DescriptionFrom(const char* path, std::string_view label) {
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    if (!line.starts_with(label)) continue;
    const size_t start = line.find_first_not_of(" \t:", label.size());
    if (start != std::string::npos) return std::string(text::Trim(std::string_view(line).substr(start)));
  }
  return Kernel().machine;
}

}  // namespace

std::string Model() { return DescriptionFrom("/sys/class/dmi/id/product_name", ""); }

std::string Name() { return Kernel().nodename; }

std::string UniqueId() {
  static std::mutex lock;
  const std::scoped_lock held(lock);
  if (preferences::GetString(kUniqueIdKey).empty()) preferences::SetString(kUniqueIdKey, rng::UniqueId());
  return preferences::GetString(kUniqueIdKey);
}

std::string OperatingSystem() {
  const utsname kernel = Kernel();
  return fmt::format("{} {} {}", kernel.sysname, kernel.release, kernel.machine);
}

std::string ProcessorType() { return DescriptionFrom("/proc/cpuinfo", "model name"); }

int ProcessorCount() { return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1); }

int ProcessorMegahertz() {
  return static_cast<int>(std::strtol(DescriptionFrom("/proc/cpuinfo", "cpu MHz").c_str(), nullptr, 10));
}

int SystemMemoryMegabytes() { return SDL_GetSystemRAM(); }

MemoryUse MeasureMemory() {
  uint64_t reservedPages = 0;
  uint64_t residentPages = 0;
  std::ifstream("/proc/self/statm") >> reservedPages >> residentPages;
  const auto pageBytes = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
  const struct mallinfo2 heap = mallinfo2();
  return {.heapReserved = heap.arena + heap.hblkhd,
          .heapUsed = heap.uordblks + heap.hblkhd,
          .processReserved = reservedPages * pageBytes,
          .processResident = residentPages * pageBytes};
}

void TrimHeap() { malloc_trim(0); }

void TuneHeap() { mallopt(M_MMAP_THRESHOLD, kLeastBlockMappedApart); }

}  // namespace zambro::device
