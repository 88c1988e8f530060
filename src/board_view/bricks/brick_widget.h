// The component of every brick object: its mark, its drag along the row, and its death.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "puzzle/model/brick_kinds.h"

namespace zambro {

class SpriteRenderer;

class BrickWidget final : public Component {
  ZAMBRO_TYPE(BrickWidget, Component)

 public:
  static constexpr std::string_view GoalSpriteUri = "Goal";
  static constexpr std::string_view ClickedSprite = "ClickSprite";

  // Makes a pooled object stand for that brick, with its leftmost cell in that column.
  void Prepare(int32_t id, int32_t XInRow, CollectGoal inGoalType);
  void SetBonusSprite();

  // The touch controller's calls (brick_drag.cpp). Points and rays are in the world.
  void OnPress(bool fingerIsPressed, int fingerId, Vec3 rayHitPoint);
  void OnDragStart(int fingerId);
  void OnDrag(const Transform& BrickGrid, int fingerId, const Ray& ray);
  // Snaps to the nearest free column and reports the move to the rules.
  void OnDragEnd(int fingerId);

  // Both turn the brick grey, burst it and hand it back to the pool (brick_death.cpp).
  void BrickEaseForDead(float fadeTime, bool playFadeSound);
  void BrickExplodeForDead(float actionWaitTime, float fadeTime, bool playFadeSound);
  void PlayBrickDestroyParticle(bool DeadWithSmoke) const;

  int32_t BrickOnlyID = 0;
  // The column of its leftmost cell.
  int32_t BrickInRow = 0;
  // The goods that it carries.
  CollectGoal MagicGoal = CollectGoal::None;
  bool mDragMoveEnable = false;

  Ref<SpriteRenderer> BrickSprite;
  Ref<SpriteRenderer> GoalSprite;
  // Shown under the finger while a game is recorded.
  Ref<SpriteRenderer> mHandSprite;
  // Tweens of this id end with the brick.
  std::string StringIdForDead;

 private:
  static constexpr int kNoFinger = -100;

  void OnCreate() override;
  void OnDisable() override;

  void KillTweens() const;
  void CreateGoalSprite();
  void CreateHandSprite();
  void ShowMark() const;
  // A pooled sprite that shows the brick's picture, that far from it in the drawing order.
  Ref<SceneObject> SpawnLikeness(std::string_view file, Ref<SceneObject> parent, int orderOffset) const;

  bool TakesFinger(int fingerId) const;
  void StartDragging(int fingerId);
  void CreateGhost();
  void EndDragging();
  void CancelTouch();
  void MoveTo(float x) const;
  void ShowHighlighter() const;
  float XOfColumn(int32_t column) const;

  void Die(Routine death, float delay);
  Routine CoBrickAnimationForGrayFade(bool playSound, float fadeTime);
  Routine CoBrickAnimationForDead(bool playSound, float actionTime);
  void BeginDying(bool playSound);
  // False when there is no grey sprite to be had.
  bool CreateGraySprite();
  void RemoveGraySprite();

  bool mPressed = false;
  bool mIsDragging = false;
  int mDragID = kNoFinger;
  // The free cells to the left and right, as they were when the drag began.
  std::array<int32_t, 2> mMoveSpace{};
  Vec2 mDragStartOffset{};
  // The finger's last point, on the plane of the drag.
  Vec3 mLastPos{};
  Vec3 mPlaneNormal{};

  Ref<SceneObject> mGhostSprite;
  Ref<SceneObject> mGray2Sprite;
};

}  // namespace zambro
