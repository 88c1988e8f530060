// The manifest: which folders of the content go into which package or bundle.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pack/origin.h"

namespace zambro::pack {

inline constexpr std::string_view kManifestName = "manifest.txt";

// One container to be written.
struct Target {
  bool IsBundle() const;

  // Whether "ab_idx" or "rodh3_idx" names it. The game opens the others by their own names.
  bool IsListed() const;

  std::string name;
  std::vector<std::string> folders;  // In lower case and ending in "/"; empty for "*".
};

class Manifest {
 public:
  // Always has the bundle of built-in resources, first.
  Manifest();

  // Adds to the lines read before.
  void Read(const SourceText& source);

  const std::vector<Target>& Targets() const { return mTargets; }

  // The target with the longest folder that holds the name; among equals, the last. The store reads some
  // things only from packages, and for those the listed bundles are passed over. Throws when there is none.
  const Target& TargetOf(std::string_view name, bool needsPackage) const;

 private:
  std::vector<Target> mTargets;
};

}  // namespace zambro::pack
