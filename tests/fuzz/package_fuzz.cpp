// A package from a download or a damaged disk, read through the package library as the package store reads
// it: the index record, the names, and every entry whole, in part and into a buffer.

#include <cstring>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/package/fields.h"
#include "resources/store/pkg_functions.h"

namespace zambro {
namespace {

using Pkg = PkgFunctions;

// Only a checked index gives a record, so its counts can be trusted.
int32_t CountFiles(PackageHandle package) {
  const PackageBuffer info = Pkg::getAllFileInfo(package);
  if (info == nullptr) return 0;
  int32_t count = 0;
  std::memcpy(&count, info, sizeof count);
  Pkg::destroyBuffer(info);
  return count;
}

void ReadEntry(PackageHandle package, int32_t file) {
  PackageBuffer content = nullptr;
  if (Pkg::getFileContent(package, file, &content) >= 0) Pkg::destroyBuffer(content);
  const int32_t size = Pkg::getFileSize(package, file);
  if (size < 0) return;
  std::vector<uint8_t> target(static_cast<size_t>(size) + 1);
  Pkg::getFileIntoBuffer(package, file, target.data(), size);
  Pkg::readBuffer(package, file, size / 2, target.data(), size);
  Pkg::getRawFileInfo(package, file);
}

}  // namespace
}  // namespace zambro

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zambro;
  const std::string path = fuzz::WriteScratch("input/package.rodh3", fuzz::Bytes(data, size));
  int32_t offset = 0;
  const PackageHandle package = Pkg::openPkg(path.c_str(), &offset);
  if (package == 0) return 0;

  PackageBuffer names = nullptr;
  if (Pkg::listPkgFile(package, "", &names) >= 0) Pkg::destroyBuffer(names);
  const int32_t count = CountFiles(package);
  for (int32_t file = -1; file <= count; ++file) ReadEntry(package, file);
  Pkg::closePkg(package);
  return 0;
}
