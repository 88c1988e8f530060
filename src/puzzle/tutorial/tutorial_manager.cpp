/*
 * Places a finger, a shadow and an arrow at the brick to be moved first, and clears them when the
 * tutorial ends. These pooled objects share one tag, by which DestroyTutorialAnimation finds them,
 * and the looping tweens share one id, so the finger and the radar cannot loop at the same time.
 * ShowTutorialAnimation looks the brick up through the saved board, so its widget must exist by
 * then. EndTutorialLogically removes the pointers, frees the bricks and stores that the tutorial
 * was played.
 */
#include "puzzle/tutorial/tutorial_manager.h"

#include "board_view/bricks/brick_widget.h"
#include "board_view/effects/trail_particle_player.h"
#include "core/app/game_app_logic.h"
#include "core/save/game_save.h"
#include "platform/tween/tweens.h"
#include "puzzle/board/slide_puzzle.h"
#include "puzzle/boosters/booster_manager.h"
#include "resources/pools/prefab_pool_extensions.h"
#include "ui/frames/frame_registry.h"

namespace zambro {
namespace {

constexpr std::string_view kPointerTag = "VirtualTutorial";
constexpr int32_t kFirstMoveLength = 2;

// In board units.
constexpr float kFingerTravel = 110.f;
constexpr float kFingerSeconds = 1.2f;
constexpr float kFingerRestSeconds = 0.8f;

constexpr float kRadarScale = 1.28f;
constexpr float kRadarSeconds = 0.64f;
constexpr float kRadarRestSeconds = 0.2f;

// The size of a cell as the board is drawn, with its fill scale applied.
float CellSize() { return SlidePuzzle::GetBoardFillScale() * BrickConstants::WorldCellSize(); }

// Halfway up the brick whose foot is at `position`, and so far to its right.
Ref<SceneObject> SpawnPointer(Ref<SceneObject> parent, std::string_view file, Vec3 position, float offsetX) {
  const Ref<SceneObject> pointer = PrefabPoolExtensions::SpawnGameObject(parent, file);
  if (!pointer) return nullptr;
  // Without the tag, DestroyTutorialAnimation would not find the pointer and it would stay on
  // screen.
  pointer->SetTag(std::string(kPointerTag));
  pointer->GetTransform().SetPosition(position + Vec3(offsetX, CellSize() * 0.5f, 0.f));
  return pointer;
}

void LoopInPlaceOfLast(Tween step, float restSeconds, LoopType type) {
  // This has to come before the new sequence takes the same id, or it would end the new one too.
  tween::Kill(TutorialManager::StringIdForTuto());
  tween::Sequence()
      .SetId(TutorialManager::StringIdForTuto())
      .Append(step)
      .AppendInterval(restSeconds)
      .SetLoops(kEndlessLoops, type);
}

}  // namespace

const std::string& TutorialManager::StringIdForTuto() {
  // Generated on the first call and kept from then on, so Kill finds the tweens that were started
  // under it.
  static const std::string kId = GameAppLogic::GenerateUniqueID();
  return kId;
}

void TutorialManager::ShowTutorialAnimation(Ref<SceneObject> curtainParent) {
  const int32_t brickId = GameSave::GetInstance().mBoardMatrix[kFirstMoveRow][kFirstMoveColumn];
  const Ref<BrickWidget> brick = SlidePuzzle::FindBrickWidget(brickId);
  // If the cell holds no brick with a widget, no pointer is shown.
  if (!brick) return;
  const Vec3 position = brick->GetTransform().Position();
  ShowTutorialFingerAnimation(curtainParent, position);
  ShowDestinationShadow(position);
  ShowArrow(position, kFirstMoveLength);
}

void TutorialManager::ShowTutorialFingerAnimation(Ref<SceneObject> curtainParent, Vec3 position) {
  const Ref<SceneObject> finger = SpawnPointer(curtainParent, "Game/Effect/TutorialObject4", position, 0.f);
  if (!finger) return;
  // Read after SpawnPointer has placed the finger in the world, so the travel is measured in the
  // parent's own space.
  const Vec3 start = finger->GetTransform().LocalPosition();
  // At a fill scale of 0.5 the finger goes 55 units to the right. One round takes 1.2 seconds of
  // travel and 0.8 of rest, then starts again from the left.
  const Vec3 end{start.x + kFingerTravel * SlidePuzzle::GetBoardFillScale(), start.y, 0.f};
  LoopInPlaceOfLast(tween::LocalMove(finger->GetTransform(), end, kFingerSeconds), kFingerRestSeconds,
                    LoopType::Restart);
}

void TutorialManager::ShowDestinationShadow(Vec3 position) {
  SpawnPointer(SlidePuzzle::GetEffectParentCtrl(), "Game/Effect/Suggest2", position,
               CellSize() + 0.5f * BrickConstants::Pix2InvScrHeight);
}

// For a brick of length 2 the offset is (2 + 1) * 0.5, or one and a half cells to the right.
void TutorialManager::ShowArrow(Vec3 position, int32_t brickLength) {
  SpawnPointer(SlidePuzzle::GetEffectParentCtrl(), "Game/Effect/Arrow", position,
               static_cast<float>(brickLength + 1) * 0.5f * CellSize());
}

void TutorialManager::DestroyTutorialAnimation() {
  // The loop ends before the finger returns to its pool, so that it does not go on moving a cached
  // object.
  tween::Kill(StringIdForTuto());
  for (const Ref<SceneObject>& pointer : scene::FindAllWithTag(kPointerTag)) {
    pointer->SetTag("");  // The hints draw on the same pools.
    PrefabPoolExtensions::EffectCache(pointer);
  }
}

void TutorialManager::ShowTutorialEndWithCurtainAnimation() {
  M5UI2DParent::CallOnEvent("TUTORIAL_CURTAIN_COMPLETE");
}

void TutorialManager::EndTutorialLogically() {
  DestroyTutorialAnimation();
  for (const Ref<SceneObject>& brick : scene::FindAllWithTag(SlidePuzzle::kBrickTag)) {
    if (const auto widget = brick->GetComponent<BrickWidget>()) widget->mDragMoveEnable = true;
  }
  GameSave& save = GameSave::GetInstance();
  save.mTutorialMode = false;
  // Without user preferences the tutorial still ends for this session, but nothing is stored about
  // it.
  if (save.mCurrentUserPref) {
    save.mCurrentUserPref->TutorialIsPlayed = true;
    GameSave::SaveUserPref(*save.mCurrentUserPref);
  }
  // Boosters are prepared only when there is a main puzzle to use them in.
  if (SlidePuzzle::mainInstance) BoosterManager::Prepare();
}

void TutorialManager::TribeRadarAnimation(Ref<SceneObject> arrow, Vec3 position) {
  if (!arrow) return;
  if (const auto player = arrow->GetComponent<RFX4_TrailParticlePlayer>()) {
    player->GetTransform().SetPosition(position);
    player->Play();
  }
  // An arrow without this child is still moved and played above, but does not pulse.
  if (!arrow->Find("imgArrow")) return;
  // The tween runs from the current scale to 1, so the larger scale must be set first. Yoyo then
  // takes it back to 1.28 without a jump.
  arrow->GetTransform().SetLocalScale(Vec3(kRadarScale));
  LoopInPlaceOfLast(tween::Scale(arrow->GetTransform(), 1.f, kRadarSeconds), kRadarRestSeconds,
                    LoopType::Yoyo);
}

}  // namespace zambro
