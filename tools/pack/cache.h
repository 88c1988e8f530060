// Keeps what was slow to make, under the digest of everything that went into it. Threads and whole packers
// may share one folder, and it can be deleted at any time.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/package/container_format.h"

namespace zambro::pack {

class Cache {
 public:
  // With no folder, nothing is kept.
  explicit Cache(std::filesystem::path folder);

  std::string Get(std::string_view inputs, const std::function<std::string()>& make);

  // The same, kept and returned in deflated form, as an entry without a name or a type.
  StoredEntry GetDeflated(std::string_view inputs, const std::function<std::string()>& make);

  // How often `make` had to run.
  int Misses() const { return mMisses; }

 private:
  std::filesystem::path mFolder;
  std::atomic<int> mMisses = 0;
};

}  // namespace zambro::pack
