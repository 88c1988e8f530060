// The progress file: five values as JSON, scrambled, in two copies.
#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/logging/log.h"
#include "core/save/encrypt.h"
#include "core/save/game_save.h"
#include "core/save/local_save.h"
#include "core/save/save_json.h"
#include "platform/device/files.h"

namespace zambro {
namespace {

constexpr std::string_view kSceneSaveKey = "LevelSave";
constexpr std::string_view kBrickCountKey = "BrickCount";
constexpr std::string_view kHighScoreKey = "BestScore";
constexpr std::string_view kRankKey = "KorviRank";
constexpr std::string_view kXpKey = "CurrentXP";
constexpr int32_t kFirstRank = 1;

void LogFailure(const std::exception& error) { FWDebugUtil::LogError("GameSave error : {0}", error); }

bool TryLoadCopy(GameSave& save, const std::string& path) {
  try {
    const std::optional<Json> json = LocalSave::ReadJson(path);
    if (json) save.DeserializeOverwrite(*json);
    return json.has_value();
  } catch (const std::exception& error) {
    LogFailure(error);
    return false;
  }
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
  // The twin is written last, so it is read first; when it is missing or damaged, the main copy serves.
  if (!TryLoadCopy(*this, mConfigTmpUri())) TryLoadCopy(*this, mConfigUri());
  try {
    OnGameStart();
  } catch (const std::exception& error) {
    LogFailure(error);
  }
}

void GameSave::Save() {
  try {
    LocalSave::SaveEncrypt2Text(*this, Serialize());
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
    return ParseSaveJson(Json::accept(*bytes) ? *bytes : Encrypt::DecryptString(*bytes));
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
