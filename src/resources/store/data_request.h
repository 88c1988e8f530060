// The read of a raw file or a texture blob on a loader thread. For the store only.
#pragma once

#include <cstdint>
#include <optional>

#include "core/files/raw_data.h"
#include "platform/device/pending_work.h"
#include "resources/store/request.h"

namespace zambro {

class PackageInfo;

class DataRequest : public Request {
 public:
  // Notes where the file is, so that the thread need not look at the index.
  void Prepare();
  // On a loader thread. Until it has succeeded, the read counts as failed.
  virtual void OnWork();
  // Back on the main thread: the object that the bytes make.
  virtual LoadedObject OnMain();
  // Hands back what is left of the read.
  void Free();

 private:
  void OnDispose() override;

  const PackageInfo* mPackage = nullptr;
  int32_t mFileIndex = 0;
  RawData mFile;
  std::optional<PendingWork> mPending;
};

}  // namespace zambro
