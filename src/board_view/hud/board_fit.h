// Components that measure the room between two marks of the screen, once a container has measured the screen.
#pragma once

#include <cstdint>

#include "platform/scene/component.h"

namespace zambro {

class StretchedSticker;

class BoardMeasure : public Component {
  ZAMBRO_TYPE(BoardMeasure, Component)

 public:
  virtual void DoSticker() = 0;
  void VisitFields(FieldVisitor& field) override;

  // In the parent's units; both are even.
  int32_t mDrawWidth = 0;
  int32_t mDrawHeight = 0;
  int32_t mDrawTop3 = 0;

 protected:
  void OnCreate() override;

  Ref<StretchedSticker> Sticker() const;
  // Sets the width and the height, and hides the marks. False when something needed is missing.
  bool Measure(Ref<SceneObject> topMark, Ref<SceneObject> bottomMark);
  float YInParent(const SceneObject& mark) const;
  // Half of that many pixels, in the interface's units.
  float HalfInUnits(float pixels) const;

 private:
  Ref<SceneObject> Container;
};

// Scales and places the board, its own object, to fill that room.
class BoardFillCtrl final : public BoardMeasure {
  ZAMBRO_TYPE(BoardFillCtrl, BoardMeasure)

 public:
  void DoSticker() override;
  void Prepare();
  float GetSafeAreaTop() const;

  void VisitFields(FieldVisitor& field) override;

  // Distances on the board are multiplied by this.
  float CurrentScale = 1.08f;

 private:
  Ref<SceneObject> ReferenceTop;
  Ref<SceneObject> BottomPosition;
};

// Only measures, for a frame around the board.
class CrossBoard final : public BoardMeasure {
  ZAMBRO_TYPE(CrossBoard, BoardMeasure)

 public:
  void DoSticker() override;
  // Unlike the board's, this prefers the inset at the bottom of the screen.
  float GetSafeAreaTop() const;

  void VisitFields(FieldVisitor& field) override;

 private:
  Ref<SceneObject> m_TopPosition;
  Ref<SceneObject> m_BottomPosition;
  Ref<SceneObject> editorBoard;
};

// The limits within which an editor lets a number be set.
struct MinMaxRangeAttribute {
  float minLimit = 0.f;
  float maxLimit = 0.f;
};

}  // namespace zambro
