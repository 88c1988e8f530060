/*
 * Keeps a load's result, hands it out, and lets the last release dispose of the request.
 */
#include "resources/store/request.h"

#include "resources/store/pkg_bundle_mgr.h"

namespace zambro {

LoadedObject Request::data() {
  // Only the result is replaced here; mIsDone stays as it was.
  if (mResult.raw && !mResult) mResult = PkgBundleMgr::Load(mAssetInfo->name, LoadAs::RawAsset);
  return mResult;
}

void Request::Release() {
  if (--RefCount == 0) OnDispose();
}

void Request::Finish(LoadedObject result) {
  mResult = std::move(result);
  mIsDone = true;
}

void Request::Clear() {
  mAssetInfo = nullptr;
  mResult = {};
  mIsDone = false;
}

}  // namespace zambro
