// Patches. A patch carries the signed index of the new container and only those entries that the old one
// lacks.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zambro {

class Container;

namespace patch {

// The bytes of the patch that turns `from` into `to`.
std::string Make(const Container& from, const Container& to);

// Replaces the container by its patched form, once that has proved whole and signed for the key. Otherwise
// throws, and the file is as it was.
void Apply(const std::filesystem::path& container, const std::filesystem::path& patchFile,
           std::string_view publicKey);

}  // namespace patch
}  // namespace zambro
