// Paths as text, with "/" between their parts. Nothing here touches the disk.
#pragma once

#include <string>
#include <string_view>

namespace zambro::paths {

// With one "/" between the two, unless either is empty.
std::string Join(std::string_view folder, std::string_view name);

// For "a/b/c.txt": "a/b", "c.txt", "c", ".txt" and "a/b/c". The results view `path`.
std::string_view Folder(std::string_view path);
std::string_view FileName(std::string_view path);
std::string_view Stem(std::string_view path);
std::string_view Extension(std::string_view path);
std::string_view WithoutExtension(std::string_view path);

// For names that come from outside. A plain name is one entry of a folder: not empty, "." or "..", and
// without a slash, a backslash or a zero byte.
bool IsPlainName(std::string_view name);
// True for a relative path that cannot leave the folder it is joined to.
bool StaysInside(std::string_view relativePath);

}  // namespace zambro::paths
