// The package library. Its one entry point hands out its operations by index. All of them are safe on any
// thread, and all answer a handle that is closed or was never open with their failure value.
#pragma once

#include <cstdint>

namespace zambro {

// 0 is no package. Handles are never used twice.
using PackageHandle = intptr_t;

// A block that the library returned and `DestroyBuffer` takes back.
using PackageBuffer = uint8_t*;

namespace package_library {

enum class Operation : int32_t {
  InitPkgSystem = 0,
  OpenPkg = 1,
  OpenPkgInAssets = 2,
  ClosePkg = 3,
  ListPkgFile = 4,
  GetAllFileInfo = 5,
  GetFileContent = 6,
  GetFileSize = 7,
  ReadBuffer = 8,
  GetFileIntoBuffer = 9,
  GetRawFileInfo = 10,
  DestroyBuffer = 11,
  ReleaseAllPkg = 12,
  CountOfFileOpened = 13,
  OpenPackage = 100,
  ApplyPatch = 101,
  ClosePackage = 102,
};

// Names the application package, for `OpenPkgInAssets` and for the key that patches are checked against.
using InitPkgSystem = void(const char* applicationPackage);

// `offset` receives where the package starts in the file, or in the application package.
using OpenPkg = PackageHandle(const char* path, int32_t* offset);
using OpenPkgInAssets = PackageHandle(const char* name, int32_t* offset);
using ClosePkg = void(PackageHandle package);

// The names below a folder (ignoring case; all for an empty one) with a NUL between them, and their length.
// Negative on failure, and only then there is no buffer.
using ListPkgFile = int32_t(PackageHandle package, const char* folder, PackageBuffer* names);

// The index record, or null: an int32 count, then for each file its int32 index, its type byte, the length of
// its name in one byte, and the name. It is built from a checked index, so it can be read without further
// checks.
using GetAllFileInfo = PackageBuffer(PackageHandle package);

// These give a size or a count of bytes, negative on failure. A damaged entry is a failure.
using GetFileContent = int32_t(PackageHandle package, int32_t file, PackageBuffer* content);
using GetFileSize = int32_t(PackageHandle package, int32_t file);
using ReadBuffer = int32_t(PackageHandle package, int32_t file, int32_t offset, uint8_t* target,
                           int32_t capacity);
using GetFileIntoBuffer = int32_t(PackageHandle package, int32_t file, uint8_t* target, int32_t capacity);

// Where the file lies unchanged, from the package's start; 0 when it is deflated, negative on failure.
using GetRawFileInfo = int32_t(PackageHandle package, int32_t file);

using DestroyBuffer = void(PackageBuffer buffer);
using ReleaseAllPkg = void();
using CountOfFileOpened = int32_t();

// Patching. The file is replaced only by a whole package that is signed for the shipped key.
using OpenPackage = PackageHandle(const char* path);
using ApplyPatch = bool(PackageHandle package, const char* patchPath);
using ClosePackage = void(PackageHandle package);

using Function = void (*)();

}  // namespace package_library

// The operation of that index, to be cast to its type above; null for an unknown index.
extern "C" package_library::Function getPkgFunction(int32_t index);

}  // namespace zambro
