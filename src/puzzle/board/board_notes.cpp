/*
 * Writes a note's text and returns the routine that moves the note over the board and hides it
 * again. The tweens are started and handed to GameStamp, while the routine's own waits set the
 * pace, so each wait has to outlast the tween before it. The note is tested anew at each step,
 * since it may go during a wait.
 */
#include "puzzle/board/board_notes.h"

#include <string>

#include "core/app/game_resident.h"
#include "core/routines/coroutine_tool.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/label.h"
#include "puzzle/board/game_stamp.h"
#include "puzzle/sounds.h"
#include "services/audio/audio_manager.h"
#include "tables/localization/localization.h"
#include "ui/frames/finders.h"
#include "ui/frames/frame_registry.h"

namespace zambro::board_notes {
namespace {

constexpr float kNoteY = 300.f;
constexpr float kOffScreenX = 900.f;
constexpr float kSlideSeconds = 0.4f;
constexpr float kPopFromScale = 0.8f;
constexpr float kPopToScale = 1.3f;
constexpr float kPopSeconds = 0.4f;
constexpr float kLeaveSeconds = 0.2f;

void Write(Ref<SceneObject> note, std::string_view text, const AssetPtr<Material>& outline) {
  const Ref<Label> label = M5UIPrefs::FindCallText(note, "TEXT");
  if (!label) return;
  label->SetText(text);
  label->SetMaterial(outline);
}

void Show(Ref<SceneObject> note, float x, float scale) {
  if (!note) return;
  note->GetTransform().SetLocalPosition({x, kNoteY, 0.f});
  note->GetTransform().SetLocalScale(Vec3(scale));
  note->SetActive(true);
}

void Slide(Ref<SceneObject> note, float x, float seconds, Ease ease) {
  if (note) GameStamp::Own(tween::LocalMove(note->GetTransform(), Axis::X, x, seconds).SetEase(ease));
}

// The note enters from the left, rests in the middle for what the one-second wait leaves after a
// slide of 0.4 s, and goes out on the right.
Routine SlideAcross(Ref<SceneObject> note) {
  Show(note, -kOffScreenX, 1.f);
  co_yield CoroutineTool::waitForSeconds_0_2;
  AudioSourceMgr::PlaySound(sounds::kGameStart, AudioSourceMgr::PlayMode::Single);
  Slide(note, 0.f, kSlideSeconds, Ease::Linear);
  co_yield CoroutineTool::waitForSeconds_1;
  Slide(note, kOffScreenX, kSlideSeconds, Ease::Linear);
  co_yield CoroutineTool::waitForSeconds_0_42;
  if (note) note->SetActive(false);
}

Routine PopAndLeave(Ref<SceneObject> note) {
  Show(note, 0.f, kPopFromScale);
  if (note)
    GameStamp::Own(tween::Scale(note->GetTransform(), kPopToScale, kPopSeconds).SetEase(Ease::OutElastic));
  co_yield CoroutineTool::waitForSeconds_1_28;
  Slide(note, -kOffScreenX, kLeaveSeconds, Ease::InBack);
  // Sent as the note starts to leave, not when the routine ends.
  M5UI2DParent::CallOnEvent("ZAMBRO_SHOW_AD_INTERS");
  co_yield CoroutineTool::waitForSeconds_0_32;
  if (note) note->SetActive(false);
}

}  // namespace

Routine ShowStart(Ref<SceneObject> note) {
  // Runs in the call itself, since this function is no coroutine; only the movement belongs to the
  // returned routine.
  Write(note, MBLocalization::Text("text_app.GameStartGo"), GameResident::OUTLINE8BLUE);
  return SlideAcross(note);
}

Routine ShowGameOver(Ref<SceneObject> note, std::string_view messageKey) {
  const std::string message = MBLocalization::Text(std::string("text_app.").append(messageKey));
  // "Well done! Try again!" is cut to "Well done!". Without a mark the text is empty, yet the note
  // still runs its course.
  const size_t mark = message.find('!');
  Write(note, mark != std::string::npos ? message.substr(0, mark + 1) : "", GameResident::OUTLINE8RED);
  return PopAndLeave(note);
}

}  // namespace zambro::board_notes
