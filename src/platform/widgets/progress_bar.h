// Shows a value from 0 to 1 by how much of a widget is drawn, and by where a thumb stands along it.
#pragma once

#include "platform/scene/scene_object.h"
#include "platform/widgets/callback_list.h"
#include "platform/widgets/widget.h"

namespace zambro {

// A filled sprite as the foreground gets the value as its fill amount; any other is drawn shorter.
class ProgressBar : public Component {
  ZAMBRO_TYPE(ProgressBar, Component)

 public:
  float Value() const { return mValue; }
  // Clamped to 0..1.
  void SetValue(float value);

  CallbackList mOnChange;

  void VisitFields(FieldVisitor& field) override;

 protected:
  void OnEnable() override { ShowValue(); }
  void OnLateFrame() override { ShowValue(); }

  // The value that a point of the world stands for; not clamped.
  float ValueAt(Vec3 worldPoint) const;

 private:
  void ShowValue();
  void PlaceThumb();
  int Axis() const { return mIsVertical ? 1 : 0; }

  Ref<Widget> mForeground;
  Ref<SceneObject> mThumb;
  float mValue = 1.f;
  bool mIsVertical = false;
};

}  // namespace zambro
