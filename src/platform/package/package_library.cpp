/*
 * Offers package operations as plain functions that work on integer handles and are fetched by
 * number through getPkgFunction. Open packages sit in one process-wide table; the lock guards the
 * table and the application package's path, while reading goes on outside it through shared
 * pointers. Errors thrown while opening, reading an entry or patching become a warning and a
 * failure value. InitPkgSystem has to come before OpenPkgInAssets and ApplyPatch, which use the
 * path it sets.
 */
#include "platform/package/package_library.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/package/application_package.h"
#include "platform/package/container.h"
#include "platform/package/fields.h"
#include "platform/package/patch.h"
#include "platform/text/strings.h"

namespace zambro {
namespace {

// For sizes and counts, where 0 is a valid answer. A failed open gives handle 0 instead.
constexpr int32_t kFailure = -1;

struct Package {
  explicit Package(const std::filesystem::path& file) : path(file), container(file, ContainerKind::Package) {}

  std::filesystem::path path;
  Container container;
};

// Packages are shared out, so that a read under way outlives a close on another thread.
struct Library {
  std::mutex lock;
  std::filesystem::path applicationPackage;
  std::map<PackageHandle, std::shared_ptr<const Package>> open;
  // Raised before use, so the first handle is 1 and 0 stays free for failure. Closing packages
  // does not set it back, so an old handle does not come to name a newer package.
  PackageHandle lastHandle = 0;
};

// Never destroyed: static objects of the game close their packages while the program exits.
Library& TheLibrary() {
  static Library& library = *new Library;
  return library;
}

std::filesystem::path ApplicationPackage() {
  // The path is returned as a copy, because a reference would be read after the lock is released.
  const std::lock_guard guard(TheLibrary().lock);
  return TheLibrary().applicationPackage;
}

std::shared_ptr<const Package> Find(PackageHandle handle) {
  Library& library = TheLibrary();
  const std::lock_guard guard(library.lock);
  const auto found = library.open.find(handle);
  return found == library.open.end() ? nullptr : found->second;
}

void Report(const std::filesystem::path& path, const std::exception& error) {
  engine_log::Warning(fmt::format("Package {}: {}", path.string(), error.what()));
}

// What `use` makes of a file's entry, or failure.
template <class Use>
int32_t WithEntry(PackageHandle handle, int32_t file, Use use) {
  // Holding this pointer keeps the container alive until `use` returns, whatever other threads
  // close.
  const auto package = Find(handle);
  if (!package || file < 0 || file >= std::ssize(package->container.Entries())) return kFailure;
  try {
    // The cast loses nothing for sizes and offsets, as the format keeps a container below 2 GiB.
    return static_cast<int32_t>(
        use(package->container, package->container.Entries()[static_cast<size_t>(file)]));
  } catch (const std::exception& error) {
    Report(package->path, error);
    return kFailure;
  }
}

PackageBuffer NewBuffer(std::string_view bytes) {
  // The extra zero byte ends the content like a C string and is not counted in the lengths given
  // out. The caller owns the buffer and returns it through DestroyBuffer, which matches this array
  // `new`.
  auto* buffer = new uint8_t[bytes.size() + 1];
  std::memcpy(buffer, bytes.data(), bytes.size());
  buffer[bytes.size()] = 0;
  return buffer;
}

void InitPkgSystem(const char* applicationPackage) {
  const std::lock_guard guard(TheLibrary().lock);
  TheLibrary().applicationPackage = applicationPackage;
}

PackageHandle OpenPackage(const char* path) {
  try {
    // The file is opened and its index parsed before the lock is taken, so a slow open does not
    // hold up other threads.
    auto package = std::make_shared<const Package>(path);
    Library& library = TheLibrary();
    const std::lock_guard guard(library.lock);
    library.open[++library.lastHandle] = std::move(package);
    return library.lastHandle;
  } catch (const std::exception& error) {
    Report(path, error);
    return 0;
  }
}

PackageHandle OpenPkg(const char* path, int32_t* offset) {
  *offset = 0;
  return OpenPackage(path);
}

PackageHandle OpenPkgInAssets(const char* name, int32_t* offset) {
  const std::filesystem::path archive = ApplicationPackage();
  *offset = 0;
  if (archive.empty() || *name == '\0') return 0;
  // The package is opened as a file of its own below the archive's folder. Its offset is asked of
  // the archive separately, and only after the open succeeded, so a failed open leaves 0.
  const PackageHandle handle = OpenPackage((application_package::FolderOf(archive) / name).c_str());
  if (handle != 0) *offset = static_cast<int32_t>(application_package::OffsetOf(archive, name));
  return handle;
}

void ClosePkg(PackageHandle handle) {
  const std::lock_guard guard(TheLibrary().lock);
  // A handle that is unknown or closed already is ignored.
  TheLibrary().open.erase(handle);
}

int32_t ListPkgFile(PackageHandle handle, const char* folder, PackageBuffer* names) {
  *names = nullptr;
  const auto package = Find(handle);
  if (!package) return kFailure;
  std::string prefix = folder;
  // The slash keeps the folder "ui" from matching "uiold/a.png". An empty folder matches every
  // entry.
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
  std::string list;
  for (const ContainerEntry& entry : package->container.Entries()) {
    if (!text::StartsWithIgnoreCase(entry.name, prefix)) continue;
    // Zero bytes stand between the names: "a" and "bc" give a length of 4, and the zero that
    // NewBuffer adds ends the last name. When nothing matches, the length is 0 and the buffer is
    // still not null.
    if (!list.empty()) list += '\0';
    list += entry.name;
  }
  *names = NewBuffer(list);
  return static_cast<int32_t>(list.size());
}

PackageBuffer GetAllFileInfo(PackageHandle handle) {
  const auto package = Find(handle);
  if (!package) return nullptr;
  std::string record;
  // The fields are packed without padding: the count, then for each file its number, type, name
  // length and name. A name of 5 letters makes a record of 4 + 1 + 1 + 5 = 11 bytes. No total
  // length is returned, so a reader has to walk the records by the count.
  AppendField(record, static_cast<int32_t>(package->container.Entries().size()));
  int32_t file = 0;
  for (const ContainerEntry& entry : package->container.Entries()) {
    AppendField(record, file++);
    AppendField(record, entry.type);
    AppendField(record, static_cast<uint8_t>(entry.name.size()));
    record += entry.name;
  }
  return NewBuffer(record);
}

int32_t GetFileContent(PackageHandle handle, int32_t file, PackageBuffer* content) {
  *content = nullptr;
  return WithEntry(handle, file, [&](const Container& container, const ContainerEntry& entry) {
    // Inflated straight into the buffer, which a large texture would otherwise have twice over for a while.
    std::unique_ptr<uint8_t[]> buffer(new uint8_t[entry.size + 1]);
    const std::span<char> bytes(reinterpret_cast<char*>(buffer.get()), entry.size);
    // If this throws, the unique pointer frees the buffer and `*content` stays null; ownership
    // passes to the caller only once the content is complete.
    if (container.ReadPart(entry, 0, bytes) != entry.size) throw std::runtime_error("the entry is cut off");
    buffer[entry.size] = 0;
    *content = buffer.release();
    return entry.size;
  });
}

int32_t GetFileSize(PackageHandle handle, int32_t file) {
  // The size after inflating, which is the capacity that GetFileIntoBuffer needs for the whole
  // file.
  return WithEntry(handle, file, [](const Container&, const ContainerEntry& entry) { return entry.size; });
}

int32_t ReadBuffer(PackageHandle handle, int32_t file, int32_t offset, uint8_t* target, int32_t capacity) {
  // Negative values would turn into huge ones in the casts below.
  if (offset < 0 || capacity < 0) return kFailure;
  return WithEntry(handle, file, [&](const Container& container, const ContainerEntry& entry) {
    // The count is below the capacity when the file ends first, and 0 from its end on. No zero
    // byte is added.
    return container.ReadPart(entry, static_cast<size_t>(offset),
                              {reinterpret_cast<char*>(target), static_cast<size_t>(capacity)});
  });
}

int32_t GetFileIntoBuffer(PackageHandle handle, int32_t file, uint8_t* target, int32_t capacity) {
  // A file larger than the capacity is cut to it without an error.
  return ReadBuffer(handle, file, 0, target, capacity);
}

int32_t GetRawFileInfo(PackageHandle handle, int32_t file) {
  return WithEntry(handle, file, [](const Container&, const ContainerEntry& entry) {
    // The place of the file's bytes within the package, or 0 when they are deflated. No entry
    // really starts at 0, since the header is there.
    return entry.storage == Storage::Unchanged ? entry.offset : 0;
  });
}

void DestroyBuffer(PackageBuffer buffer) { delete[] buffer; }

void ReleaseAllPkg() {
  const std::lock_guard guard(TheLibrary().lock);
  TheLibrary().open.clear();
}

int32_t CountOfFileOpened() {
  const std::lock_guard guard(TheLibrary().lock);
  return static_cast<int32_t>(TheLibrary().open.size());
}

bool ApplyPatch(PackageHandle handle, const char* patchPath) {
  const auto package = Find(handle);
  if (!package) return false;
  try {
    // The open container is not loaded again, so this handle keeps the index it was opened with; a
    // new open of the path reads the file afresh.
    patch::Apply(package->path, patchPath, application_package::PublicKey(ApplicationPackage()));
    return true;
  } catch (const std::exception& error) {
    Report(patchPath, error);
    return false;
  }
}

// Naming the type makes the compiler check the function against the header.
template <class Type>
package_library::Function Export(Type* function) {
  // The caller must cast the pointer back to the operation's own type, as a call through any other
  // type is undefined.
  return reinterpret_cast<package_library::Function>(function);
}

}  // namespace

package_library::Function getPkgFunction(int32_t index) {
  namespace types = package_library;
  using package_library::Operation;
  // Numbers that belong to no operation drop through to the null at the end. Without a default
  // case, compilers can warn when a new operation is not handled here.
  switch (static_cast<Operation>(index)) {
    case Operation::InitPkgSystem: return Export<types::InitPkgSystem>(InitPkgSystem);
    case Operation::OpenPkg: return Export<types::OpenPkg>(OpenPkg);
    case Operation::OpenPkgInAssets: return Export<types::OpenPkgInAssets>(OpenPkgInAssets);
    case Operation::ClosePkg: return Export<types::ClosePkg>(ClosePkg);
    case Operation::ListPkgFile: return Export<types::ListPkgFile>(ListPkgFile);
    case Operation::GetAllFileInfo: return Export<types::GetAllFileInfo>(GetAllFileInfo);
    case Operation::GetFileContent: return Export<types::GetFileContent>(GetFileContent);
    case Operation::GetFileSize: return Export<types::GetFileSize>(GetFileSize);
    case Operation::ReadBuffer: return Export<types::ReadBuffer>(ReadBuffer);
    case Operation::GetFileIntoBuffer: return Export<types::GetFileIntoBuffer>(GetFileIntoBuffer);
    case Operation::GetRawFileInfo: return Export<types::GetRawFileInfo>(GetRawFileInfo);
    case Operation::DestroyBuffer: return Export<types::DestroyBuffer>(DestroyBuffer);
    case Operation::ReleaseAllPkg: return Export<types::ReleaseAllPkg>(ReleaseAllPkg);
    case Operation::CountOfFileOpened: return Export<types::CountOfFileOpened>(CountOfFileOpened);
    case Operation::OpenPackage: return Export<types::OpenPackage>(OpenPackage);
    case Operation::ApplyPatch: return Export<types::ApplyPatch>(ApplyPatch);
    // Both ways of opening draw handles from the same table, so one function closes either kind.
    case Operation::ClosePackage: return Export<types::ClosePackage>(ClosePkg);
  }
  return nullptr;
}

}  // namespace zambro
