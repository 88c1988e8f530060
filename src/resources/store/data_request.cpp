/*
 * Carries a package file from its place in the index, through a read by OnWork, to the object that
 * OnMain makes.
 */
#include "resources/store/data_request.h"

#include <utility>

#include "resources/store/request_cache.h"
#include "resources/store/source_load.h"
#include "resources/store/sources.h"

namespace zambro {

void DataRequest::Prepare() {
  mPackage = &sources::PackageOf(*mAssetInfo);
  mFileIndex = mAssetInfo->mFileData;
  mPending.emplace();
}

void DataRequest::OnWork() { mFile = mPackage->Read(mFileIndex); }

// The exchange leaves mFile empty, so the request keeps no bytes.
LoadedObject DataRequest::OnMain() { return ObjectOfFile(*mAssetInfo, std::exchange(mFile, {})); }

void DataRequest::Free() {
  mFile = {};
  mPending.reset();
}

void DataRequest::OnDispose() {
  Clear();
  PutRequest(*this);
}

}  // namespace zambro
