// A profiler of numbered sections. It lies dormant, at the cost of one test a mark, until its manager is
// made.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace zambro {

// The marks around a section. They may nest; only the outermost pair is timed.
class ILPerf {
 public:
  static void Begin(int32_t index);
  static void End(int32_t index);
};

// There is at most one. It must outlast the threads that mark sections.
class ILPerfMgr {
 public:
  static constexpr int32_t kMaxEntries = 0x40000;

  ILPerfMgr();
  ILPerfMgr(const ILPerfMgr&) = delete;
  ILPerfMgr& operator=(const ILPerfMgr&) = delete;
  ~ILPerfMgr();

  // Starts a new tick.
  void OnUpdate();
  // Appends a line for each section marked in this tick, and forgets them: name, share of `ticks`
  // (TinyPerf's), calls, deepest level, last time and total time.
  void OnDump(std::string& builder, int64_t ticks);

 private:
  friend class ILPerf;

  struct Entry {
    int64_t mTick = 0;
    int32_t mCalls = 0;
    int32_t mLevel = 0;
    int32_t mDeepestLevel = 0;
    int64_t mStartTime = 0;
    int64_t mLastTime = 0;
    int64_t mTotalTime = 0;
  };

  void Enter(int32_t index);
  void Leave(int32_t index);

  std::mutex mLock;
  int64_t mTick = 1;
  std::unordered_map<int32_t, Entry> mEntries;
  std::vector<int32_t> mTouched;
};

// Marks for an engine profiler. This engine has none, so they cost nothing.
class ProfilerHelper {
 public:
  static inline bool EnableProfilerSample = true;
  static inline bool EnableFormatStringOutput = true;

  template <class... Args>
  static void BeginSample(const Args&... /*nameOrFormatAndArguments*/) {}
  static void EndSample() {}
};

}  // namespace zambro
