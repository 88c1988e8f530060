#include "desktop/stand_in_host.h"

#include <utility>

#include "platform/device/clock.h"
#include "platform/scene/scene_object.h"

namespace zambro {
namespace {

Ref<StandInHost> gHost;

}  // namespace

StandInHost& StandInHost::Get() {
  if (!gHost) gHost = SceneObject::Create("DesktopStandIns")->AddComponent<StandInHost>();
  return *gHost;
}

void StandInHost::Later(std::function<void()> work) {
  mErrands.push_back({clocks::FrameCount(), std::move(work)});
}

// One errand's failure is logged by the frame loop, and those behind it wait for the next frame.
void StandInHost::OnFrame() {
  while (!mErrands.empty() && mErrands.front().askedInFrame < clocks::FrameCount()) {
    const std::function<void()> work = std::move(mErrands.front().work);
    mErrands.pop_front();
    work();
  }
}

Until RealSeconds(float seconds) {
  return Until([end = clocks::UnscaledTime() + seconds] { return clocks::UnscaledTime() >= end; });
}

}  // namespace zambro
