/*
 * Reads and changes the audio switches and volumes through pointers to the members of one settings
 * object, so that music, sound and voice share the same helpers. Getters fall back to defaults
 * until LoadConfig has run. Setters store the value, flush the settings and then, for music and
 * sound, have the audio manager update its volume.
 */
#include "core/app/game_global.h"
#include "core/save/audio_settings.h"
#include "platform/base/math.h"
#include "services/audio/audio_manager.h"

namespace zambro {
namespace {

constexpr float kPercent = 100.f;

bool IsOn(bool JsonGameConfig::* member) {
  return GameGlobal::mJsonCfg == nullptr || GameGlobal::mJsonCfg->*member;
}

float VolumeOf(int32_t JsonGameConfig::* member) {
  // A stored 75 becomes 0.75. The null case must come first, since the member pointer needs an
  // object.
  return GameGlobal::mJsonCfg == nullptr ? 1.f : static_cast<float>(GameGlobal::mJsonCfg->*member) / kPercent;
}

// False while the settings are not read.
template <class T>
bool Store(T JsonGameConfig::* member, T value) {
  // Returning false also keeps the callers from updating the audio manager for a change that was
  // not stored.
  if (GameGlobal::mJsonCfg == nullptr) return false;
  GameGlobal::mJsonCfg->*member = value;
  GameGlobal::mJsonCfg->Flush();
  return true;
}

}  // namespace

JsonGameConfig& GameGlobal::LoadConfig() {
  // Only the first call reads the settings; later calls, such as one at each scene start, return
  // the same object and keep the values in memory.
  if (mJsonCfg == nullptr) {
    mJsonCfg = &JsonGameConfig::GetInstance();
    mJsonCfg->Read();
  }
  return *mJsonCfg;
}

bool GameGlobal::GetMusicEnable() { return IsOn(&JsonGameConfig::mEnableMusic); }
bool GameGlobal::GetSoundEnable() { return IsOn(&JsonGameConfig::mEnableSound); }
bool GameGlobal::GetVoiceEnable() { return IsOn(&JsonGameConfig::mEnableVoice); }

void GameGlobal::SetMusicEnable(bool enable) {
  if (Store(&JsonGameConfig::mEnableMusic, enable)) AudioSourceMgr::UpdateMusicVolume();
}

void GameGlobal::SetSoundEnable(bool enable) {
  if (Store(&JsonGameConfig::mEnableSound, enable)) AudioSourceMgr::UpdateSoundVolume();
}

// The result is dropped because no audio manager update follows a voice change here.
void GameGlobal::SetVoiceEnable(bool enable) { Store(&JsonGameConfig::mEnableVoice, enable); }

float GameGlobal::GetMusicVolume() { return VolumeOf(&JsonGameConfig::mMusicVolume); }
float GameGlobal::GetSoundVolume() { return VolumeOf(&JsonGameConfig::mSoundVolume); }
float GameGlobal::GetVoiceVolume() { return VolumeOf(&JsonGameConfig::mVoiceVolume); }

void GameGlobal::SetMusicVolume(float volume) {
  // A volume of 0.5 is stored as 50, so steps finer than one percent are lost.
  if (Store(&JsonGameConfig::mMusicVolume, ToInt(volume * kPercent))) AudioSourceMgr::UpdateMusicVolume();
}

void GameGlobal::SetSoundVolume(float volume) {
  if (Store(&JsonGameConfig::mSoundVolume, ToInt(volume * kPercent))) AudioSourceMgr::UpdateSoundVolume();
}

void GameGlobal::SetVoiceVolume(float volume) {
  Store(&JsonGameConfig::mVoiceVolume, ToInt(volume * kPercent));
}

}  // namespace zambro
