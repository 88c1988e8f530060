/*
 * Cuts, joins and checks paths purely as text. Stem and WithoutExtension rest on Extension, which
 * looks only at the file name, so a dot in a folder's name never counts. The cutting functions
 * know only "/", whereas the two checks at the end treat a backslash as a separator too.
 */
#include "platform/device/paths.h"

#include <algorithm>

#include "platform/text/strings.h"

namespace zambro::paths {
namespace {

constexpr std::string_view kSeparators = "/\\";

bool HasZeroByte(std::string_view text) { return text.find('\0') != std::string_view::npos; }

}  // namespace

std::string Join(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!folder.empty() && !name.empty()) {
    if (!folder.ends_with('/')) path += '/';
    if (name.starts_with('/')) name.remove_prefix(1);
  }
  return path.append(name);
}

std::string_view Folder(std::string_view path) {
  const size_t slash = path.rfind('/');
  // The root keeps its slash: "/a" gives "/", while "a" gives nothing.
  return path.substr(0, slash == std::string_view::npos ? 0 : std::max<size_t>(slash, 1));
}

// Without a slash, npos + 1 wraps round to 0 and the whole path is the name.
std::string_view FileName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::string_view Stem(std::string_view path) { return WithoutExtension(FileName(path)); }

std::string_view Extension(std::string_view path) {
  const std::string_view name = FileName(path);
  // Without a dot, the minimum turns npos into the name's length, which gives an empty extension.
  return name.substr(std::min(name.rfind('.'), name.size()));
}

std::string_view WithoutExtension(std::string_view path) {
  return path.substr(0, path.size() - Extension(path).size());
}

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && !HasZeroByte(name) &&
         name.find_first_of(kSeparators) == std::string_view::npos;
}

bool StaysInside(std::string_view relativePath) {
  if (HasZeroByte(relativePath) || relativePath.find_first_of(kSeparators) == 0) return false;
  // Only a whole part counts: "a/..b" passes, but "a/../b" is refused although it would end up
  // inside.
  return std::ranges::count(text::Split(relativePath, kSeparators), std::string_view("..")) == 0;
}

}  // namespace zambro::paths
