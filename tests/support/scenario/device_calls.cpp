// The calls of `Drive` that stand for the device: its screen, its input, its clock, its disk and its power.

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/device/clock.h"
#include "platform/device/files.h"
#include "platform/device/folders.h"
#include "platform/device/paths.h"
#include "platform/input/input.h"
#include "platform/render/drawing.h"
#include "platform/text/digest.h"
#include "platform/text/strings.h"
#include "scripting/script_api.h"
#include "services/audio/audio_manager.h"
#include "support/allocation_counter.h"
#include "support/scenario/scenario.h"

namespace zambro::test {
namespace {

constexpr int kFinger = 0;
constexpr std::string_view kMemoryFile = "scenario_memory.json";
Vec2 gFingerPosition{};

template <TouchPhase Phase>
int TOLUA_touch(lua_State* L) {
  if (Phase != TouchPhase::Ended) gFingerPosition = Vec2(luaL_checknumber(L, 1), luaL_checknumber(L, 2));
  input::InjectTouch(kFinger, Phase, gFingerPosition);
  return 0;
}

Key KeyNamed(const std::string& name) {
  if (name == "back") return Key::Escape;
  for (const EnumMember& key : EnumMembers(Key{})) {
    if (text::EqualsIgnoreCase(key.name, name)) return static_cast<Key>(key.value);
  }
  RaiseError("there is no key '" + name + "'");
}

// A turn of the mouse wheel over a point of the screen, in notches: negative ones turn it towards the player.
int TOLUA_wheel(lua_State* L) {
  input::InjectMouseMove(Vec2(luaL_checknumber(L, 1), luaL_checknumber(L, 2)));
  input::InjectMouseWheel(static_cast<float>(luaL_checknumber(L, 3)));
  return 0;
}

int TOLUA_key(lua_State*) {
  const Key key = KeyNamed(Get<std::string>(1));
  input::InjectKey(key, true);
  input::InjectKey(key, false);
  return 0;
}

int TOLUA_type(lua_State*) {
  input::InjectText(Get<std::string>(1));
  return 0;
}

int TOLUA_screenshot(lua_State*) {
  files::WriteSafely(Get<std::string>(1), drawing::Screenshot().EncodePng(false));
  return 0;
}

int TOLUA_draw_calls(lua_State*) { return Put(static_cast<int32_t>(drawing::LastFrame().Calls().size())); }

// The host heap's allocations on the main thread since the first call. Nil where the count would take in the
// script heap too, which has its memory from malloc.
int TOLUA_allocations(lua_State*) {
  static const AllocationCounter sinceFirstCall;
  std::optional<double> count;
  if (AllocationCounter::kCountsOnlyOperatorNew) count = static_cast<double>(sinceFirstCall.Count());
  return Put(count);
}

std::vector<int32_t> gStartedSounds;

int TOLUA_sounds(lua_State* L) {
  lua_newtable(L);
  int count = 0;
  for (const int32_t id : std::exchange(gStartedSounds, {})) {
    Put(id);
    lua_rawseti(L, -2, ++count);
  }
  return 1;
}

int TOLUA_skip(lua_State*) {
  clocks::Skip(Get<double>(1));
  return 0;
}

// Relative paths are from the working folder, which a scenario can move into its scratch space.
// What the game's chance starts from, which `--seed` gives.
int TOLUA_seed(lua_State*) { return Put(static_cast<double>(clocks::Seed())); }

int TOLUA_enter_folder(lua_State*) {
  const auto path = Get<std::string>(1);
  files::MakeFolders(path);
  std::filesystem::current_path(path);
  return 0;
}

// What a disk does to writes once it is full, or read only, or not the game's to write.
struct DiskTrouble {
  std::string_view name;
  std::errc reason;
  std::vector<files::Operation> failing;
};

const std::vector<files::Operation> kChanges{files::Operation::OpenToWrite, files::Operation::MakeFolder,
                                             files::Operation::Rename, files::Operation::Remove,
                                             files::Operation::SetTime};

const std::array<DiskTrouble, 3> kDiskTroubles{{
    {"full",
     std::errc::no_space_on_device,
     {files::Operation::Write, files::Operation::Sync, files::Operation::MakeFolder}},
    {"read-only", std::errc::read_only_file_system, kChanges},
    {"denied", std::errc::permission_denied, kChanges},
}};

// Null while the disk is sound. The hook stays, so that the seam keeps track of what failed under it.
std::atomic<const DiskTrouble*> gDiskTrouble = nullptr;
// The operation in the data folder that ends the process, counted from 1 since `kill_at`; 0 for none.
std::atomic<int> gKillAt = 0;
std::atomic<int> gOperations = 0;

// What the case's runner takes for a process that wants its step to run again.
constexpr int kRunAgain = 75;

[[noreturn]] void EndToRunAgain() {
  std::fflush(nullptr);
  std::_Exit(kRunAgain);
}

void HookDisk() {
  static bool isHooked = false;
  if (std::exchange(isHooked, true)) return;
  files::SetFaultHook(
      [data = folders::Persistent() + "/"](files::Operation operation, const std::string& path) {
        if (!path.starts_with(data)) return std::error_code();
        if (gKillAt > 0 && ++gOperations == gKillAt) EndToRunAgain();
        const DiskTrouble* now = gDiskTrouble;
        if (now == nullptr || std::ranges::count(now->failing, operation) == 0) return std::error_code();
        return std::make_error_code(now->reason);
      });
}

int TOLUA_fail_writes(lua_State*) {
  const DiskTrouble* trouble = nullptr;
  if (const auto name = Get<std::optional<std::string>>(1)) {
    const auto found = std::ranges::find(kDiskTroubles, *name, &DiskTrouble::name);
    if (found == kDiskTroubles.end()) RaiseError("a disk is \"full\", \"read-only\" or \"denied\"");
    trouble = &*found;
  }
  HookDisk();
  gDiskTrouble = trouble;
  return 0;
}

// The n-th file operation in the data folder from now on, counted from 1, ends the process before it is
// made, as a power cut would; the case's runner then runs the step again.
int TOLUA_kill_at(lua_State*) {
  HookDisk();
  gOperations = 0;
  gKillAt = static_cast<int>(Get<double>(1));
  return 0;
}

int TOLUA_run_again(lua_State*) { EndToRunAgain(); }

// Every file of the data folder, by its path inside it, with the MD5 digest of its bytes. The memory that
// `Drive.remember` keeps there, in board.lua, is left out.
int TOLUA_data_files(lua_State* L) {
  const std::string folder = folders::Persistent();
  lua_newtable(L);
  for (const std::string& name : files::ListAllFiles(folder)) {
    if (name == kMemoryFile) continue;
    Put(text::Md5Hex(files::Read(paths::Join(folder, name))));
    lua_setfield(L, -2, name.c_str());
  }
  return 1;
}

// The scratch files of writes that never reached their rename, anywhere in the data folder, which the list of
// files passes over.
int TOLUA_scratch_files(lua_State* L) {
  lua_newtable(L);
  int count = 0;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator it(folders::Persistent(), error), end;
       !error && it != end; it.increment(error)) {
    if (!it->path().filename().string().starts_with(".scratch-")) continue;
    Put(std::filesystem::relative(it->path(), folders::Persistent()).string());
    lua_rawseti(L, -2, ++count);
  }
  return 1;
}

// Where `keep_files` keeps them: the scratch space beside the data folder.
std::filesystem::path KeptFolder() { return std::filesystem::path(folders::Persistent()) / "../work/kept"; }

int TOLUA_keep_files(lua_State*) {
  const std::filesystem::path kept = KeptFolder();
  std::filesystem::remove_all(kept);
  for (const std::string& name : files::ListAllFiles(folders::Persistent())) {
    if (name == kMemoryFile) continue;
    std::filesystem::create_directories((kept / name).parent_path());
    std::filesystem::copy_file(std::filesystem::path(folders::Persistent()) / name, kept / name);
  }
  return 0;
}

// The data folder holds exactly what was kept once more, and the memory of `remember`.
int TOLUA_restore_files(lua_State*) {
  const std::filesystem::path data = folders::Persistent();
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    if (entry.path().filename() != kMemoryFile) std::filesystem::remove_all(entry.path());
  }
  std::filesystem::copy(KeptFolder(), data, std::filesystem::copy_options::recursive);
  return 0;
}

