/*
 * Turns unscaled time into a number of visible characters on the label. OnLateFrame compares the
 * label's text with a remembered copy, and a difference starts the typing over.
 */
#include "platform/widgets/typewriter.h"

#include <algorithm>
#include <utility>

#include "platform/device/clock.h"
#include "platform/serial/fields.h"
#include "platform/widgets/label.h"

namespace zambro {

void Typewriter::Restart() {
  const Ref<Label> label = GetComponent<Label>();
  if (!label || !IsRunning()) return;
  mTypedText = label->Text();
  mTypedCount = 0.f;
  mIsTyping = true;
  label->SetVisibleCharacters(0);
}

void Typewriter::Finish() {
  if (const Ref<Label> label = GetComponent<Label>()) {
    // Remembering the text here keeps OnLateFrame from taking it for a new one and typing it
    // again.
    mTypedText = label->Text();
    label->SetVisibleCharacters(Label::kAllCharacters);
  }
  // The flag falls before the callbacks run, so a listener may call Restart, and a second Finish
  // reports nothing.
  if (std::exchange(mIsTyping, false)) mOnFinished.Run();
}

void Typewriter::OnLateFrame() {
  const Ref<Label> label = GetComponent<Label>();
  if (!label) return;
  if (label->Text() != mTypedText) Restart();
  if (!mIsTyping) return;

  // Fractions carry over: at 20 characters per second and 60 frames per second each frame adds a
  // third, so one character appears about every three frames.
  mTypedCount += static_cast<float>(std::max(mCharactersPerSecond, 1)) * clocks::UnscaledDeltaTime();
  const auto count = ToInt<size_t>(mTypedCount);
  if (count >= label->CharacterCount()) {
    Finish();
  } else {
    label->SetVisibleCharacters(count);
  }
}

void Typewriter::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mCharactersPerSecond", mCharactersPerSecond);
}

}  // namespace zambro
