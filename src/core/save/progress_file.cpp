// The progress file: five values and their digest as JSON, scrambled, in two copies.
#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/logging/log.h"
#include "core/save/encrypt.h"
#include "core/save/game_save.h"
#include "core/save/local_save.h"
#include "core/save/progress_digest.h"
#include "core/save/save_json.h"
#include "platform/device/files.h"
#include "platform/text/format.h"

namespace zambro {
namespace {

constexpr std::string_view kSceneSaveKey = "LevelSave";
constexpr std::string_view kBrickCountKey = "BrickCount";
constexpr std::string_view kHighScoreKey = "BestScore";
constexpr std::string_view kRankKey = "KorviRank";
constexpr std::string_view kXpKey = "CurrentXP";
constexpr std::array kKeys{kSceneSaveKey, kBrickCountKey, kHighScoreKey, kRankKey, kXpKey};
constexpr int32_t kFirstRank = 1;

void LogFailure(const std::exception& error) { FWDebugUtil::LogError("GameSave error : {0}", error); }

void LogFailure(std::string_view what) { FWDebugUtil::LogError("GameSave error : {0}", what); }

// What one copy of the progress holds, as far as a load can tell.
struct Copy {
  enum class State {
    // No such file, or one that could not be read; neither says anything of the other copy.
    Absent,
    Damaged,
    // A file from before copies carried their digest, or one written by hand.
    Unchecked,
    Sound,
  };

  std::string path;
  State state = State::Absent;
  // The values, when they can be applied.
  std::optional<Json> json;
  // Those values as the defaults take them, to compare copies by.
  std::string values;
  // Why it is damaged.
  std::string flaw;

