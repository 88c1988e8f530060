// Frees memory when the platform warns that it runs low, and reports frame rate and memory to the GM link.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace zambro {

class LowMemoryManager : public Component {
  ZAMBRO_TYPE(LowMemoryManager, Component)

 public:
  // Sent as it lies in memory. Sizes are the low 32 bits of a count of bytes.
  struct StatInfo {
    uint32_t fps = 0;
    uint32_t monoHeapSize = 0;
    uint32_t monoUsedSize = 0;
    uint32_t allocatedMemory = 0;
    uint32_t reservedMemory = 0;
    uint32_t memorySize = 0;
    uint32_t memoryPeak = 0;
    uint32_t luaGCCOUNT = 0;
    uint32_t luaIndex = 0;
    uint32_t _1 = 0, _2 = 0, _3 = 0;
  };

  // What the statistics need of the GM link, which installs it.
  struct StatLink {
    std::function<bool()> isConnected;
    std::function<std::string(std::string_view json, std::string_view tail)> buildFrame;
    std::function<void(std::string_view frame)> send;
  };

  static Ref<LowMemoryManager> instance;

  // Adds the component to `obj`, unless there is one already.
  static void Load(Ref<SceneObject> obj);
  static void SetStatLink(StatLink link);

  void ReceivedMemoryWarning(const std::string& message);

  // Counts its calls, and sends the count once a second.
  void OnUnsafeUpdate();
  void SendStatData(int32_t count);

 protected:
  void OnCreate() override { instance = this; }
  void OnMessage(std::string_view name, const std::string& argument) override;

 private:
  static inline int32_t fpsFixedCount = 0;

  std::string statData;
  size_t statOffset = 0;
  int64_t fpsFixedTick = 0;
};

}  // namespace zambro
