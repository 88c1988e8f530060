#include <stdexcept>

#include "core/logging/log.h"
#include "core/zq/gameware.h"
#include "core/zq/nibble_cipher.h"
#include "core/zq/zlib_streams.h"
#include "platform/device/files.h"
#include "platform/device/folders.h"
#include "platform/text/digest.h"
#include "platform/text/encoding.h"
#include "platform/text/unicode.h"

namespace zambro {
namespace {

std::string PathOf(std::string_view name) { return zq_gameware::GetCachePath().append(name); }

}  // namespace

const std::string_view zq_gameware::szKey = ZAMBRO_FILE_KEY;

std::string zq_gameware::GetCachePath() { return folders::Persistent() + "/"; }

void zq_gameware::EnsureLangPath(std::string_view folder) { files::MakeFolders(PathOf(folder)); }

std::optional<std::string> zq_gameware::EnsureExistsPath(const std::string& path) {
  try {
    files::MakeFolders(path);
    return path;
  } catch (const FileError&) {
    return std::nullopt;
  }
}

void zq_gameware::WriteFile(std::string_view name, std::string_view text, bool compress, bool cipher) {
  std::optional<std::string> content = compress ? zq_zlib::Deflate(text) : StrToBytes(text);
  if (!content) throw std::runtime_error("cannot compress " + std::string(name));
  if (cipher) Cipher(*content, true);
  WriteAllBytes(name, *content);
}

std::string zq_gameware::ReadFile(std::string_view name, bool compress, bool cipher) {
  std::string content = files::ReadIfExists(PathOf(name)).value_or("");
  if (cipher) Cipher(content, false);
  return BytesToStr(compress ? zq_zlib::Inflate(content).value_or("") : content);
}

// The scratch file waits in the root, so that a folder of entries, such as the journal, never holds a
// half-written one.
void zq_gameware::WriteAllBytes(std::string_view name, std::string_view bytes) {
  files::WriteSafely(PathOf(name), bytes, GetCachePath());
}

void zq_gameware::DeleteFile(std::string_view name) { files::Remove(PathOf(name)); }

bool zq_gameware::CacheFileIsExists(std::string_view name) { return files::Exists(PathOf(name)); }

bool zq_gameware::CopyCacheFile(std::string_view from, std::string_view to) {
  try {
    files::Copy(PathOf(from), PathOf(to));
    return true;
  } catch (const FileError& error) {
    FWDebugUtil::Log("Copy from:{0}, to:{1} FAIL! ,{2}", PathOf(from), PathOf(to), error);
    return false;
  }
}

void zq_gameware::Cipher(std::string& buffer, bool encrypt) {
  zq_csm::resetMapping();
  std::string key(szKey);
  (encrypt ? zq_csm::encode2 : zq_csm::decode2)(buffer, key);
}

std::string zq_gameware::BytesToStr(std::string_view bytes) { return text::DecodeUtf8(StrAdd0(bytes)); }

std::string zq_gameware::StrCompress(std::string_view text) {
  return text::ToBase64(zq_zlib::Deflate(text).value_or(""));
}

std::string zq_gameware::StrUncompress(std::string_view text) {
  const std::optional<std::string> stream = text::FromBase64(text);
  if (!stream) throw std::invalid_argument("the text is not Base64");
  return BytesToStr(zq_zlib::Inflate(*stream).value_or(""));
}

bool zq_gameware::json_decompress(std::string_view stream, std::string& result) {
  const std::optional<std::string> plain = zq_zlib::Inflate(stream);
  result = plain.value_or("");
  return plain.has_value();
}

std::string zq_gameware::Md5Sum(std::string_view text) { return text::Md5Hex(text); }

}  // namespace zambro
