// Turns each source into the bytes that a container stores.
#pragma once

#include <string>
#include <vector>

#include "pack/cache.h"
#include "pack/content.h"
#include "platform/package/container_format.h"

namespace zambro::pack {

struct RenderedAsset {
  std::string name;
  BundleAssetType type;
  std::string extension;  // Of its full name in a bundle.
  StoredEntry entry;      // Without a name or a type, which depend on the container.
  Completion completion = Completion::Undecided;
  std::string report;  // For the packer to print: the figures of a compressed texture.
};

// One asset, or an atlas and those that go with it. Safe on any thread.
std::vector<RenderedAsset> Render(const std::string& name, const Source& source, Cache& cache);

}  // namespace zambro::pack
