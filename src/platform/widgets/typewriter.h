// Reveals the text of the label on its object character by character. It starts whenever it is enabled, and
// again when the text changes.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/widgets/callback_list.h"

namespace zambro {

class Typewriter : public Component {
  ZAMBRO_TYPE(Typewriter, Component)

 public:
  void SetCharactersPerSecond(int count) { mCharactersPerSecond = count; }

  bool IsTyping() const { return mIsTyping; }
  void Restart();
  // Shows the whole text at once.
  void Finish();

  CallbackList mOnFinished;

  void VisitFields(FieldVisitor& field) override;

 protected:
  void OnEnable() override { Restart(); }
  void OnLateFrame() override;
  void OnDisable() override { Finish(); }

 private:
  int mCharactersPerSecond = 20;

  std::string mTypedText;
  float mTypedCount = 0.f;
  bool mIsTyping = false;
};

}  // namespace zambro
