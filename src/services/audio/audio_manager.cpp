/*
 * Plays sounds and music through pooled audio sources. A play call requests a clip, adds a node
 * that holds the loading cache and returns the node's handle, or 0 on failure; nothing is heard
 * yet. OnLateFrame then moves the nodes on: it binds a loaded clip, plays it, runs a sound's fades
 * and removes a node that has finished or failed. Music requested while music is off waits in a
 * list of its own until UpdateMusicVolume starts it.
 */
#include "services/audio/audio_manager.h"

#include <algorithm>
#include <utility>

#include "core/app/game_app.h"
#include "core/app/game_global.h"
#include "core/logging/log.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/device/clock.h"
#include "platform/scene/scene_object.h"
#include "resources/pools/asset_pool_manager.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "tables/rows/rows.h"

namespace zambro {
namespace {

// Null for a clip that has failed to load before.
AssetPool::CachePtr RequestClip(std::string_view filename) {
  if (AssetPoolManager::mSoundsPool == nullptr) return nullptr;
  return AssetPoolManager::mSoundsPool->LoadAsync(PkgBundleMgr::CacheConcat("Sounds/", filename));
}

// The list's size when no entry has that handle.
template <class Entry>
size_t PositionOf(const std::vector<Entry>& list, uint32_t index) {
  return std::ranges::find(list, index, &Entry::index) - list.begin();
}

template <class Node>
Ref<AudioSource> SourceOf(const std::vector<Node>& nodes, uint32_t index) {
  const size_t position = PositionOf(nodes, index);
  return position < nodes.size() ? nodes[position].audio : nullptr;
}

// A source that was destroyed behind the manager's back keeps its node until the next late pass.
template <class Node>
void ApplySettings(const std::vector<Node>& nodes, bool isEnabled, float volume) {
  for (const Node& node : nodes) {
    if (!node.audio) continue;
    node.audio->SetMuted(!isEnabled);
    node.audio->SetVolume(volume);
  }
}

}  // namespace

void AudioSourceMgr::Init() {
  if (mInstance) return;
  mInstance = SceneObject::Create("AudioSourceMgr", GameApp::GetGameObject())->AddComponent<AudioSourceMgr>();
}

uint32_t AudioSourceMgr::PlaySound(int32_t id, bool loop, float fadeTime, PlayMode mode) {
  const MBDataSoundList* row = MBDataSoundList::Find(id);
  return row != nullptr ? PlaySound(row->path, id, loop, fadeTime, mode) : 0;
}

uint32_t AudioSourceMgr::PlaySound(std::string_view filename, int32_t IdForAssetPool, bool loop,
                                   float fadeTime, PlayMode mode) {
  if (!mInstance || !GameGlobal::GetSoundEnable()) return 0;
  AssetPool::CachePtr cache = RequestClip(filename);
  // MayStart comes last because in Frame mode it marks this frame as used, which a clip that
  // cannot be had must not do.
  if (!cache || !mInstance->MayStart(IdForAssetPool, mode)) return 0;

  NodeList& sounds = mInstance->mCurrSoundsList;
  // A node keeps its cache only until its clip is bound, so this finds a sound still waiting for
  // the same clip. The new request joins it, and its own loop, fade and id are not used.
  const auto waiting = std::ranges::find(sounds, cache, &AudioPlayNode::cache);
  if (waiting != sounds.end()) return waiting->index;

  AudioPlayNode& node =
      mInstance->AddNode(sounds, std::move(cache), IdForAssetPool, GameGlobal::GetSoundVolume(), loop);
  node.fadeTime = fadeTime;
  node.mPlayingTime = clocks::GameTime();
  // Copied before the observer runs, since a sound it starts or stops can move the list's nodes
  // and leave `node` dangling.
  const uint32_t handle = node.index;
  mSoundObserver(IdForAssetPool);
  return handle;
}

bool AudioSourceMgr::MayStart(int32_t id, PlayMode mode) {
  if (mode == PlayMode::Multiple) return true;
  if (mode == PlayMode::Frame) {
    // The id's last frame is replaced by this one and compared with it: a first call in frame 120
    // finds an older number and may start, a second finds 120 and may not.
    return std::exchange(mSoundForFrameFlagsDic[id], clocks::FrameCount()) != clocks::FrameCount();
  }
  // For a 2-second clip, Twice allows another start after 1 second, and any other mode that gets
  // here after the full 2. A node without a clip yet does not count.
  const float share = mode == PlayMode::Twice ? 0.5f : 1.f;
  return std::ranges::none_of(mCurrSoundsList, [id, share](const AudioPlayNode& node) {
    return node.IdForSound == id && node.audio && node.audio->Clip() &&
           clocks::GameTime() - node.mPlayingTime < node.audio->Clip()->Length() * share;
  });
}

void AudioSourceMgr::StopSound(uint32_t index, float fadeLength) {
  if (!GetSound(index)) return;
  const size_t position = PositionOf(mInstance->mCurrSoundsList, index);
  AudioPlayNode& node = mInstance->mCurrSoundsList[position];
  // Only a sound that was given a fade when it started can fade out; the others stop at once,
  // whatever `fadeLength` says.
  if (fadeLength <= 0.f || node.fadeTime <= 0.f) return mInstance->RemoveSound(position);
  node.fadeTime = fadeLength;
  node.fadeTimeCounter = 0.f;
  // With a start time of 0 the sound no longer holds back MayStart once the game has run longer
  // than the clip.
  node.mPlayingTime = 0.f;
  // Makes AdvanceFade lower the volume instead of raising it.
  node.mIsLoaded = false;
}

Ref<AudioSource> AudioSourceMgr::GetSound(uint32_t index) {
  return mInstance ? SourceOf(mInstance->mCurrSoundsList, index) : nullptr;
}

uint32_t AudioSourceMgr::PlayMusic(std::string_view filename, int32_t IdForAssetPool, bool loop) {
  if (!mInstance) return 0;
  if (!GameGlobal::GetMusicEnable()) {
    mInstance->mYetPlayMusic.push_back({std::string(filename), IdForAssetPool, loop, NextHandle()});
    return mInstance->mYetPlayMusic.back().index;
  }
  AssetPool::CachePtr cache = RequestClip(filename);
  if (!cache) return 0;
  NodeList& tracks = mInstance->mCurrMusicsList;
  return mInstance->AddNode(tracks, std::move(cache), IdForAssetPool, GameGlobal::GetMusicVolume(), loop)
      .index;
}

void AudioSourceMgr::StopMusic(uint32_t index) {
  // A waiting track has a handle but no source, so its handle is looked up in the waiting list
  // instead.
  if (GetMusic(index)) {
    mInstance->RemoveMusic(PositionOf(mInstance->mCurrMusicsList, index));
  } else if (mInstance) {
    std::erase_if(mInstance->mYetPlayMusic,
                  [index](const YetPlayMusicInfo& info) { return info.index == index; });
  }
}

void AudioSourceMgr::StopAllMusic() {
  if (!mInstance) return;
  while (!mInstance->mCurrMusicsList.empty()) mInstance->RemoveMusic(0);
  mInstance->mYetPlayMusic.clear();
}

Ref<AudioSource> AudioSourceMgr::GetMusic(uint32_t index) {
  return mInstance ? SourceOf(mInstance->mCurrMusicsList, index) : nullptr;
}

void AudioSourceMgr::Clear() {
  while (mInstance && !mInstance->mCurrSoundsList.empty()) mInstance->RemoveSound(0);
  StopAllMusic();
}

void AudioSourceMgr::UpdateMusicVolume() {
  if (!mInstance) return;
  if (GameGlobal::GetMusicEnable()) {
    // The waiting list is emptied before the first track starts, so a later call does not start
    // them again.
    for (const YetPlayMusicInfo& info : std::exchange(mInstance->mYetPlayMusic, {})) {
      PlayMusic(info.name, info.IdForAssetPool, info.mIsLoop);
    }
  }
  ApplySettings(mInstance->mCurrMusicsList, GameGlobal::GetMusicEnable(), GameGlobal::GetMusicVolume());
}

void AudioSourceMgr::UpdateSoundVolume() {
  if (!mInstance) return;
  ApplySettings(mInstance->mCurrSoundsList, GameGlobal::GetSoundEnable(), GameGlobal::GetSoundVolume());
}

uint32_t AudioSourceMgr::NextHandle() { return ++mAudioIdCreator; }

AudioSourceMgr::AudioPlayNode& AudioSourceMgr::AddNode(NodeList& list, AssetPool::CachePtr cache, int32_t id,
                                                       float volume, bool loop) {
  Ref<AudioSource> source;
  if (!mAudioRecyclePool.empty()) {
    source = mAudioRecyclePool.front();
    mAudioRecyclePool.erase(mAudioRecyclePool.begin());
  }
  // A pooled source may have been destroyed meanwhile, which also leaves `source` null.
  if (!source) source = SceneObject::Create("PlaySound", Owner())->AddComponent<AudioSource>();
  source->Owner().SetActive(true);
  source->SetVolume(volume);
  source->SetMuted(false);
  source->SetLooping(loop);
  return list.emplace_back(AudioPlayNode{NextHandle(), id, source, std::move(cache)});
}

// The last node takes the place of the one removed.
void AudioSourceMgr::RemoveNode(NodeList& list, size_t position) {
  if (const Ref<AudioSource> source = list[position].audio) {
    source->SetClip(nullptr);
    source->Owner().SetActive(false);
    mAudioRecyclePool.push_back(source);
  }
  std::swap(list[position], list.back());
  list.pop_back();
}

void AudioSourceMgr::OnLateFrame() {
  LogFailureOf([this] {
    // Backwards, because a removal moves the last node to `i`: when B is removed from A, B, C,
    // then C lands at 1 after its turn, while a forward loop would skip it.
    for (size_t i = mCurrSoundsList.size(); i-- > 0;) {
      if (!mCurrSoundsList[i].audio || !AdvanceSound(mCurrSoundsList[i])) RemoveSound(i);
    }
    for (size_t i = mCurrMusicsList.size(); i-- > 0;) {
      if (!mCurrMusicsList[i].audio || !AdvanceMusic(mCurrMusicsList[i])) RemoveMusic(i);
    }
  });
}

bool AudioSourceMgr::BindClip(AudioPlayNode& node) {
  // Taking the cache out of the node marks it as started. A load that failed or gave no AudioClip
  // makes this return false, and the node is removed.
  const AssetPool::CachePtr cache = std::exchange(node.cache, nullptr);
  node.audio->SetClip(cache->IsDone() ? AssetCast<AudioClip>(cache->asset) : nullptr);
  return static_cast<bool>(node.audio->Clip());
}

bool AudioSourceMgr::AdvanceSound(AudioPlayNode& node) {
  if (!node.cache) return node.fadeTimeCounter < node.fadeTime ? AdvanceFade(node) : node.audio->IsPlaying();
  if (node.cache->IsAsync()) return true;
  if (!BindClip(node)) return false;

  // A 5-second fade on a 2-second clip becomes 2 seconds. While fading in, AdvanceFade does not
  // ask whether the source still plays, so a longer fade would keep the node after its clip had
  // ended.
  node.fadeTime = std::min(node.fadeTime, node.audio->Clip()->Length());
  if (node.fadeTime > 0.f) node.audio->SetVolume(0.f);
  node.mPlayingTime = clocks::GameTime();
  node.audio->Play();
  return true;
}

bool AudioSourceMgr::AdvanceFade(AudioPlayNode& node) {
  // Above 0, since AdvanceSound calls this only while the counter is below the fade time. Fading
  // out from 0.8 with 1 second left, a frame of 0.25 gives 0.6 and the next, with 0.75 left, 0.4.
  const float timeLeft = node.fadeTime - node.fadeTimeCounter;
  node.fadeTimeCounter += clocks::DeltaTime();
  if (node.mIsLoaded) {
    node.audio->SetVolume(GameGlobal::GetSoundVolume() * Clamp01(node.fadeTimeCounter / node.fadeTime));
    return true;
  }
  // Straight down from wherever the volume stood.
  node.audio->SetVolume(node.audio->Volume() * (1.f - clocks::DeltaTime() / timeLeft));
  // False at the end of the fade-out, which makes OnLateFrame remove the sound.
  return node.fadeTimeCounter < node.fadeTime;
}

bool AudioSourceMgr::AdvanceMusic(AudioPlayNode& node) {
  if (node.cache) {
    if (node.cache->IsAsync()) return true;
    if (!BindClip(node)) return false;
    node.audio->Play();
  }
  return node.audio->IsPlaying();
}

}  // namespace zambro
