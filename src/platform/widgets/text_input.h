// One line of text that the player types while its object is selected.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/widgets/callback_list.h"
#include "platform/widgets/widget_events.h"

namespace zambro {

class Label;

// The label's own text is the hint shown while the input is empty. It ignores the player while the component
// is disabled.
class TextInput : public Component, public WidgetEventHandler {
  ZAMBRO_TYPE(TextInput, Component)

 public:
  const std::string& Value() const { return mValue; }
  // Control characters are dropped, and so is whatever exceeds the character limit.
  void SetValue(std::string_view value);
  Ref<Label> GetLabel() const { return mLabel; }

  CallbackList mOnChange;
  // The return key was pressed.
  CallbackList mOnSubmit;

  void OnPress(bool isDown) override;
  void OnSelect(bool isSelected) override { SetEditing(isSelected && IsEnabled()); }
  void OnKey(Key key) override;
  void OnText(std::string_view typed) override;

  void VisitFields(FieldVisitor& field) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override { SetEditing(false); }

 private:
  void SetEditing(bool isEditing);
  void Replace(size_t start, size_t count, std::string_view replacement);
  void MoveCaret(size_t index);
  void Submit();
  void Show();

  Ref<Label> mLabel;
  std::string mValue;
  int mCharacterLimit = 0;

  std::string mHint;
  float mTextAlpha = 1.f;
  size_t mCaret = 0;  // In code points.
  float mBlinkSeconds = 0.f;
  bool mIsEditing = false;
};

}  // namespace zambro
