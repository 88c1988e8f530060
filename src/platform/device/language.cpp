/*
 * Turns a locale name into one of the game's languages by a table searched from the top.
 * UserLanguage hands the first environment variable that is set and not empty to LanguageOfLocale
 * and looks no further. A locale that the table lacks therefore gives Unknown, and English is the
 * answer only when all three are unset or empty.
 */
#include "platform/device/language.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace zambro {
namespace {

using enum SystemLanguage;

// A name with a region stands before the same one without.
constexpr auto kLocales = std::to_array<std::pair<std::string_view, SystemLanguage>>({
    {"zh_CN", ChineseSimplified},
    {"zh_SG", ChineseSimplified},
    {"zh_TW", ChineseTraditional},
    {"zh_HK", ChineseTraditional},
    {"zh_MO", ChineseTraditional},
    {"zh", Chinese},
    {"ar", Arabic},
    {"cs", Czech},
    {"da", Danish},
    {"nl", Dutch},
    {"en", English},
    {"fi", Finnish},
    {"fr", French},
    {"de", German},
    {"el", Greek},
    {"hu", Hungarian},
    {"it", Italian},
    {"ja", Japanese},
    {"ko", Korean},
    {"pl", Polish},
    {"pt", Portuguese},
    {"ro", Romanian},
    {"ru", Russian},
    {"es", Spanish},
    {"sv", Swedish},
    {"th", Thai},
    {"C", English},
    {"POSIX", English},
});

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
  // "pt_BR.UTF-8" is cut to "pt_BR", then to "pt", which is the one the table has.
  const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@"));
  const std::string_view alone = withRegion.substr(0, withRegion.find('_'));
  for (const auto& [name, language] : kLocales) {
    // Either form may match a row, so the order of rows decides: "zh_TW" must be met before "zh".
    if (name == withRegion || name == alone) return language;
  }
  return Unknown;
}

SystemLanguage UserLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale != nullptr && locale[0] != '\0') return LanguageOfLocale(locale);
  }
  return English;
}

}  // namespace zambro
