// A screen whose behaviour is a script module. It hides by moving beyond the camera's far distance, so a
// hidden frame is still active and still gets its events.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "scripting/components/script_component.h"
#include "ui/frames/frame_strata.h"

namespace zambro {

class LuaCSFrame final : public LuaToVariables {
  ZAMBRO_TYPE(LuaCSFrame, LuaToVariables)

 public:
  static constexpr int32_t kNeverHidden = std::numeric_limits<int32_t>::max();

  // Without a draw-order record a frame is at level 0 of the background, and stays there.
  int32_t GetFrameStrata() const;
  int32_t GetFrameLevel() const { return mStrata ? mStrata->frameLevel() : 0; }
  void SetFrameStrata(int32_t strata);
  void SetFrameLevel(int32_t level);
  // Hands that record back.
  void DOFadeInDestroy();

  // `depth` is in world units.
  void BringToFront(float depth);
  void BringToBack();
  bool BACKGROUND() const { return mDepthInBackground; }
  // The second in which it was hidden.
  int32_t GetFadeTime() const { return FadeOutTime; }

  // Whether the registry made it for the last request, rather than found it.
  bool BeCreate = false;

 private:
  void OnCreate() override;
  void OnInstanceReleasing() override;
  void BeDepthTweening(float depth);

  bool mDepthInBackground = false;
  int32_t FadeOutTime = kNeverHidden;
  std::unique_ptr<FrameStrataInt> mStrata;
};

}  // namespace zambro
