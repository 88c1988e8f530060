/*
 * Gives the contents of named files as text, bytes, lines or textures. A name without an entry, or
 * with one of the built-in kind, is read as a built-in text asset; other names are read from their
 * package if they are raw files there. The AB functions try a loose file in the override folder
 * first and fall back to that path. A packed texture is made from its header alone, and its pixels
 * come later through a callback that keeps the package handle and file index.
 */
#include <array>
#include <exception>
#include <span>
#include <stdexcept>
#include <utility>

#include "core/files/utf8.h"
#include "core/logging/log.h"
#include "platform/assets/text_asset.h"
#include "platform/device/files.h"
#include "platform/package/builtin_resources.h"
#include "platform/package/texture_blob.h"
#include "platform/render/texture.h"
#include "platform/text/unicode.h"
#include "resources/store/asset_bundle_uri.h"
#include "resources/store/char_data.h"
#include "resources/store/load_timer.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "resources/store/pkg_functions.h"
#include "resources/store/sources.h"

namespace zambro {
namespace {

constexpr auto kHeaderSize = static_cast<size_t>(PkgBundleMgr::TextureDataOffset);
static_assert(kHeaderSize == sizeof(TextureBlobHeader));
// The bound itself counts as big: 2048x1024 is logged, 1024x1024 is not.
constexpr int64_t kBigTexturePixels = int64_t{2048} * 1024;
constexpr std::string_view kLittleEndianMark = "\xFF\xFE";
constexpr std::string_view kBigEndianMark = "\xFE\xFF";

// An unknown name counts as built in, so callers may use the entry without a null test once this
// is false.
bool IsBuiltIn(const Rodh3AssetInfo* entry) {
  return entry == nullptr || entry->mSourceType == SourceType::Resources;
}

AssetPtr<TextAsset> BuiltInText(std::string_view file) {
  return AssetCast<TextAsset>(builtin_resources::Load(file));
}

RawData LoadPackageRaw(const Rodh3AssetInfo& entry) {
  if (entry.mSourceType != SourceType::Package || entry.mFileType != Rodh3FileType::Raw) return {};
  // The timer running in LoadText or LoadRaw will log this kind in place of its own scope.
  LoadTimer::Mark("LoadPackageRaw");
  return sources::PackageOf(entry).Read(entry.mFileData);
}

// The three parts are joined with nothing between them, so dir has to bring its own separator and
// e its own dot.
std::optional<std::string> ReadLooseFile(std::string_view dir, std::string_view file, std::string_view e) {
  return files::ReadIfExists(std::string(dir).append(file).append(e));
}

std::optional<std::string> ReadOverride(std::string_view file, std::string_view e) {
  return AssetBundleUri::mIsExistsRes() ? ReadLooseFile(AssetBundleUri::m_dir_res(), file, e) : std::nullopt;
}

// Unlike ReadOverride, which gives the bytes as they are on disk, this goes through
// LoadReplacementBytes and its handling of byte-order marks.
std::optional<std::string> OverrideBytes(std::string_view file, std::string_view e) {
  if (!AssetBundleUri::mIsExistsRes()) return std::nullopt;
  return PkgBundleMgr::LoadReplacementBytes(AssetBundleUri::m_dir_res(), file, e);
}

// The mark says which byte of a unit comes first, and stays in the text.
std::string Utf16AsUtf8(std::string_view bytes) {
  // The place of the low byte in each pair. FF FE 41 00 has it at 0 and gives U+FEFF, U+0041; FE
  // FF 00 41 has it at 1 and gives the same.
  const size_t low = bytes.starts_with(kLittleEndianMark) ? 0 : 1;
  std::u16string units;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    // The casts to uint8_t keep a byte such as FF from being widened as a negative number, which
    // would set the whole upper half.
    units += static_cast<char16_t>(static_cast<uint8_t>(bytes[i + low]) |
                                   static_cast<uint8_t>(bytes[i + 1 - low]) << 8);
  }
  // The loop stops short of an odd last byte, which becomes one replacement character: 5 bytes
  // give two units and the mark of damage.
  if (bytes.size() % 2 != 0) units += static_cast<char16_t>(text::kReplacementCharacter);
  return text::ToUtf8(units);
}

std::string DecodeTextFile(std::string_view bytes) {
  const bool isUtf16 = bytes.starts_with(kLittleEndianMark) || bytes.starts_with(kBigEndianMark);
  // The mark that Utf16AsUtf8 leaves in the text is taken off here, as is one in a UTF-8 file.
  return std::string(text::WithoutByteOrderMark(isUtf16 ? Utf16AsUtf8(bytes) : text::DecodeUtf8(bytes)));
}

AssetPtr<Texture> NoteIfBig(AssetPtr<Texture> texture, size_t rawSize, std::string_view file) {
  // Widened before the multiplication, so that large sides cannot overflow an int. The texture
  // must not be null.
  if (int64_t{texture->Width()} * texture->Height() >= kBigTexturePixels) {
    FWDebugUtil::Log("Big Texture {0}x{1}, rawSize={2}, {3}", texture->Width(), texture->Height(), rawSize,
                     file);
  }
  return texture;
}

uint8_t* Into(auto& bytes) { return reinterpret_cast<uint8_t*>(bytes.data()); }

TextureBlobHeader ReadPackedHeader(PackageHandle package, int32_t fileIndex) {
  std::array<char, kHeaderSize> head{};
  // A short read counts as a failure, since the header is parsed only when whole.
  if (PkgFunctions::readBuffer(package, fileIndex, 0, Into(head), head.size()) != head.size()) {
    throw std::runtime_error("the texture cannot be read");
  }
  return ReadTextureBlobHeader({head.data(), head.size()});
}

// The entry's size is in the package's index, which costs no read of the entry.
void ExpectPixels(PackageHandle package, int32_t fileIndex, const TextureBlobHeader& header) {
  const int64_t size = PkgFunctions::getFileSize(package, fileIndex);
  if (size < TextureBlobSize(header)) throw std::runtime_error("the texture is cut off");
  if (size > TextureBlobSize(header)) throw std::runtime_error("the texture has bytes past its last level");
}

// Straight into the images or blocks, so the whole entry is never held twice. Safe on any thread.
StoredPixels ReadPackedPixels(PackageHandle package, int32_t fileIndex, const TextureBlobHeader& header) {
  ExpectPixels(package, fileIndex, header);
  return ReadTextureData(header, [package, fileIndex](int64_t offset, std::span<char> into) {
    const auto size = static_cast<int32_t>(into.size());
    // The offsets given here count from the end of the header, so its size is added to reach the
    // place in the entry.
    if (PkgFunctions::readBuffer(package, fileIndex, static_cast<int32_t>(kHeaderSize + offset), Into(into),
                                 size) != size) {
      throw std::runtime_error("the texture is cut off");
    }
  });
}

PixelSource PackedPixels(PackageHandle package, int32_t fileIndex, const TextureBlobHeader& header) {
  // Everything is captured by value, because the callback outlives the call that made it.
  return [package, fileIndex, header] { return ReadPackedPixels(package, fileIndex, header); };
}

}  // namespace

