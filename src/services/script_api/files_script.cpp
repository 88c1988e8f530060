// The scripts' own files, and their digests, compression and scrambling of texts. A script may use any path.

#include <stdexcept>

#include "core/logging/log.h"
#include "core/save/encrypt.h"
#include "core/zq/gameware.h"
#include "platform/device/files.h"
#include "platform/device/paths.h"
#include "resources/store/asset_bundle_uri.h"
#include "scripting/script_api.h"
#include "services/script_api/game_functions.h"

namespace zambro {
namespace {

constexpr std::string_view kBadFileName = "bad file name";

std::string InDataFolder(const std::string& name) {
  return AssetBundleUri::mPersistentDataPath() + "/" + name;
}

// The first argument as a path: in the data folder, unless the flag says that it is absolute.
std::string RequirePath(int absoluteFlag, std::string_view whenMissing) {
  const auto name = Get<std::string>(1);
  if (name.empty()) RaiseError(whenMissing);
  return Get<bool>(absoluteFlag) ? name : InDataFolder(name);
}

std::string_view RequireContent() {
  if (!IsType<std::string>(2)) RaiseError("param is not a text");
  return Get<std::string_view>(2);
}

std::string_view RequireText() {
  if (!IsType<std::string>(1)) throw std::invalid_argument("the text is missing");
  return Get<std::string_view>(1);
}

// The mode byte, then the scrambled bytes.
std::string Scramble(std::string_view text) {
  std::string bytes;
  const auto mode = static_cast<char>(Encrypt::EncryptString(text, bytes));
  return mode + bytes;
}

// A failure to make the file, or its folder, rather than to fill it.
bool IsFailureToCreate(const FileError& error) {
  const std::optional<files::Operation> failed = error.FailedOperation();
  return !error.IsInPlace() && (failed == files::Operation::OpenToWrite ||
                                failed == files::Operation::Rename || failed == files::Operation::MakeFolder);
}

enum class CreateFailure { AsASave, Apart };

int Save(const std::string& path, std::string_view bytes,
         CreateFailure createFailure = CreateFailure::AsASave) {
  try {
    AssetBundleUri::VerifyFileDir(path);
    files::WriteSafely(path, bytes);
  } catch (const FileError& error) {
    if (createFailure == CreateFailure::Apart && IsFailureToCreate(error))
      RaiseError("fail create file " + path);
    RaiseError(Format("fail save file {0} : {1}", path, error));
  }
  return Put(true);
}

std::optional<std::string> Load(const std::string& path, std::string_view shownName) {
  try {
    return files::Exists(path) ? std::optional(files::Read(path)) : std::nullopt;
  } catch (const FileError& error) {
    RaiseError(Format("fail load file {0} : {1}", shownName, error));
  }
}

int TOLUA_IsDir(lua_State*) {
  const auto name = Get<std::string>(1);
  return Put(!name.empty() && files::FolderExists(InDataFolder(name)));
}

int TOLUA_IsFileExists(lua_State*) {
  const auto name = Get<std::string>(1);
  return Put(!name.empty() && files::Exists(InDataFolder(name)));
}

int TOLUA_VerifyFileDir(lua_State*) {
  const auto path = Get<std::string>(1);
  return Put(!path.empty() && AssetBundleUri::VerifyFileDir(path));
}

int TOLUA_VerifyDir(lua_State*) {
  const auto path = Get<std::string>(1);
  return Put(!path.empty() && AssetBundleUri::VerifyDir(path));
}

int TOLUA_SaveDataText(lua_State*) {
  const std::string path = RequirePath(3, kBadFileName);
  return Save(path, RequireContent());
}

int TOLUA_LoadDataText(lua_State*) {
  const std::string path = RequirePath(2, "bad file name ");
  const std::optional<std::string> bytes = Load(path, Get<std::string_view>(1));
  return bytes ? Put(*bytes) : Put(false);
}

int TOLUA_SaveEncryptDataText(lua_State*) {
  const std::string path = RequirePath(3, kBadFileName);
  const std::string_view text = RequireContent();
  if (files::FolderExists(path)) RaiseError("fail create file " + path);
  return Save(path, text.empty() ? "" : Scramble(text), CreateFailure::Apart);
}

int TOLUA_LoadEncryptDataText(lua_State*) {
  const std::string path = RequirePath(2, kBadFileName);
  const std::string text = Encrypt::DecryptString(Load(path, path).value_or(""));
  return text.empty() ? Put(false) : Put(text);
}

int TOLUA_DeleteFile(lua_State*) {
  const std::string path = RequirePath(2, kBadFileName);
  try {
    return Put(files::Exists(path) && files::Remove(path));
  } catch (const FileError& error) {
    FWDebugUtil::Exception(error);
    return Put(false);
  }
}

int TOLUA_DeleteFileByType(lua_State*) {
  const std::string folder = RequirePath(3, "bad directory name");
  const auto ending = Get<std::string_view>(2);
  if (ending.empty()) RaiseError("bad file type");
  AssetBundleUri::VerifyDir(folder);
  try {
    for (const files::Entry& entry : files::List(folder)) {
      const std::string path = paths::Join(folder, entry.name);
      if (entry.isFolder || !path.ends_with(ending)) continue;
      FWDebugUtil::Log("DeleteFileByType:{0}", path);
      files::Remove(path);
    }
    return Put(true);
  } catch (const FileError& error) {
    FWDebugUtil::Exception(error);
    return Put(false);
  }
}

int TOLUA_GetPwdMD5(lua_State*) { return Put(zq_gameware::Md5Sum(RequireText())); }

int TOLUA_StringCompress(lua_State*) { return Put(zq_gameware::StrCompress(RequireText())); }

int TOLUA_StringUncompress(lua_State*) { return Put(zq_gameware::StrUncompress(RequireText())); }

int TOLUA_EncryptString(lua_State*) { return Put(Scramble(Get<std::string_view>(1))); }

}  // namespace

void LuaToGameFunc::RegisterFileFunctions() {
  FunctionX("IsDir", TOLUA_IsDir);
  FunctionX("IsFileExists", TOLUA_IsFileExists);
  FunctionX("VerifyFileDir", TOLUA_VerifyFileDir);
  FunctionX("VerifyDir", TOLUA_VerifyDir);
  FunctionX("SaveDataText", TOLUA_SaveDataText);
  FunctionX("LoadDataText", TOLUA_LoadDataText);
  FunctionX("SaveEncryptDataText", TOLUA_SaveEncryptDataText);
  FunctionX("LoadEncryptDataText", TOLUA_LoadEncryptDataText);
  FunctionX("DeleteFile", TOLUA_DeleteFile);
  FunctionX("DeleteFileByType", TOLUA_DeleteFileByType);
  FunctionX("GetPwdMD5", TOLUA_GetPwdMD5);
  FunctionX("StringCompress", TOLUA_StringCompress);
  FunctionX("StringUncompress", TOLUA_StringUncompress);
  FunctionX("Game_EncryptString", TOLUA_EncryptString);
}

}  // namespace zambro
