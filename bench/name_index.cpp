#include "name_index.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "measures.h"
#include "resources/store/package_info.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "resources/store/pkg_functions.h"
#include "support/container_builder.h"
#include "support/temp_dir.h"

namespace zambro::bench {
namespace {

constexpr int32_t kLargeCount = 35'000;
constexpr int32_t kSmallCount = 3'500;
// Each turn registers this many names, a few milliseconds' work, which the thread's clock reads well.
constexpr int32_t kNamesPerTurn = kLargeCount;
constexpr int kRounds = 41;
constexpr int kProfiledRounds = 3;
// Content folders hold a few dozen folders of names of much the same length.
constexpr int32_t kFolders = 40;

// A turn's packages of that many names each, open in the package library: one of 35,000 names, or ten of
// 3,500. Each turn builds an index of each, and keeps them all to its end, so that every index and every
// package meets the cache as the store's do at start, once. A small index that took the memory of the one
// before, or read the same package again, would find it all in the cache already.
class NamePackages {
 public:
  NamePackages(const test::TempDir& folder, int32_t count) : mCount(count) {
    test::PackageBuilder builder;
    for (int32_t i = 0; i < count; ++i)
      builder.Raw(fmt::format("mb/bench/Folder{}/Name_{:05}", i % kFolders, i), "x");
    for (int32_t i = 0; i < kNamesPerTurn / count; ++i) {
      const std::string path = folder / fmt::format("names{}_{}.rodh3", count, i);
      builder.Write(path);
      int32_t offset = 0;
      const PackageHandle handle = PkgFunctions::openPkg(path.c_str(), &offset);
      if (handle == 0) throw std::runtime_error("cannot open the package of names");
      mPackages.push_back(std::make_unique<PackageInfo>(handle, path, offset));
    }
  }

  // The CPU seconds per name of one turn. The indexes are destroyed outside the time.
  double SecondsPerName() const {
    std::vector<AssetIndex> indexes(mPackages.size());
    double seconds = 0.;
    for (size_t i = 0; i < mPackages.size(); ++i) {
      const double start = ThreadCpuSeconds();
      PkgBundleMgr::LoadPkg(indexes[i], *mPackages[i], 0);
      seconds += ThreadCpuSeconds() - start;
      if (indexes[i].Size() != static_cast<size_t>(mCount)) throw std::runtime_error("the index lost names");
    }
    return seconds / static_cast<double>(static_cast<size_t>(mCount) * mPackages.size());
  }

 private:
  int32_t mCount;
  std::vector<std::unique_ptr<PackageInfo>> mPackages;
};

}  // namespace

void MeasureNameIndex() {
  const test::TempDir folder;
  const NamePackages large(folder, kLargeCount);
  const NamePackages small(folder, kSmallCount);
  large.SecondsPerName();
  small.SecondsPerName();
  // The ratio is taken round by round, between two turns that met much the same load. Which goes first
  // changes from round to round, so that neither always follows the other's frees.
  std::vector<double> largeTimes;
  std::vector<double> smallTimes;
  std::vector<double> ratios;
  for (int round = 0; round < kRounds; ++round) {
    if (round % 2 == 0) largeTimes.push_back(large.SecondsPerName());
    smallTimes.push_back(small.SecondsPerName());
    if (round % 2 != 0) largeTimes.push_back(large.SecondsPerName());
    ratios.push_back(largeTimes.back() / smallTimes.back());
  }
  Report("names_35000", Median(largeTimes));
  Report("names_3500", Median(smallTimes));
  Report("names_ratio", Median(ratios));
}

void IndexNames(int32_t count) {
  if (count < kSmallCount || count > kLargeCount)
    throw std::runtime_error("give between 3500 and 35000 names");
  const test::TempDir folder;
  const NamePackages packages(folder, count);
  std::vector<double> times;
  for (int round = 0; round < kProfiledRounds; ++round) times.push_back(packages.SecondsPerName());
  Report(fmt::format("names_{}", count), Median(times));
}

}  // namespace zambro::bench
