/*
 * Edits a line of text and shows it on a label, or a faded hint while it is empty and not being
 * edited. Typed text, deletions and SetValue all go through Replace, which filters, limits, stores
 * and shows the result. The value is UTF-8, but the caret and all positions count code points,
 * hence the conversions.
 */
#include "platform/widgets/text_input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/device/clock.h"
#include "platform/input/input.h"
#include "platform/serial/fields.h"
#include "platform/text/unicode.h"
#include "platform/widgets/event_camera.h"
#include "platform/widgets/event_listener.h"
#include "platform/widgets/label.h"

namespace zambro {
namespace {

constexpr float kBlinkSeconds = 1.f;
constexpr float kHintAlpha = 0.45f;

bool IsControl(char32_t codePoint) { return codePoint < U' ' || codePoint == U'\x7f'; }

}  // namespace

void TextInput::OnCreate() {
  if (!mLabel) mLabel = Owner().GetComponentInChildren<Label>();
  if (!mLabel) return;
  // The hint and the alpha must be read before Show overwrites them.
  mHint = mLabel->Text();
  mTextAlpha = mLabel->GetAlpha();
  mLabel->SetHasMarkup(false);
  Show();
}

void TextInput::SetValue(std::string_view value) { Replace(0, std::u32string::npos, value); }

// Leaves the caret behind what it put in.
void TextInput::Replace(size_t start, size_t count, std::string_view replacement) {
  std::u32string characters = text::ToUtf32(mValue);
  // A start beyond the end would throw; callers pass 0 or the caret, which MoveCaret keeps within
  // the text.
  characters.erase(start, count);
  std::u32string added = text::ToUtf32(replacement);
  std::erase_if(added, IsControl);
  if (const auto limit = static_cast<size_t>(mCharacterLimit); mCharacterLimit > 0) {
    // With a limit of 5 and 4 characters left, one more gets in. The min keeps the unsigned
    // difference from wrapping when the value is already too long.
    added = added.substr(0, limit - std::min(limit, characters.size()));
  }
  characters.insert(start, added);

  const std::string before = std::exchange(mValue, text::ToUtf8(characters));
  MoveCaret(start + added.size());
  Show();
  if (mValue != before) mOnChange.Run();
}

void TextInput::MoveCaret(size_t index) {
  mCaret = std::min(index, text::ToUtf32(mValue).size());
  mBlinkSeconds = 0.f;
}

void TextInput::SetEditing(bool isEditing) {
  mIsEditing = isEditing;
  MoveCaret(std::u32string::npos);
  Show();
}

void TextInput::OnPress(bool isDown) {
  if (!isDown || !IsEnabled()) return;
  // It may have been selected while it was disabled.
  SetEditing(true);
  if (mLabel) MoveCaret(mLabel->CaretIndexAt(EventCamera::LastHitPoint()));
}

void TextInput::OnText(std::string_view typed) {
  while (!typed.empty() && mIsEditing) {
    const size_t length = std::max<size_t>(typed.find_first_of("\b\n"), 1);
    // Splits "ab\bc" into "ab", "\b" and "c". A control character at the front has length 1, and
    // without one the rest is a single piece.
    const std::string_view piece = typed.substr(0, length);
    typed.remove_prefix(piece.size());
    if (piece == "\n") {
      Submit();
    } else if (piece != "\b") {
      Replace(mCaret, 0, piece);
    } else if (mCaret > 0) {
      Replace(mCaret - 1, 1, {});
    }
  }
}

void TextInput::OnKey(Key key) {
  if (!mIsEditing) return;
  switch (key) {
    // At 0, subtracting 1 would wrap and send the caret to the end.
    case Key::Left: return MoveCaret(mCaret > 0 ? mCaret - 1 : 0);
    case Key::Right: return MoveCaret(mCaret + 1);
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(std::u32string::npos);
    case Key::Delete: return Replace(mCaret, 1, {});
    case Key::Escape: return EventCamera::Select(nullptr);
    default: return;
  }
}

void TextInput::Submit() {
  // Deselects first, so the callbacks may select another object and keep it selected.
  EventCamera::Select(nullptr);
  mOnSubmit.Run();
  if (const Ref<EventListener> listener = GetComponent<EventListener>()) listener->mOnSubmit(Owner());
}

void TextInput::OnFrame() {
  if (!mIsEditing || !mLabel) return;
  mBlinkSeconds = std::fmod(mBlinkSeconds + clocks::UnscaledDeltaTime(), kBlinkSeconds);
  // Shown for the first half of each second. MoveCaret restarts the time, which keeps the caret
  // visible while it moves.
  mLabel->SetCaret(mBlinkSeconds < kBlinkSeconds / 2.f ? std::optional(mCaret) : std::nullopt);
}

// Until the input is created, its label still has to give it the hint.
void TextInput::Show() {
  if (!mLabel || !IsCreated()) return;
  const bool showsHint = mValue.empty() && !mIsEditing;
  mLabel->SetText(showsHint ? mHint : mValue);
  mLabel->SetAlpha(mTextAlpha * (showsHint ? kHintAlpha : 1.f));
  if (!mIsEditing) mLabel->SetCaret(std::nullopt);
}

void TextInput::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mLabel", mLabel);
  field("mValue", mValue);
  field("mCharacterLimit", mCharacterLimit);
}

}  // namespace zambro
