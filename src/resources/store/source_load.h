// Reads an index entry's object from its source, at once and without committing it. For the store only.
#pragma once

#include "resources/store/pkg_bundle_mgr.h"

namespace zambro {

LoadedObject LoadSync(Rodh3AssetInfo& entry, LoadAs type);

// The carrier or the texture that a package entry's bytes make; nothing for a read that failed.
LoadedObject ObjectOfFile(const Rodh3AssetInfo& entry, RawData file);

}  // namespace zambro