  bool IsPresent() const { return state != State::Absent; }
};

std::string PlainTextOf(std::string_view bytes) {
  return Json::accept(bytes) ? std::string(bytes) : Encrypt::DecryptString(bytes);
}

Copy ReadCopy(const std::string& path) {
  Copy copy{.path = path};
  std::optional<std::string> bytes;
  try {
    bytes = files::ReadIfExists(path);
  } catch (const FileError& error) {
    LogFailure(error);
    return copy;
  }
  if (!bytes) return copy;
  copy.state = Copy::State::Damaged;
  // A lone mode byte holds nothing, though a digit would parse.
  if (bytes->size() <= 1) {
    copy.flaw = "it holds nothing";
    return copy;
  }
  const std::string text = PlainTextOf(*bytes);
  try {
    Json json = ParseSaveJson(text);
    // Another file's JSON, such as the settings, is no copy of the progress.
    const auto holds = [&json](std::string_view key) { return json.is_object() && json.contains(key); };
    if (!std::ranges::any_of(kKeys, holds)) throw std::runtime_error("it holds none of the progress");
    GameSave defaults;
    defaults.DeserializeOverwrite(json);
    copy.values = defaults.Serialize();
    copy.json = std::move(json);
  } catch (const std::exception& error) {
    copy.flaw = error.what();
    return copy;
  }
  switch (progress_digest::Verify(text)) {
    case progress_digest::Check::Sound: copy.state = Copy::State::Sound; break;
    case progress_digest::Check::Missing: copy.state = Copy::State::Unchecked; break;
    case progress_digest::Check::Wrong: copy.flaw = "its digest does not match its values"; break;
  }
  return copy;
}

std::string Quoted(std::string_view path) { return Format("\"{0}\"", path); }

// Keeps each copy that is there in a file of its own, for someone to look into, before the next save
// replaces them. Says where, or why not, and whether every one was kept.
std::pair<std::string, bool> KeepAside(std::initializer_list<const Copy*> copies) {
  std::string kept;
  bool isEveryOneKept = true;
  for (const Copy* copy : copies) {
    if (!copy->IsPresent()) continue;
    if (!kept.empty()) kept += ", ";
    try {
      kept += Format("{0} as {1}", Quoted(copy->path), Quoted(files::CopyAside(copy->path)));
    } catch (const FileError& error) {
      kept += Format("{0} could not be kept ({1})", Quoted(copy->path), error.what());
      isEveryOneKept = false;
    }
  }
  return {kept, isEveryOneKept};
}

std::string FlawOf(const Copy& copy) {
  if (!copy.IsPresent()) return Format("{0} is missing", Quoted(copy.path));
  if (copy.state == Copy::State::Unchecked) return Format("{0} has no digest", Quoted(copy.path));
  return Format("{0} is damaged: {1}", Quoted(copy.path), copy.flaw);
}

// The twin comes first, as it always has. A copy whose digest holds wins over any other, and the other
// is only told of. Without one, copies that agree, or a lone copy without a digest, are taken as they are;
// anything else cannot be trusted, so both are kept aside and the best of them, if any, is read.
// Returns the copy to read, if any, and whether both must be written anew.
std::pair<const Copy*, bool> Choose(const Copy& twin, const Copy& main) {
  using State = Copy::State;
  const std::array<const Copy*, 2> both{&twin, &main};
  for (const Copy* sound : both) {
    if (sound->state != State::Sound) continue;
    const Copy& other = sound == &twin ? main : twin;
    // A copy without a digest beside one with it was damaged too, or left by a save that never finished.
    if (other.state == State::Damaged || other.state == State::Unchecked) {
      LogFailure(Format("{0}; the progress is read from {1}", FlawOf(other), Quoted(sound->path)));
    }
    return {sound, false};
  }
  const bool agree =
      twin.state == State::Unchecked && main.state == State::Unchecked && twin.values == main.values;
  const bool isAlone = (twin.state == State::Unchecked && !main.IsPresent()) ||
                       (main.state == State::Unchecked && !twin.IsPresent());
  if (agree || isAlone) return {twin.state == State::Unchecked ? &twin : &main, false};
  if (!twin.IsPresent() && !main.IsPresent()) return {nullptr, false};

  const Copy* best = nullptr;
  for (const State state : {State::Unchecked, State::Damaged}) {
    for (const Copy* copy : both) {
      if (!best && copy->state == state && copy->json) best = copy;
    }
  }
  const auto [kept, isEveryOneKept] = KeepAside({&twin, &main});
  // A copy that could not be kept is not written over at once; the next save of the game still replaces it.
  LogFailure(Format("the two copies of the progress cannot be trusted: {0}, and {1}. They are kept: {2}. {3}",
                    FlawOf(twin), FlawOf(main), kept,
                    best ? Format("The progress is read from {0}", Quoted(best->path))
                         : std::string("The progress starts anew")));
  return {best, isEveryOneKept};
}

}  // namespace

std::string GameSave::Serialize() const {
  const Json json{{kSceneSaveKey, mSceneSave},
                  {kBrickCountKey, mUserBrickCount},
                  {kHighScoreKey, mUserHighScore},
                  {kRankKey, mPlayerRank},
                  {kXpKey, mCurrentXP}};
  // A stray byte in the scripts' text must not keep the rest from being saved.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void GameSave::DeserializeOverwrite(const Json& json) {
  if (!json.is_object()) throw std::runtime_error("the progress is no JSON object");
  const int32_t brickCount = ReadSavedInt(json, kBrickCountKey).value_or(mUserBrickCount);
  const int32_t highScore = ReadSavedInt(json, kHighScoreKey).value_or(mUserHighScore);
  const int32_t rank = ReadSavedInt(json, kRankKey).value_or(mPlayerRank);
  const int32_t xp = ReadSavedInt(json, kXpKey).value_or(mCurrentXP);

  if (const auto text = json.find(kSceneSaveKey); text != json.end() && !text->is_null()) {
    mSceneSave = text->is_string() ? text->get<std::string>() : std::string();
  }
  mUserBrickCount = brickCount;
  mUserHighScore = highScore;
  mPlayerRank = std::max(kFirstRank, rank);
  mCurrentXP = xp;
}

void GameSave::Load() {
  const Copy twin = ReadCopy(mConfigTmpUri());
  const Copy main = ReadCopy(mConfigUri());
  const auto [chosen, isRewritten] = Choose(twin, main);
  if (chosen) DeserializeOverwrite(*chosen->json);
  // Sound copies again, now that the old ones are safe, so that the next start need not keep them again.
  if (isRewritten) Save();
  try {
    OnGameStart();
  } catch (const std::exception& error) {
    LogFailure(error);
  }
}

void GameSave::Save() {
  try {
    LocalSave::SaveEncrypt2Text(*this, progress_digest::Append(Serialize()));
  } catch (const FileError& error) {
    if (!error.IsRepeat()) LogFailure(error);
  } catch (const std::exception& error) {
    LogFailure(error);
  }
}

void GameSave::SaveOnQuit() {
  if (LocalSave::mArchiveIsLoaded) GetInstance().Flush();
}

std::optional<Json> LocalSave::ReadJson(const std::string& path) {
  const std::optional<std::string> bytes = files::ReadIfExists(path);
  // A lone mode byte holds nothing, though a digit would parse.
  if (!bytes || bytes->size() <= 1) return std::nullopt;
  try {
    return ParseSaveJson(PlainTextOf(*bytes));
  } catch (const std::exception& error) {
    FWDebugUtil::LogError("ReadJson error : {0}", error);
    return std::nullopt;
  }
}

void LocalSave::SaveEncrypt2Text(const UJsonBaseC& object, std::string_view text) {
  std::string bytes;
  const uint8_t mode = Encrypt::EncryptString(text, bytes);
  if (mode == 0) return;
  bytes.insert(bytes.begin(), static_cast<char>(mode));
  files::WriteSafelyMakingFolders(object.mConfigUri(), bytes);
  try {
    files::WriteSafely(object.mConfigTmpUri(), bytes);
  } catch (const FileError& error) {
    // The twin is read first, so an old one would hide the newer main copy from the next load. A full disk
    // still lets it go, and that makes room.
    try {
      files::Remove(object.mConfigTmpUri());
    } catch (const FileError&) {
      // Then the next load takes the old progress, which is whole too.
      throw error;
    }
    throw FileError(
        Format("{0}; it is removed, and the next start reads \"{1}\"", error.what(), object.mConfigUri()),
        error.Reason(), error.IsRepeat());
  }
}

}  // namespace zambro
