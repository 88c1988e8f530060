// The package library's operations, fetched once from its entry point.
#pragma once

#include "platform/package/package_library.h"

namespace zambro {

// Makes the package library's operations callable as typed functions. Each static member pairs an
// operation with a function type, and calling it runs Field's call operator, which gets the
// pointer from getPkgFunction and passes the arguments on. The members themselves are empty; each
// pointer lives in a static inside its operator, so nothing is fetched at start-up.
class PkgFunctions {
  // One operation, called like a function. It is fetched on first use.
  template <package_library::Operation kIndex, class Type>
  struct Field;

  // Splits a function type into its result and arguments: int32_t(int32_t) gives a call that takes
  // and returns an int32_t. The general template has no body, so a type that is not a function
  // does not compile.
  template <package_library::Operation kIndex, class Result, class... Arguments>
  struct Field<kIndex, Result(Arguments...)> {
    Result operator()(Arguments... arguments) const {
      // Set once, even if two threads make the first call together. The cast checks nothing, so
      // the type paired with an operation must match the library's function exactly.
      static const auto function =
          reinterpret_cast<Result (*)(Arguments...)>(getPkgFunction(static_cast<int32_t>(kIndex)));
      return function(arguments...);
    }
  };

  using Operation = package_library::Operation;

 public:
  static constexpr Field<Operation::InitPkgSystem, package_library::InitPkgSystem> initPkgSystem{};
  static constexpr Field<Operation::OpenPkg, package_library::OpenPkg> openPkg{};
  static constexpr Field<Operation::OpenPkgInAssets, package_library::OpenPkgInAssets> openPkgInAssets{};
  static constexpr Field<Operation::ClosePkg, package_library::ClosePkg> closePkg{};
  static constexpr Field<Operation::ListPkgFile, package_library::ListPkgFile> listPkgFile{};
  static constexpr Field<Operation::GetAllFileInfo, package_library::GetAllFileInfo> getAllFileInfo{};
  static constexpr Field<Operation::GetFileContent, package_library::GetFileContent> getFileContent{};
  static constexpr Field<Operation::GetFileSize, package_library::GetFileSize> getFileSize{};
  static constexpr Field<Operation::ReadBuffer, package_library::ReadBuffer> readBuffer{};
  static constexpr Field<Operation::GetFileIntoBuffer, package_library::GetFileIntoBuffer>
      getFileIntoBuffer{};
  static constexpr Field<Operation::GetRawFileInfo, package_library::GetRawFileInfo> getRawFileInfo{};
  static constexpr Field<Operation::DestroyBuffer, package_library::DestroyBuffer> destroyBuffer{};
  static constexpr Field<Operation::ReleaseAllPkg, package_library::ReleaseAllPkg> releaseAllPkg{};
  static constexpr Field<Operation::CountOfFileOpened, package_library::CountOfFileOpened>
      countOfFileOpened{};
  static constexpr Field<Operation::OpenPackage, package_library::OpenPackage> openPackage{};
  static constexpr Field<Operation::ApplyPatch, package_library::ApplyPatch> applyPatch{};
  static constexpr Field<Operation::ClosePackage, package_library::ClosePackage> closePackage{};
};

}  // namespace zambro
