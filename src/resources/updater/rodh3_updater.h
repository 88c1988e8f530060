// Owns one package opened for patching. The package library checks the patched package against the shipped
// key and writes it beside the old one before it takes its place, so a failure leaves the old file whole.
#pragma once

#include <string>

#include "platform/package/package_library.h"

namespace zambro {

class Rodh3Updater {
 public:
  // Throws "can't open package: " and the path when the library cannot open it.
  explicit Rodh3Updater(const std::string& path);
  Rodh3Updater(const Rodh3Updater&) = delete;
  Rodh3Updater& operator=(const Rodh3Updater&) = delete;
  virtual ~Rodh3Updater() { Dispose(); }

  bool applyPatch(const std::string& patchPath) const;
  virtual void Dispose();

 private:
  PackageHandle rawPkg = 0;
};

}  // namespace zambro