std::optional<std::string> PkgBundleMgr::LoadText(std::string_view file) {
  const LoadTimer timer("PkgBundleMgr.LoadText", file);
  const Rodh3AssetInfo* entry = FindAssetInfo(file);
  if (IsBuiltIn(entry)) {
    const AssetPtr<TextAsset> asset = BuiltInText(file);
    return asset ? std::optional<std::string>(asset->Text()) : std::nullopt;
  }
  const RawData data = LoadPackageRaw(*entry);
  return data.valid() ? std::optional(UTF8::Utf8ToString(data.View())) : std::nullopt;
}

// The ending e applies to the loose file only; the fallback looks up file just as it is given.
std::optional<std::string> PkgBundleMgr::ABLoadText(std::string_view file, std::string_view e) {
  const std::optional<std::string> replacement = ReadOverride(file, e);
  return replacement ? DecodeTextFile(*replacement) : LoadText(file);
}

RawData PkgBundleMgr::LoadRaw(std::string_view file) {
  const LoadTimer timer("PkgBundleMgr.LoadRaw", file);
  const Rodh3AssetInfo* entry = FindAssetInfo(file);
  if (!IsBuiltIn(entry)) return LoadPackageRaw(*entry);
  const AssetPtr<TextAsset> asset = BuiltInText(file);
  return asset ? RawData(asset->Bytes()) : RawData();
}

