// The one place where sounds and music are started and stopped. Until Init has run, nothing plays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/callback.h"
#include "platform/scene/component.h"
#include "resources/pools/asset_pool.h"

namespace zambro {

class AudioSource;

// A handle names one play of a sound or of a piece of music; 0 means that nothing was started.
class AudioSourceMgr final : public Component {
  ZAMBRO_TYPE(AudioSourceMgr, Component)

 public:
  // When one sound id may start again: always, once it has ended, in the next frame, or from its middle on.
  enum class PlayMode : int32_t { Multiple, Single, Frame, Twice };

  static inline Ref<AudioSourceMgr> mInstance;
  // Told the id of every sound that is started.
  static inline Callback<int32_t> mSoundObserver;

  static void Init();

  // By an id of the sound table, or by a path below "Sounds/". A play of a clip that is still waiting to
  // start is joined, and its handle returned.
  static uint32_t PlaySound(int32_t id, bool loop, float fadeTime, PlayMode mode);
  static uint32_t PlaySound(int32_t id, PlayMode mode) { return PlaySound(id, false, 0.f, mode); }
  static uint32_t PlaySound(std::string_view filename, int32_t IdForAssetPool, bool loop, float fadeTime,
                            PlayMode mode);
  // Only a sound that was faded in is faded out.
  static void StopSound(uint32_t index, float fadeLength);
  static Ref<AudioSource> GetSound(uint32_t index);

  // While music is switched off the request is kept, and started under a new handle once it is on again.
  static uint32_t PlayMusic(std::string_view filename, int32_t IdForAssetPool, bool loop);
  static void StopMusic(uint32_t index);
  static void StopAllMusic();
  static Ref<AudioSource> GetMusic(uint32_t index);

  // Both stop everything.
  static void Clear();
  static void Release() { Clear(); }

  // After a change of the player's settings.
  static void UpdateMusicVolume();
  static void UpdateSoundVolume();

 private:
  struct AudioPlayNode {
    uint32_t index = 0;
    int32_t IdForSound = 0;
    Ref<AudioSource> audio;
    AssetPool::CachePtr cache;  // Until the clip is bound.
    float fadeTime = 0.f;
    float fadeTimeCounter = 0.f;
    float mPlayingTime = 0.f;
    bool mIsLoaded = true;  // False during a fading stop.
  };
  using NodeList = std::vector<AudioPlayNode>;

  struct YetPlayMusicInfo {
    std::string name;
    int32_t IdForAssetPool = 0;
    bool mIsLoop = false;
    uint32_t index = 0;
  };

  void OnLateFrame() override;

  static uint32_t NextHandle();
  bool MayStart(int32_t id, PlayMode mode);
  AudioPlayNode& AddNode(NodeList& list, AssetPool::CachePtr cache, int32_t id, float volume, bool loop);

  // These are false when the node is to be released.
  static bool BindClip(AudioPlayNode& node);
  static bool AdvanceSound(AudioPlayNode& node);
  static bool AdvanceFade(AudioPlayNode& node);
  static bool AdvanceMusic(AudioPlayNode& node);

  void RemoveSound(size_t position) { RemoveNode(mCurrSoundsList, position); }
  void RemoveMusic(size_t position) { RemoveNode(mCurrMusicsList, position); }
  void RemoveNode(NodeList& list, size_t position);

  static inline uint32_t mAudioIdCreator = 0;

  NodeList mCurrSoundsList;
  NodeList mCurrMusicsList;
  std::vector<Ref<AudioSource>> mAudioRecyclePool;
  std::vector<YetPlayMusicInfo> mYetPlayMusic;
  std::unordered_map<int32_t, int32_t> mSoundForFrameFlagsDic;
};

}  // namespace zambro
