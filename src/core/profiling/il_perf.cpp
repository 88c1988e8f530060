/*
 * Collects call counts and times for numbered sections while a manager exists. The static marks
 * reach the manager through one atomic pointer, and its lock guards the entries. `OnDump` should
 * run before the `OnUpdate` that closes the tick, as that call clears the list of touched
 * sections.
 */
#include "core/profiling/il_perf.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "core/profiling/tiny_perf.h"
#include "platform/text/format.h"

namespace zambro {
namespace {

constinit std::atomic<ILPerfMgr*> gManager = nullptr;

}  // namespace

void ILPerf::Begin(int32_t index) {
  if (ILPerfMgr* manager = gManager) manager->Enter(index);
}

void ILPerf::End(int32_t index) {
  if (ILPerfMgr* manager = gManager) manager->Leave(index);
}

ILPerfMgr::ILPerfMgr() {
  ILPerfMgr* none = nullptr;
  // A second manager throws here, so its destructor does not run and the first one stays
  // registered.
  if (!gManager.compare_exchange_strong(none, this)) throw std::logic_error("there already is an ILPerfMgr");
}

ILPerfMgr::~ILPerfMgr() { gManager = nullptr; }

void ILPerfMgr::OnUpdate() {
  const std::scoped_lock lock(mLock);
  ++mTick;
  mTouched.clear();
}

void ILPerfMgr::OnDump(std::string& builder, int64_t ticks) {
  const std::scoped_lock lock(mLock);
  for (const int32_t index : mTouched) {
    const Entry& entry = mEntries[index];
    // A section that took 2,000,000 of 16,000,000 ticks shows as 12.5000%. Zero or negative
    // `ticks` gives 0 and avoids a division by zero.
    const double share =
        ticks > 0 ? 100.0 * static_cast<double>(entry.mTotalTime) / static_cast<double>(ticks) : 0.0;
    builder += Format("{0}\t{1}%\t{2}\t{3}\t{4}\t{5}\r\n", index, FormatValue(share, "F4"), entry.mCalls,
                      entry.mDeepestLevel, entry.mLastTime, entry.mTotalTime);
  }
  mTouched.clear();
}

void ILPerfMgr::Enter(int32_t index) {
  if (index < 0 || index >= kMaxEntries) return;
  const std::scoped_lock lock(mLock);
  Entry& entry = mEntries[index];
  // Entries outlive their tick and are reset lazily, at the first mark in a new one. That is also
  // when the index joins the dump list, so it is listed once.
  if (entry.mTick != mTick) {
    entry = {.mTick = mTick};
    mTouched.push_back(index);
  }
  ++entry.mCalls;
  // Begin, Begin, End, End counts two calls and a deepest level of 2, but one time, taken at the
  // last End.
  if (++entry.mLevel == 1) entry.mStartTime = TinyPerf::GetTick();
  entry.mDeepestLevel = std::max(entry.mDeepestLevel, entry.mLevel);
}

void ILPerfMgr::Leave(int32_t index) {
  const std::scoped_lock lock(mLock);
  const auto found = mEntries.find(index);
  // An End with no open Begin is ignored, such as one whose Begin came before the manager was
  // made.
  if (found == mEntries.end() || found->second.mLevel == 0) return;
  Entry& entry = found->second;
  if (--entry.mLevel > 0) return;
  entry.mLastTime = TinyPerf::GetTick() - entry.mStartTime;
  entry.mTotalTime += entry.mLastTime;
}

}  // namespace zambro
