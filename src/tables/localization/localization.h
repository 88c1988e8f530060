// The store of localised texts and files. A text's id is its file and its key joined by a dot, such as
// "text_app.GameUI-BestScore". English is read first, and the current language, the zone, is laid over it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/text/strings.h"

struct lua_State;

namespace zambro {

class MBLocalization final : public Component {
  ZAMBRO_TYPE(MBLocalization, Component)

 public:
  struct TextInfo {
    std::string nameTag;
    std::optional<std::string> Source;  // Null when the entry's line has no second cell.
  };
  // In the order of LCompare.
  using TextArray = std::vector<TextInfo>;

  static constexpr std::string_view defl10nName = "en_us";
  static constexpr std::string_view defGUITextDir = "l10n-stable/en_us/text/";
  static constexpr std::string_view configUri = "l10n-stable/l10n-config";

  // Creates the store, once, below the application's object.
  static void Init(Ref<SceneObject> application = nullptr);
  static Ref<MBLocalization> GetInstance() { return instance; }

  // The id itself when there is no such text. Null for the empty id and before Init.
  static std::optional<std::string> Find(std::string_view l10nId);
  // The same for a label, where null shows as nothing.
  static std::string Text(std::string_view l10nId) { return Find(l10nId).value_or(""); }

  // Texts kept outside the store. Entries of the second text replace those of the first.
  static TextArray LoadTextArray(std::string_view text1, std::string_view text2);
  // The key is what follows the first dot, or the whole id when it has none.
  static std::optional<std::string> Find(const TextArray& arTexts, std::string_view l10nId);
  static std::optional<std::string> Find(const TextArray& arTexts, std::string_view l10nId, size_t keyIndex);

  // Always pushes a table: the zone's file, or else the English one, never both. False when neither is there.
  static bool LoadLuaTextFile(lua_State* L, std::string_view name);

  // The zone's replacement for an asset, or else `u`.
  static std::string MakeLangAssetUri(std::string_view u);
  static bool GetIsL10n(std::string_view l10n);

  // Switches the zone; texts are read again when they are next asked for.
  void RetryLoad(std::string_view l10n);
  const std::string& GetZoneName() const { return zoneName; }

  // Shorter keys come first, and equally long ones go by their UTF-16 units. Negative, zero or positive.
  static int LCompare(std::string_view a, std::string_view b);

 private:
  struct FileInfo {
    std::string nameTag;
    TextArray array;  // Empty when the English file could not be read.
  };

  void Load();
  void SetZone(std::string_view zone);
  void LoadFileMapping();
  const TextArray& GetTextFile(std::string_view name);
  FileInfo LoadGUITextFile(std::string_view name) const;

  static inline Ref<MBLocalization> instance;

  std::string zoneName;
  std::string mbTextDir;
  std::string mbFileDir;
  std::vector<FileInfo> resTextFiles;  // In the order of LCompare.
  IgnoreCaseMap<std::string> mbFiles;
};

}  // namespace zambro
