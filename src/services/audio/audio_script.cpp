// Sounds, music and their settings.

#include "core/app/game_global.h"
#include "platform/audio/audio_source.h"
#include "scripting/script_api.h"
#include "services/audio/audio_manager.h"
#include "services/script_api/game_functions.h"
#include "tables/rows/rows.h"

namespace zambro {
namespace {

constexpr auto kRepeatPolicy = AudioSourceMgr::PlayMode::Frame;

int TOLUA_PlaySound(lua_State*) {
  if (IsNumber(1)) return Put(AudioSourceMgr::PlaySound(Get<int32_t>(1), kRepeatPolicy));
  if (!IsString(1)) return Put(0);
  return Put(AudioSourceMgr::PlaySound(Get<std::string>(1), Get<int32_t>(2), false, 0.f, kRepeatPolicy));
}

int TOLUA_StopSound(lua_State*) {
  AudioSourceMgr::StopSound(Get<uint32_t>(1), 0.f);
  return 0;
}

int TOLUA_IsSoundPlaying(lua_State*) {
  const Ref<AudioSource> source = AudioSourceMgr::GetSound(Get<uint32_t>(1));
  return Put(source && source->IsPlaying());
}

int TOLUA_PlayMusic(lua_State*) {
  if (GameGlobal::SwitchMusic <= 0) return Put(0);
  if (IsString(1)) return Put(AudioSourceMgr::PlayMusic(Get<std::string>(1), Get<int32_t>(2), Get<bool>(3)));
  const MBDataSoundList* row = IsNumber(1) ? MBDataSoundList::Find(Get<int32_t>(1)) : nullptr;
  return row != nullptr ? Put(AudioSourceMgr::PlayMusic(row->path, row->id, Get<bool>(2))) : Put(0);
}

int TOLUA_StopMusic(lua_State*) {
  AudioSourceMgr::StopMusic(Get<uint32_t>(1));
  return 0;
}

int TOLUA_SetMuteMusic(lua_State*) {
  const Ref<AudioSource> source = AudioSourceMgr::GetMusic(Get<uint32_t>(1));
  if (source) source->SetMuted(!IsArg(2) || Get<bool>(2));
  return 0;
}

template <auto Getter>
int TOLUA_GetSetting(lua_State*) {
  return Put(Getter());
}

template <class T, void (*Setter)(T)>
int TOLUA_SetSetting(lua_State*) {
  Setter(Get<T>(1));
  return 0;
}

}  // namespace

void LuaToPlaySound::RegisterFunctions() {
  FunctionX("Game_PlaySound", TOLUA_PlaySound);
  FunctionX("Game_StopSound", TOLUA_StopSound);
  FunctionX("Game_IsSoundPlaying", TOLUA_IsSoundPlaying);
  FunctionX("Game_PlayMusic", TOLUA_PlayMusic);
  FunctionX("Game_StopMusic", TOLUA_StopMusic);
  FunctionX("Game_SetMuteMusic", TOLUA_SetMuteMusic);
  FunctionX("Game_GetSoundEnable", TOLUA_GetSetting<GameGlobal::GetSoundEnable>);
  FunctionX("Game_GetMusicEnable", TOLUA_GetSetting<GameGlobal::GetMusicEnable>);
  FunctionX("Game_GetSoundVolume", TOLUA_GetSetting<GameGlobal::GetSoundVolume>);
  FunctionX("Game_GetMusicVolume", TOLUA_GetSetting<GameGlobal::GetMusicVolume>);
  FunctionX("Game_SetSoundEnable", TOLUA_SetSetting<bool, GameGlobal::SetSoundEnable>);
  FunctionX("Game_SetMusicEnable", TOLUA_SetSetting<bool, GameGlobal::SetMusicEnable>);
  FunctionX("Game_SetSoundVolume", TOLUA_SetSetting<float, GameGlobal::SetSoundVolume>);
  FunctionX("Game_SetMusicVolume", TOLUA_SetSetting<float, GameGlobal::SetMusicVolume>);
}

}  // namespace zambro
