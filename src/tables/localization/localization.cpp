#include "tables/localization/localization.h"

#include <algorithm>

#include "core/logging/log.h"
#include "platform/device/files.h"
#include "platform/lua/stack.h"
#include "platform/scene/scene_object.h"
#include "platform/text/unicode.h"
#include "resources/store/asset_bundle_uri.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "tables/localization/text_parsers.h"

namespace zambro {
namespace {

constexpr char kZonesDir[] = "l10n-stable/";
constexpr char kSavedZoneFile[] = "/cfg/l10n.db";

// UTF-16 puts U+E000 to U+FFFF, whose lead bytes these are, after everything beyond U+FFFF.
int Utf16Rank(char c) {
  constexpr int kAfterAllBytes = 0x100;
  const int byte = static_cast<unsigned char>(c);
  return byte == 0xEE || byte == 0xEF ? byte + kAfterAllBytes : byte;
}

// The first item whose `nameTag` is not before `name`.
auto LowerBound(auto& items, std::string_view name) {
  return std::ranges::partition_point(
      items, [name](const auto& item) { return MBLocalization::LCompare(item.nameTag, name) < 0; });
}

std::string ReadL10nConfig() {
  return files::ReadIfExists(AssetBundleUri::GetPersistentDataPath() + kSavedZoneFile).value_or("");
}

// Assets are asked for without their extension, except by their full names.
std::string_view AssetKey(std::string_view path) {
  const size_t dot = path.rfind('.');
  return dot == 0 || text::StartsWithIgnoreCase(path, "Assets/") ? path : path.substr(0, dot);
}

}  // namespace

void MBLocalization::Init(Ref<SceneObject> application) {
  if (instance) return;
  instance = SceneObject::Create("Localization", application)->AddComponent<MBLocalization>();
  instance->Load();
}

void MBLocalization::Load() {
  const std::string configured = PkgBundleMgr::LoadText(configUri).value_or("");
  if (!configured.empty()) return SetZone(text::Trim(configured));
  const std::string saved = ReadL10nConfig();
  SetZone(saved.empty() ? defl10nName : saved);
}

void MBLocalization::RetryLoad(std::string_view l10n) {
  if (!text::EqualsIgnoreCase(l10n, zoneName)) SetZone(l10n);
}

void MBLocalization::SetZone(std::string_view zone) {
  zoneName = zone;
  mbTextDir = kZonesDir + zoneName + "/text/";
  mbFileDir = kZonesDir + zoneName + "/file/";
  LoadFileMapping();
  resTextFiles.clear();
}

bool MBLocalization::GetIsL10n(std::string_view l10n) { return instance && instance->zoneName == l10n; }

void MBLocalization::LoadFileMapping() {
  mbFiles.clear();
  for (const std::string& name : PkgBundleMgr::GetFiles(mbFileDir)) {
    mbFiles[std::string(AssetKey(std::string_view(name).substr(mbFileDir.size())))] = name;
  }
}

std::string MBLocalization::MakeLangAssetUri(std::string_view u) {
  if (!instance || u.empty()) return std::string(u);
  const auto found = instance->mbFiles.find(u);
  return found != instance->mbFiles.end() ? found->second : std::string(u);
}

int MBLocalization::LCompare(std::string_view a, std::string_view b) {
  const size_t lengthA = text::Utf16Length(a);
  const size_t lengthB = text::Utf16Length(b);
  if (lengthA != lengthB) return lengthA < lengthB ? -1 : 1;
  if (a == b) return 0;
  return std::ranges::lexicographical_compare(a, b, {}, Utf16Rank, Utf16Rank) ? -1 : 1;
}

std::optional<std::string> MBLocalization::Find(std::string_view l10nId) {
  if (l10nId.empty() || !instance) return std::nullopt;
  const size_t dot = l10nId.find('.');
  if (dot == 0 || dot == std::string_view::npos) return std::string(l10nId);
  return Find(instance->GetTextFile(l10nId.substr(0, dot)), l10nId, dot + 1);
}

std::optional<std::string> MBLocalization::Find(const TextArray& arTexts, std::string_view l10nId) {
  const size_t dot = l10nId.find('.');
  return Find(arTexts, l10nId, dot == std::string_view::npos ? 0 : dot + 1);
}

std::optional<std::string> MBLocalization::Find(const TextArray& arTexts, std::string_view l10nId,
                                                size_t keyIndex) {
  const std::string_view key = l10nId.substr(std::min(keyIndex, l10nId.size()));
  const auto entry = LowerBound(arTexts, key);
  if (entry == arTexts.end() || entry->nameTag != key) return std::string(l10nId);
  return entry->Source;
}

const MBLocalization::TextArray& MBLocalization::GetTextFile(std::string_view name) {
  auto file = LowerBound(resTextFiles, name);
  if (file == resTextFiles.end() || file->nameTag != name)
    file = resTextFiles.insert(file, LoadGUITextFile(name));
  return file->array;
}

MBLocalization::FileInfo MBLocalization::LoadGUITextFile(std::string_view name) const {
  FileInfo file{.nameTag = std::string(name)};
  const std::string english = std::string(defGUITextDir) + file.nameTag;
  TextParser parser;
  if (!parser.LoadTableFile(english)) {
    FWDebugUtil::LogError("failed load gui text file {0}", english);
    return file;
  }
  if (mbTextDir != defGUITextDir) parser.LoadTableFile(mbTextDir + file.nameTag);
  file.array = parser.LoadTextArray();
  return file;
}

MBLocalization::TextArray MBLocalization::LoadTextArray(std::string_view text1, std::string_view text2) {
  TextParser parser;
  parser.LoadTableText(std::string(text1));
  parser.LoadTableText(std::string(text2));
  return parser.LoadTextArray();
}

bool MBLocalization::LoadLuaTextFile(lua_State* L, std::string_view name) {
  lua_newtable(L);
  if (!instance) return false;

  TextParserL parser(L);
  const std::string& zoneDir = instance->mbTextDir;
  if (zoneDir != defGUITextDir && parser.LoadTableFile(zoneDir + std::string(name))) return true;

  const std::string english = std::string(defGUITextDir).append(name);
  if (parser.LoadTableFile(english)) return true;
  FWDebugUtil::LogError("failed load ui lua text file {0}", english);
  return false;
}

}  // namespace zambro
