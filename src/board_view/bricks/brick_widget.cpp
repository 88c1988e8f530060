/*
 * Fits a pooled brick object for its next use and looks after the sprites that hang on it.
 * OnCreate finds the renderers built into the object, and Prepare then clears the traces of the
 * last brick before it takes on the new id, column and goods. The goal mark and hand sprite are
 * made when first needed and found again afterwards. Tweens fall into two groups, those under
 * StringIdForDead and those on the transform or sprite, and OnDisable treats them differently.
 */
#include "board_view/bricks/brick_widget.h"

#include "board_view/effects/trail_particle_player.h"
#include "core/app/game_app_logic.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "puzzle/goals/collect_goal_helper.h"
#include "resources/pools/prefab_pool_extensions.h"
#include "resources/pools/sprite_pool.h"
#include "ui/frames/finders.h"
#include "ui/widgets/layer_manager.h"

namespace zambro {
namespace {

// Marks lie above bricks and the hand above both. The steps leave room between them, such as 999
// for a ghost one below its brick.
constexpr int kBrickOrder = 1000;
constexpr int kOwnMarkOrder = 1100;
constexpr int kAddedMarkOrder = 1200;
constexpr int kHandOrder = 1600;
constexpr Vec3 kMarkPosition{0.f, 32.f, 0.f};

void PutOnBoard(Ref<SpriteRenderer> renderer, int order) {
  // The lookups in OnCreate may find nothing, so null is accepted here.
  if (!renderer) return;
  renderer->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
  renderer->SetSortingLayer(LayerManager::BrickShape());
  renderer->SetSortingOrder(order);
}

}  // namespace

void BrickWidget::OnCreate() {
  StringIdForDead = GameAppLogic::GenerateUniqueID();
  BrickSprite = M5UIPrefs::FindCallSpriteRenderer(Owner(), "Sprite");
  GoalSprite = M5UIPrefs::FindCallSpriteRenderer(Owner(), GoalSpriteUri);
  PutOnBoard(BrickSprite, kBrickOrder);
  PutOnBoard(GoalSprite, kOwnMarkOrder);
}

void BrickWidget::OnDisable() {
  CancelTouch();
  tween::Kill(StringIdForDead);
  // A brick that is only hidden along with its board must still reach its place.
  if (!Owner().IsActiveSelf()) KillTweens();
}

// Nothing that began in this use of the object may move it in the next.
void BrickWidget::KillTweens() const {
  tween::Kill(GetTransform());
  if (BrickSprite) tween::Kill(BrickSprite);
}

void BrickWidget::Prepare(int32_t id, int32_t XInRow, CollectGoal inGoalType) {
  // Has to run while BrickOnlyID and BrickInRow still describe the old brick, because ending a
  // drag computes a position from both.
  CancelTouch();
  KillTweens();
  Owner().SetName(std::to_string(id));
  BrickOnlyID = id;
  BrickInRow = XInRow;
  mDragMoveEnable = true;
  if (BrickSprite) {
    BrickSprite->Owner().SetActive(true);
    BrickSprite->SetColor(Color::White());
  }
  RemoveGraySprite();
  RFX4_TrailParticlePlayer::HandBackAllBelow(Owner());

  MagicGoal = inGoalType;
  // For None no mark is created, but an existing one still gets the picture for None below, so it
  // does not go on showing the last brick's goods.
  if (MagicGoal != CollectGoal::None) CreateGoalSprite();
  if (GoalSprite) {
    GoalSprite->SetSprite(CollectGoalHelper::GetGoalSprite(MagicGoal));
    ShowMark();
  }
}

void BrickWidget::SetBonusSprite() {
  // Comes first because the lines below use GoalSprite without a check.
  CreateGoalSprite();
  GoalSprite->SetSprite(AssetPoolSprite::GetSprite("GoalHorde", "Diamond"));
  ShowMark();
}

void BrickWidget::CreateGoalSprite() {
  if (GoalSprite) return;
  const Ref<SceneObject> mark = SceneObject::Create(std::string(GoalSpriteUri), Owner());
  mark->SetLayer(LayerManager::NGUI());
  GoalSprite = mark->AddComponent<SpriteRenderer>();
  PutOnBoard(GoalSprite, kAddedMarkOrder);
}

// Needs a GoalSprite. Resets colour, rotation and place, which a former use may have changed.
void BrickWidget::ShowMark() const {
  GoalSprite->SetColor(Color::White());
  GoalSprite->GetTransform().SetLocalRotation(kNoRotation);
  GoalSprite->GetTransform().SetLocalPosition(kMarkPosition);
}

void BrickWidget::CreateHandSprite() {
  mHandSprite = M5UIPrefs::FindCallSpriteRenderer(Owner(), ClickedSprite);
  if (!mHandSprite) {
    mHandSprite =
        PrefabPoolExtensions::Spawn<SpriteRenderer>(Owner(), "addons/plumos/HandClicked", kMarkPosition);
    if (!mHandSprite) return;
    // The search at the top goes by this name, so the next press finds this sprite instead of
    // spawning another.
    mHandSprite->Owner().SetName(std::string(ClickedSprite));
    mHandSprite->Owner().SetLayer(LayerManager::NGUI());
    mHandSprite->SetMaskInteraction(MaskInteraction::None);
    mHandSprite->SetSortingLayer(LayerManager::VeryFront());
    mHandSprite->SetSortingOrder(kHandOrder);
  }
  // Left hidden in either case; OnPress then shows or hides it to match the finger.
  mHandSprite->SetEnabled(false);
}

// Gives null when the spawn fails. A likeness without a renderer is still returned, with its own
// look. The caller has to hand the result back to the pool.
Ref<SceneObject> BrickWidget::SpawnLikeness(std::string_view file, Ref<SceneObject> parent,
                                            int orderOffset) const {
  const Ref<SceneObject> likeness = PrefabPoolExtensions::SpawnGameObject(parent, file);
  const Ref<SpriteRenderer> renderer =
      likeness ? likeness->GetComponentInChildren<SpriteRenderer>() : nullptr;
  if (renderer && BrickSprite) {
    renderer->SetSprite(BrickSprite->GetSprite());
    renderer->SetSortingOrder(BrickSprite->SortingOrder() + orderOffset);
  }
  return likeness;
}

}  // namespace zambro
