// The languages that the game tells apart, and which of them the user speaks.
#pragma once

#include <string_view>

#include "platform/base/enum_names.h"

namespace zambro {

enum class SystemLanguage {
  Unknown,
  Arabic,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  Czech,
  Danish,
  Dutch,
  English,
  Finnish,
  French,
  German,
  Greek,
  Hungarian,
  Italian,
  Japanese,
  Korean,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  Spanish,
  Swedish,
  Thai,
};
ZAMBRO_ENUM_NAMES(SystemLanguage, Unknown, Arabic, Chinese, ChineseSimplified, ChineseTraditional, Czech,
                  Danish, Dutch, English, Finnish, French, German, Greek, Hungarian, Italian, Japanese,
                  Korean, Polish, Portuguese, Romanian, Russian, Spanish, Swedish, Thai)

constexpr bool IsChinese(SystemLanguage language) {
  return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
         language == SystemLanguage::ChineseTraditional;
}

// For a name such as "pt_BR.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);
// By the environment's locale; English when it names none.
SystemLanguage UserLanguage();

}  // namespace zambro
