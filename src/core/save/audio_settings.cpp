/*
 * Copies the audio settings to and from JSON members of the same names.
 */
#include "core/save/audio_settings.h"

#include <nlohmann/json.hpp>

#include "platform/base/math.h"

namespace zambro {

void JsonGameConfig::ReadMembers(const Json& object) {
  mEnableMusic = object.value("mEnableMusic", mEnableMusic);
  mEnableSound = object.value("mEnableSound", mEnableSound);
  mEnableVoice = object.value("mEnableVoice", mEnableVoice);
  // Volumes are read as doubles and go through ToInt, so 66.0 loads as well as 66. A text or null
  // throws, and the members read before it keep their new values.
  mMusicVolume = ToInt(object.value<double>("mMusicVolume", mMusicVolume));
  mSoundVolume = ToInt(object.value<double>("mSoundVolume", mSoundVolume));
  mVoiceVolume = ToInt(object.value<double>("mVoiceVolume", mVoiceVolume));
}

void JsonGameConfig::WriteMembers(Json& object) const {
  object["mEnableMusic"] = mEnableMusic;
  object["mEnableSound"] = mEnableSound;
  object["mEnableVoice"] = mEnableVoice;
  object["mMusicVolume"] = mMusicVolume;
  object["mSoundVolume"] = mSoundVolume;
  object["mVoiceVolume"] = mVoiceVolume;
}

}  // namespace zambro
