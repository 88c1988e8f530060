// Makes the fuzzing targets' first inputs from the sample content, in its source form and as the build packs
// it: small packages and bundles, a patch, side files, progress files, tables and the level file.
// usage: fuzz_make_seeds SOURCE_CONTENT PACKED_CONTENT OUTPUT

#include <filesystem>
#include <iostream>
#include <map>
#include <vector>

#include "core/save/encrypt.h"
#include "core/save/game_save.h"
#include "core/save/side_file_format.h"
#include "fuzz/fuzz_support.h"
#include "platform/device/files.h"
#include "platform/package/container.h"
#include "platform/package/patch.h"

namespace zambro {
namespace {

namespace fs = std::filesystem;

// libFuzzer takes the longest seed as the longest input, and long inputs are slow to mutate.
constexpr uintmax_t kMostSeedBytes = 32 * 1024;

// Makes the missing parent folders, so a target whose seeds are all written through here needs no
// folder made beforehand.
void Write(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  files::WriteSafely(file, bytes);
}

// Looks at the folder itself, not below it. A missing folder throws, which main reports as a
// failure.
std::vector<fs::path> SmallFiles(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> found;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == extension && entry.file_size() <= kMostSeedBytes) found.push_back(entry);
  }
  return found;
}

// The smallest asset of each type that the packed bundles hold, in one bundle.
std::string SmallBundle(const fs::path& packed) {
  // Each entry is kept with its container, because its bytes are read only after the search has
  // gone through the files. The map orders the result by type.
  std::map<uint8_t, std::pair<std::shared_ptr<Container>, ContainerEntry>> smallest;
  for (const fs::directory_entry& file : fs::directory_iterator(packed)) {
    if (file.path().extension() != ".bytes") continue;
    const auto bundle = std::make_shared<Container>(file.path(), ContainerKind::Bundle);
    for (const ContainerEntry& entry : bundle->Entries()) {
      // One asset may take half the limit, 16 KiB. A type with nothing that small is left out of
      // the bundle.
      if (entry.storedSize > kMostSeedBytes / 2) continue;
      const auto known = smallest.find(entry.type);
      // The comparison is strict, so among entries of equal size the first one found stays.
      if (known == smallest.end() || entry.storedSize < known->second.second.storedSize) {
        smallest[entry.type] = {bundle, entry};
      }
    }
  }
  std::vector<StoredEntry> entries;
  for (const auto& [type, found] : smallest) {
    const auto& [bundle, entry] = found;
    // The stored bytes are copied as they are, together with their storage kind and full size, so
    // nothing is unpacked or packed again.
    entries.push_back({entry.name, entry.type, entry.storage, entry.size, bundle->ReadStored(entry)});
  }
  return BuildContainer(ContainerKind::Bundle, entries);
}

void MakePackageSeeds(const fs::path& packed, const fs::path& out) {
  // copy_file throws if the target exists and does not make folders, so this relies on main having
  // emptied and remade the output.
  for (const fs::path& file : SmallFiles(packed, ".rodh3")) fs::copy_file(file, out / file.filename());
  Write(out / "before", fuzz::PackageBeforePatch().Bytes({}));
}

void MakeBundleSeeds(const fs::path& packed, const fs::path& out) {
  for (const fs::path& file : SmallFiles(packed, ".bytes")) fs::copy_file(file, out / file.filename());
  Write(out / "smallest-of-each-type", SmallBundle(packed));
}

// Both ways of taking a patch: signed here, and as it is.
void MakePatchSeeds(const fs::path& out) {
  fuzz::PackageBeforePatch().Write(out / "before.tmp", {});
  fuzz::PackageAfterPatch().Write(out / "after.tmp");
  const std::string patch = patch::Make(Container(out / "before.tmp"), Container(out / "after.tmp"));
  // The first byte tells the target which way to take the patch, 0 for signed here and 1 for as it
  // is. It is a char added to a string, so the zero byte is kept.
  Write(out / "signed-here", '\0' + patch);
  Write(out / "as-it-is", '\1' + patch);
  // The two packages were needed only to make the patch, and would otherwise be left among the
  // seeds.
  fs::remove(out / "before.tmp");
  fs::remove(out / "after.tmp");
}

void MakeSideFileSeeds(const fs::path& out) {
  GameInProgress game;
  game.CurrentLevelNo = 3;
  game.NumberOfCollectIdForGoal = "Red 3#Blue 5";
  // The first byte picks the side file's format: 0, 1 or 2, in the order written here.
  Write(out / "user-pref", '\0' + EncodeUserPref(UserPref()));
  Write(out / "game-in-progress", '\1' + EncodeGameInProgress(game));
  Write(out / "boosters", '\2' + EncodeBoosters({{{}, {BoosterTypeEnum::WrenchBoard, 0, 3}}}));
}

void MakeProgressSeeds(const fs::path& out) {
  GameSave save;
  save.mSceneSave = R"({"booster": {"count": 2}})";
  save.mUserHighScore = 1200;
  const std::string text = save.Serialize();
  Write(out / "plain", text);
  std::string scrambled;
  const uint8_t mode = Encrypt::EncryptString(text, scrambled);
  // The mode that EncryptString returns goes in front as one byte, since the scrambled text is
  // kept apart from it.
  Write(out / "scrambled", static_cast<char>(mode) + scrambled);
}

void MakeTableSeeds(const fs::path& source, const fs::path& out) {
  for (const fs::path& file : SmallFiles(source / "mb", ".txt")) {
    // The table's name makes up the first line and its content follows: a file define.txt gives a
    // seed named define that starts with the line define.
    Write(out / file.stem(), file.stem().string() + '\n' + files::Read(file));
  }
}

void MakeLevelSeeds(const fs::path& source, const fs::path& out) {
  Write(out / "levels", files::Read(source / "Game/LevelData.xml"));
}

}  // namespace
}  // namespace zambro

// Exits with 2 for a wrong number of arguments, 1 when a step throws, and 0 once all the seeds are
// written.
int main(int argc, char** argv) {
  using namespace zambro;
  if (argc != 4) {
    std::cerr << "usage: fuzz_make_seeds SOURCE_CONTENT PACKED_CONTENT OUTPUT\n";
    return 2;
  }
  const fs::path source = argv[1];
  const fs::path packed = argv[2];
  const fs::path out = argv[3];
  try {
    fuzz::Scratch();
    // Deletes the whole output folder, so that no seed of an earlier run stays. OUTPUT must
    // therefore be a folder that holds nothing else.
    fs::remove_all(out);
    // These three need their folders in advance, as their seeds are partly copied or written by
    // other means than Write.
    for (const char* target : {"package", "bundle", "patch"}) fs::create_directories(out / target);
    MakePackageSeeds(packed, out / "package");
    MakeBundleSeeds(packed, out / "bundle");
    MakePatchSeeds(out / "patch");
    MakeSideFileSeeds(out / "side_files");
    MakeProgressSeeds(out / "progress");
    MakeTableSeeds(source, out / "table");
    MakeLevelSeeds(source, out / "level_file");
  } catch (const std::exception& error) {
    std::cerr << "fuzz_make_seeds: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
