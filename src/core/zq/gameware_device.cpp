#include <algorithm>
#include <array>

#include "core/zq/gameware.h"
#include "platform/device/activity.h"
#include "platform/device/system.h"
#include "services/native/plugin_bridge.h"

namespace zambro {
namespace {

constexpr int32_t kAndroidPhone = 20000;

struct LanguageCode {
  SystemLanguage language;
  std::string_view code;
};

constexpr auto kLanguageCodes = [] {
  using enum SystemLanguage;
  return std::to_array<LanguageCode>({{Arabic, "ara"},
                                      {Czech, "cs"},
                                      {Danish, "dan"},
                                      {Dutch, "nl"},
                                      {Finnish, "fin"},
                                      {French, "fra"},
                                      {German, "de"},
                                      {Greek, "el"},
                                      {Hungarian, "hu"},
                                      {Italian, "it"},
                                      {Japanese, "jp"},
                                      {Korean, "kor"},
                                      {Polish, "pl"},
                                      {Portuguese, "pt"},
                                      {Romanian, "rom"},
                                      {Russian, "ru"},
                                      {Spanish, "spa"},
                                      {Swedish, "swe"},
                                      {Thai, "th"}});
}();

}  // namespace

SystemLanguage zq_gameware::GetSystemLanguage() { return device::Language(); }

std::string zq_gameware::GetCurLang() {
  const SystemLanguage language = GetSystemLanguage();
  if (IsChinese(language)) return iap::IsMainlandChina() ? "zh" : "cht";
  const auto known = std::ranges::find(kLanguageCodes, language, &LanguageCode::language);
  return std::string(known == kLanguageCodes.end() ? "en" : known->code);
}

std::string zq_gameware::DeviceIMEI() {
  const std::string advertisingId = activity::CallForText("GetGAID");
  return advertisingId.empty() ? "3-" + DeviceIdForAdmob() : "1-" + advertisingId;
}

std::string zq_gameware::DeviceIdForAdmob() { return activity::CallForText("GetUniquePsuedoID"); }

std::string zq_gameware::GetDeviceID() { return iap::device_id; }

int32_t zq_gameware::GetPhoneType() { return kAndroidPhone; }

}  // namespace zambro
