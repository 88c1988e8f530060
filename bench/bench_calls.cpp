#include "bench_calls.h"

#include <memory>
#include <string>
#include <vector>

#include "bare_sdl.h"
#include "measures.h"
#include "platform/device/system.h"
#include "platform/render/drawing.h"
#include "platform/render/graphics_device.h"
#include "platform/render/screen.h"
#include "scripting/script_api.h"
#include "support/allocation_counter.h"

namespace zambro::bench {
namespace {

constexpr size_t kMostLaps = 10'000;
constexpr int kWarmingFrames = 2;
constexpr int kMostSettlingFrames = 2000;
constexpr const char* kPlainClass = "zambro.bench.Plain";

struct Lap {
  double seconds;
  size_t allocations;
};

int64_t gSince = 0;
// Never destroyed: the video driver may have stopped before the statics go.
GraphicsDevice* gDevice = nullptr;
std::unique_ptr<test::AllocationCounter> gAllocations;
std::vector<Lap> gLaps;
double gLapStart = 0.;
size_t gLapAllocations = 0;

// The pair of the trampoline's host function: the least a C function can do with two numbers.
int RawAdd(lua_State* L) {
  lua_pushnumber(L, luaL_checknumber(L, 1) + luaL_checknumber(L, 2));
  return 1;
}
int TOLUA_add(lua_State*) { return Put(Get<double>(1) + Get<double>(2)); }

// A userdata with one method, found through its metatable's __index as a plain binding would.
struct Plain {
  int32_t id;
};
int PlainId(lua_State* L) {
  lua_pushinteger(L, static_cast<const Plain*>(luaL_checkudata(L, 1, kPlainClass))->id);
  return 1;
}
int RawPlain(lua_State* L) {
  auto* plain = static_cast<Plain*>(lua_newuserdata(L, sizeof(Plain)));
  plain->id = static_cast<int32_t>(luaL_optinteger(L, 1, 1));
  if (luaL_newmetatable(L, kPlainClass) != 0) {
    lua_newtable(L);
    lua_pushcfunction(L, PlainId);
    lua_setfield(L, -2, "GetInstanceID");
    lua_setfield(L, -2, "__index");
  }
  lua_setmetatable(L, -2);
  return 1;
}

// Shows the last frame's draw list as the window would. False when the device failed; the text is pushed.
bool Present(lua_State* L) {
  if (gDevice == nullptr) return true;
  try {
    gDevice->Present(drawing::LastFrame());
    return true;
  } catch (const std::exception& error) {
    lua_pushstring(L, error.what());
    return false;
  }
}

// Laps are plain C functions, so that no trampoline stands between two of them; they allocate nothing.
// Given true, it goes on with the laps so far. It presents the frame before, so that the device has made its
// copies of the textures before the first lap, and presents it once more: the software OpenGL driver compiles
// its shaders only on a second frame that draws with them, at about a hundred allocations, as a window does
// in its first frames. Then it presents until a frame neither makes a copy nor leaves one, since the device
// copies the textures of what lies out of view one a frame at most, once their pixels are ready.
int RawBeginLaps(lua_State* L) {
  const bool isGoingOn = lua_toboolean(L, 1) != 0;
  for (int i = 0; i < kWarmingFrames; ++i) {
    if (!Present(L)) return lua_error(L);
  }
  for (int i = 0; gDevice != nullptr && gDevice->IsCopying() && i < kMostSettlingFrames; ++i) {
    if (!Present(L)) return lua_error(L);
  }
  if (gDevice != nullptr && gDevice->IsCopying()) {
    lua_pushfstring(L, "the device was still copying textures after %d frames", kMostSettlingFrames);
    return lua_error(L);
  }
  if (!isGoingOn) gLaps.clear();
  gLapAllocations = gAllocations->Count();
  gLapStart = ThreadCpuSeconds();
  return 0;
}
int RawLap(lua_State* L) {
  if (!Present(L)) return lua_error(L);
  const double now = ThreadCpuSeconds();
  const size_t allocations = gAllocations->Count();
  if (gLaps.size() < kMostLaps) gLaps.push_back({now - gLapStart, allocations - gLapAllocations});
  gLapAllocations = gAllocations->Count();
  gLapStart = ThreadCpuSeconds();
  return 0;
}

// The median seconds of a lap, and the allocations of the lap that made the most.
int TOLUA_laps(lua_State*) {
  std::vector<double> seconds;
  size_t allocations = 0;
  for (const Lap& lap : gLaps) {
    seconds.push_back(lap.seconds);
    allocations = std::max(allocations, lap.allocations);
  }
  return Put(Median(std::move(seconds)), static_cast<double>(allocations));
}

int TOLUA_cpu(lua_State*) { return Put(ThreadCpuSeconds()); }
int TOLUA_wall(lua_State*) { return Put(static_cast<double>(SteadyNanoseconds() - gSince) / 1e9); }
// What malloc has handed out and not yet had back. The script state allocates through it too.
int TOLUA_heap(lua_State*) { return Put(static_cast<double>(device::MeasureMemory().heapUsed)); }
int TOLUA_peak_memory(lua_State*) { return Put(static_cast<double>(PeakResidentBytes())); }
int TOLUA_draw_calls(lua_State*) { return Put(static_cast<int32_t>(drawing::LastFrame().Calls().size())); }

int TOLUA_report(lua_State*) {
  Report(Get<std::string>(1), Get<double>(2));
  return 0;
}

// The median seconds per frame of a bare loop that submits the draw list of the frame before its first run.
// It is run in turns with the game's frames, so that both meet the same load on the machine.
std::unique_ptr<BareLoop> gBareLoop;
std::vector<double> gBareFrames;
int TOLUA_bare_loop(lua_State*) {
  if (!gBareLoop) gBareLoop = std::make_unique<BareLoop>(drawing::LastFrame());
  gBareFrames.push_back(gBareLoop->SecondsPerFrame(Get<int32_t>(1)));
  return Put(Median(gBareFrames));
}

void SetRaw(lua_State* L, const char* name, lua_CFunction function) {
  lua_pushcfunction(L, function);
  lua_setfield(L, -2, name);
}

}  // namespace

void RegisterBenchCalls(int64_t since, bool withDevice) {
  gSince = since;
  gAllocations = std::make_unique<test::AllocationCounter>();
  gLaps.reserve(kMostLaps);
  if (withDevice) {
    StartVideo();
    gDevice = new GraphicsDevice(MakeWindow(screen::Size()));
  }

  const auto scope = RgsM("Bench");
  lua_State* L = CurrentState();
  SetRaw(L, "raw_add", RawAdd);
  SetRaw(L, "raw_plain", RawPlain);
  SetRaw(L, "begin_laps", RawBeginLaps);
  SetRaw(L, "lap", RawLap);
  FunctionX("add", TOLUA_add);
  FunctionX("laps", TOLUA_laps);
  FunctionX("cpu", TOLUA_cpu);
  FunctionX("wall", TOLUA_wall);
  FunctionX("heap", TOLUA_heap);
  FunctionX("peak_memory", TOLUA_peak_memory);
  FunctionX("draw_calls", TOLUA_draw_calls);
  FunctionX("report", TOLUA_report);
  FunctionX("bare_loop", TOLUA_bare_loop);
}

}  // namespace zambro::bench
