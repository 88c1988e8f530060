// An open package file.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/package/package_library.h"

namespace zambro {

class RawData;

class PackageInfo {
 public:
  PackageInfo(PackageHandle opened, std::string path, int32_t start)
      : handle(opened), fileUri(std::move(path)), offset(start) {}
  PackageInfo(const PackageInfo&) = delete;
  PackageInfo& operator=(const PackageInfo&) = delete;
  ~PackageInfo() { Close(); }

  void Close();

  // Invalid when the file is damaged. Safe on any thread.
  RawData Read(int32_t fileIndex) const;

  // 0 once closed.
  PackageHandle handle;
  // The file that holds the package, and where in it the package starts.
  std::string fileUri;
  int32_t offset;
};

}  // namespace zambro
