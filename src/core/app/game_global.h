// The switches that the whole game reads. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zambro {

class JsonGameConfig;
class SceneObject;

class GameGlobal {
 public:
  static inline std::string platform = "Android";
  // The layer that the second interface camera draws, and the same as a mask.
  static inline int32_t Gui2Culling = 11;
  static inline int32_t nUiCamera2Culling = 1 << Gui2Culling;
  // 1 when the player is in the European Economic Area.
  static inline int32_t IsEEA = 0;
  static inline int32_t FPS = 60;
  static inline int32_t NoADS = 0;
  static inline int32_t TestADS = 0;
  // The server host that scripts use.
  static inline std::string OptIP = "localhost";
  // Scripts start music only while this is above 0.
  static inline int32_t SwitchMusic = 1;
  static inline bool IsAppExit = false;
  static inline bool IsAppStarted = false;
  static inline bool IsEnableAtlasAutoUnload = true;

  // The audio settings, once they are read. Until then all is on at full volume, and nothing can be changed.
  static inline JsonGameConfig* mJsonCfg = nullptr;
  static JsonGameConfig& LoadConfig();
  static void OnBeginScene() { LoadConfig(); }

  static bool GetMusicEnable();
  static bool GetSoundEnable();
  static bool GetVoiceEnable();
  static void SetMusicEnable(bool enable);
  static void SetSoundEnable(bool enable);
  static void SetVoiceEnable(bool enable);

  // From 0 to 1, kept as whole percent.
  static float GetMusicVolume();
  static float GetSoundVolume();
  static float GetVoiceVolume();
  static void SetMusicVolume(float volume);
  static void SetSoundVolume(float volume);
  static void SetVoiceVolume(float volume);

  // Developer flags. Their names ignore letter case, and one that was never set is false.
  static void SetGmGlobalFlag(std::string_view name, bool value);
  static bool IsGmGlobalFlag(std::string_view name);

  // Such as "/Root/Panel/Button".
  static std::string GetGameObjectPath(const SceneObject& obj);
};

}  // namespace zambro
