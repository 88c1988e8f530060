/*
 * Opens a package as a nonzero handle, applies patches through it and closes it once.
 */
#include "resources/updater/rodh3_updater.h"

#include <stdexcept>
#include <utility>

#include "resources/store/pkg_functions.h"

namespace zambro {

Rodh3Updater::Rodh3Updater(const std::string& path) : rawPkg(PkgFunctions::openPackage(path.c_str())) {
  if (rawPkg == 0) throw std::runtime_error("can't open package: " + path);
}

bool Rodh3Updater::applyPatch(const std::string& patchPath) const {
  return rawPkg != 0 && PkgFunctions::applyPatch(rawPkg, patchPath.c_str());
}

void Rodh3Updater::Dispose() {
  // The handle is zeroed as it is closed, so the destructor can follow an earlier Dispose without
  // closing twice.
  if (rawPkg != 0) PkgFunctions::closePackage(std::exchange(rawPkg, 0));
}

}  // namespace zambro