int TOLUA_kill(lua_State*) {
  std::fflush(nullptr);
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace

void RegisterDeviceCalls() {
  FunctionX("press", TOLUA_touch<TouchPhase::Began>);
  FunctionX("move", TOLUA_touch<TouchPhase::Moved>);
  FunctionX("release", TOLUA_touch<TouchPhase::Ended>);
  FunctionX("wheel", TOLUA_wheel);
  FunctionX("key", TOLUA_key);
  FunctionX("type", TOLUA_type);
  FunctionX("screenshot", TOLUA_screenshot);
  FunctionX("draw_calls", TOLUA_draw_calls);
  FunctionX("allocations", TOLUA_allocations);
  AudioSourceMgr::mSoundObserver =
      Callback<int32_t>::WithoutOwner([](int32_t id) { gStartedSounds.push_back(id); });
  FunctionX("sounds", TOLUA_sounds);
  FunctionX("skip", TOLUA_skip);
  FunctionX("seed", TOLUA_seed);
  FunctionX("enter_folder", TOLUA_enter_folder);
  FunctionX("fail_writes", TOLUA_fail_writes);
  FunctionX("data_files", TOLUA_data_files);
  FunctionX("scratch_files", TOLUA_scratch_files);
  FunctionX("keep_files", TOLUA_keep_files);
  FunctionX("restore_files", TOLUA_restore_files);
  FunctionX("kill", TOLUA_kill);
  FunctionX("kill_at", TOLUA_kill_at);
  FunctionX("run_again", TOLUA_run_again);
}

}  // namespace zambro::test
