// The opening of a pop-up: its body springs to size while it and its full-screen layer fade in.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/callback.h"
#include "platform/scene/scene_object.h"

struct lua_State;

namespace zambro {

class Animator;
class Panel;

class NGUIPopupAnimation final : public Component {
  ZAMBRO_TYPE(NGUIPopupAnimation, Component)

 public:
  static constexpr std::string_view libName = "NGUIPopup";
  static constexpr int kDefaultSoundId = 661;

  // Starts over when it is opening already; the earlier callback is then never called.
  void ShowPopup(Callback<> callback, int efxSoundId = kDefaultSoundId);
  // Sets a trigger, such as "Open" or "Close", of each of its animators that has it.
  void PopupAnimatorState(std::string_view triggername);

  static void Register(lua_State* L);

  void VisitFields(FieldVisitor& field) override;

 private:
  void OnCreate() override { RecordRest(); }
  void RecordRest();

  Ref<SceneObject> mTarget;
  Ref<SceneObject> mFullscreen;

  bool mHasRecordedRest = false;
  Vec3 originalPos{0.f};
  Vec3 originalScale{1.f};
  Ref<Panel> originalCanvasGroup;
  Ref<Panel> originalFullscreen;
  std::vector<Ref<Animator>> animatorsList;
};

}  // namespace zambro
