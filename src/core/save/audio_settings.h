// The player's audio settings. GameGlobal reads and changes them.
#pragma once

#include "core/save/json_settings.h"

namespace zambro {

class JsonGameConfig final : public UJsonBase<JsonGameConfig> {
 public:
  static constexpr std::string_view kName = "JsonGameConfig";

  bool mEnableMusic = true;
  bool mEnableSound = true;
  bool mEnableVoice = true;
  // In percent.
  int32_t mMusicVolume = 66;
  int32_t mSoundVolume = 100;
  int32_t mVoiceVolume = 100;

 private:
  void ReadMembers(const Json& object) override;
  void WriteMembers(Json& object) const override;
};

}  // namespace zambro
