/*
 * Answers a low-memory message by sweeping unused assets and then trimming the heap. Separately,
 * it counts update calls and about once a second sends the count with fresh memory figures over
 * the installed link. The frame is built once, and later only its binary tail is overwritten.
 */
#include "core/profiling/low_memory_manager.h"

#include <bit>
#include <cstring>
#include <utility>

#include "core/logging/log.h"
#include "platform/assets/asset.h"
#include "platform/device/clock.h"
#include "platform/device/system.h"
#include "platform/scene/scene_object.h"

namespace zambro {
namespace {

using StatInfo = LowMemoryManager::StatInfo;
// The struct goes out as raw bytes, so its layout is the wire format: twelve 32-bit fields, low
// byte first.
static_assert(sizeof(StatInfo) == 48 && std::endian::native == std::endian::little);

LowMemoryManager::StatLink& GetStatLink() {
  static LowMemoryManager::StatLink link;
  return link;
}

StatInfo Measure(int32_t count) {
  const device::MemoryUse memory = device::MeasureMemory();
  const auto allocated = static_cast<uint32_t>(memory.processResident);
  const auto reserved = static_cast<uint32_t>(memory.processReserved);
  return {.fps = static_cast<uint32_t>(count),
          .monoHeapSize = static_cast<uint32_t>(memory.heapReserved),
          .monoUsedSize = static_cast<uint32_t>(memory.heapUsed),
          .allocatedMemory = allocated,
          .reservedMemory = reserved,
          .memorySize = allocated,
          .memoryPeak = reserved};
}

}  // namespace

Ref<LowMemoryManager> LowMemoryManager::instance;

void LowMemoryManager::Load(Ref<SceneObject> obj) {
  if (!instance) instance = obj->AddComponent<LowMemoryManager>();
}

void LowMemoryManager::SetStatLink(StatLink link) { GetStatLink() = std::move(link); }

void LowMemoryManager::OnMessage(std::string_view name, const std::string& argument) {
  if (name == "ReceivedMemoryWarning") ReceivedMemoryWarning(argument);
}

void LowMemoryManager::ReceivedMemoryWarning(const std::string& /*message*/) {
  FWDebugUtil::Log("Low Memory Manager RECEIVED LOW MEMORY WARNING!");
  assets::SweepUnused();
  device::TrimHeap();
}

void LowMemoryManager::OnUnsafeUpdate() {
  ++fpsFixedCount;
  const int64_t now = clocks::UtcNow().Ticks();
  // `fpsFixedTick` starts at 0, so the component's first call already sends, without waiting for a
  // second to pass.
  if (now - fpsFixedTick <= kTicksPerSecond) return;
  // The count is reset even when no link is connected, so the first report after connecting does
  // not cover the whole time before it.
  SendStatData(std::exchange(fpsFixedCount, 0));
  fpsFixedTick = now;
}

void LowMemoryManager::SendStatData(int32_t count) {
  const StatLink& link = GetStatLink();
  // An empty `std::function` throws when called, so the link must be installed before it is asked.
  if (!link.isConnected || !link.isConnected()) return;
  if (statData.empty()) {
    statData = link.buildFrame(R"({"event":"StatInfo"})", std::string(sizeof(StatInfo), '\0'));
    // The placeholder must be the last 48 bytes of the frame: in a frame of 80 bytes the
    // statistics start at 32.
    statOffset = statData.size() - sizeof(StatInfo);
  }
  const StatInfo info = Measure(count);
  // Copied bytewise, as the offset need not be aligned for a `StatInfo`.
  std::memcpy(&statData.at(statOffset), &info, sizeof(info));
  link.send(statData);
}

}  // namespace zambro