// The override's bytes as they lie on disk: what reads them as text applies the byte-order mark itself.
RawData PkgBundleMgr::ABLoadRaw(std::string_view file, std::string_view e) {
  std::optional<std::string> replacement = ReadOverride(file, e);
  return replacement ? RawData(std::move(*replacement)) : LoadRaw(file);
}

std::optional<std::string> PkgBundleMgr::LoadBytes(std::string_view file) {
  const RawData data = LoadRaw(file);
  return data.valid() ? std::optional<std::string>(data.View()) : std::nullopt;
}

std::optional<std::string> PkgBundleMgr::ABLoadBytes(std::string_view file, std::string_view e) {
  std::optional<std::string> replacement = OverrideBytes(file, e);
  return replacement ? std::move(replacement) : LoadBytes(file);
}

std::optional<std::string> PkgBundleMgr::LoadReplacementBytes(std::string_view dir, std::string_view file,
                                                              std::string_view e) {
  const std::optional<std::string> bytes = ReadLooseFile(dir, file, e);
  if (!bytes) return std::nullopt;
  if (bytes->starts_with(kLittleEndianMark)) return Utf16AsUtf8(*bytes);
  return std::string(text::WithoutByteOrderMark(*bytes));
}

std::vector<std::string> PkgBundleMgr::ABLoadLines(std::string_view bytes) {
  CharData chars;
  // The result needs no test: View is empty unless there are characters, and then there are no
  // lines.
  chars.Load(RawData(std::string(bytes)));
  return LoadLines(chars);
}

std::vector<std::string> PkgBundleMgr::LoadLines(const CharData& chars) {
  const std::string whole = text::ToUtf8(chars.View());
  // Empty parts are dropped, so a position in the result need not match a line number in the file.
  // The parts are views into whole and are copied before it goes.
  const std::vector<std::string_view> lines = text::Split(whole, "\r\n", text::EmptyParts::Drop);
  return {lines.begin(), lines.end()};
}

AssetPtr<Texture> PkgBundleMgr::LoadTexture(std::string_view file, std::string_view blob) {
  if (blob.size() < kHeaderSize) return nullptr;
  try {
    return NoteIfBig(ReadTextureBlob(blob, std::string(file)), blob.size(), file);
  } catch (const std::exception& error) {
    FWDebugUtil::LogError("LoadTexture error : {0}", error);
    return nullptr;
  }
}

// The header now, for the texture's size, and the entry's size checked against it; the pixels are read once
// the texture is first drawn, in the background. Packages stay open while the game runs, and the background
// stops before they close.
AssetPtr<Texture> PkgBundleMgr::LoadTexture(std::string_view file, PackageHandle package, int32_t fileIndex) {
  // As for a blob in memory, one without a whole header is no texture, and says nothing.
  if (PkgFunctions::getFileSize(package, fileIndex) < TextureDataOffset) return nullptr;
  try {
    const TextureBlobHeader header = ReadPackedHeader(package, fileIndex);
    // ReadPackedPixels checks this again, but checking now makes a wrong size return null here
    // instead of failing at the first draw.
    ExpectPixels(package, fileIndex, header);
    AssetPtr<Texture> texture =
        MakeAsset<Texture>(glm::ivec2(header.width, header.height), PackedPixels(package, fileIndex, header),
                           static_cast<TextureFilter>(header.filter), static_cast<TextureWrap>(header.wrap));
    texture->SetName(std::string(file));
    return NoteIfBig(std::move(texture), static_cast<size_t>(PkgFunctions::getFileSize(package, fileIndex)),
                     file);
  } catch (const std::exception& error) {
    FWDebugUtil::LogError("LoadTexture error : {0}", error);
    return nullptr;
  }
}

void PkgBundleMgr::SetTextureSource(Texture& texture, PackageHandle package, int32_t fileIndex) {
  // The header is read afresh whenever the callback runs, so nothing is checked here and a damaged
  // entry shows only then.
  texture.SetSource([package, fileIndex] {
    return ReadPackedPixels(package, fileIndex, ReadPackedHeader(package, fileIndex));
  });
}

}  // namespace zambro
