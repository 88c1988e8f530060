// Holds a bundle request back until the assets that its object refers to have loaded. For the store only.
#pragma once

#include <cstddef>
#include <vector>

#include "resources/store/request.h"

namespace zambro {

class BundleRequest;

struct PrefabRefRequest {
  RequestPtr mSource;
  std::vector<RequestPtr> mRequests;
  // The first of them that has not been seen done.
  size_t mIndex = 0;
};

namespace dependency_groups {

// False when the request's object waits for nothing.
bool AddAssetRefRequest(BundleRequest& source);
// Commits the sources of a few groups whose dependencies are all done.
void UpdateAssetRefRequest();
// Drops every group and commits nothing.
void Clear();

}  // namespace dependency_groups
}  // namespace zambro
