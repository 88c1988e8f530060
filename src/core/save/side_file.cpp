/*
 * Reads, writes and removes files of the configuration folder, and remembers in GameSave's
 * mUnwrittenSideFiles what the disk refused. A failed write leaves its bytes there and a failed
 * removal leaves an empty entry; reads look there before they go to the disk. The entry goes once
 * a write or removal succeeds, or when the file is set aside as damaged.
 */
#include "core/save/side_file.h"

#include <utility>

#include "core/files/damaged_file.h"
#include "core/logging/log.h"
#include "core/save/game_save.h"
#include "core/save/json_settings.h"
#include "platform/device/files.h"

namespace zambro {
namespace {

std::string PathOf(std::string_view name) { return UJsonBaseC::mConfigDir().append(name); }

// The disk still holds an older file than `bytes`, or one that should be gone.
void KeepUnwritten(std::string_view name, std::optional<std::string> bytes) {
  GameSave::GetInstance().mUnwrittenSideFiles.insert_or_assign(std::string(name), std::move(bytes));
}

void ForgetUnwritten(std::string_view name) {
  auto& unwritten = GameSave::GetInstance().mUnwrittenSideFiles;
  if (const auto found = unwritten.find(name); found != unwritten.end()) unwritten.erase(found);
}

}  // namespace

std::optional<std::string> ReadSideFile(std::string_view name) {
  const auto& unwritten = GameSave::GetInstance().mUnwrittenSideFiles;
  // An empty entry stands for a removal that failed, so the file reads as missing although the
  // disk still has it.
  if (const auto found = unwritten.find(name); found != unwritten.end()) return found->second;
  return files::ReadIfExists(PathOf(name));
}

void WriteSideFile(std::string_view name, std::string_view bytes) {
  try {
    files::WriteSafelyMakingFolders(PathOf(name), bytes);
  } catch (const FileError&) {
    // Kept first and then thrown on, so the caller still learns that the disk is behind.
    KeepUnwritten(name, std::string(bytes));
    throw;
  }
  ForgetUnwritten(name);
}

std::string KeepDamagedSideFile(std::string_view name, const std::exception& flaw) {
  // Without this, the next read would return the same damaged bytes from memory, even with the
  // file moved away.
  ForgetUnwritten(name);
  return KeepDamagedFile(PathOf(name), flaw.what());
}

void DeleteSideFile(std::string_view name) {
  try {
    files::Remove(PathOf(name));
  } catch (const FileError& error) {
    KeepUnwritten(name, std::nullopt);
    FWDebugUtil::Exception(error);
    return;
  }
  ForgetUnwritten(name);
}

}  // namespace zambro
