// Turns touches, the mouse and keys into events (widget_events.h) for the colliders that its camera sees.
// The event camera enabled last does the work, and what it knows of the pointers is static.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zambro {

class Camera;
class SceneObject;

// When the release of a press still counts as a click on the object that it began on.
enum class ClickRule {
  Never,
  WhenReleasedOverIt,
  WhenBarelyMoved,  // Only while the pointer has stayed within the click distance.
};

enum class ControlScheme { Mouse, Touch };

// A finger or a mouse button. Positions are screen pixels.
struct WidgetTouch {
  // A finger has its own id, from 0 up.
  static constexpr int kLeftButtonId = -1;
  static constexpr int kRightButtonId = -2;
  static constexpr int kMiddleButtonId = -3;
  static constexpr int kNoId = -100;

  int id = kNoId;
  Vec2 position{};
  Vec2 lastPosition{};
  Vec2 delta{};
  Vec2 totalDelta{};  // Since the press.
  Ref<SceneObject> pressed;
  Ref<SceneObject> current;  // Under the pointer now.
  ClickRule clickRule = ClickRule::WhenReleasedOverIt;
  bool isDragging = false;
};

class EventCamera : public Component {
  ZAMBRO_TYPE(EventCamera, Component)

 public:
  struct Hit {
    Ref<SceneObject> object;
    Vec3 point{};
  };

  // The camera on its object.
  Ref<Camera> GetCamera() const;
  // The frontmost collider at a screen position, in the order of drawing. What is clipped away, fully
  // transparent or beyond the camera's far distance is not hit. A 2D collider counts only on an object with a
  // widget or an event handler: the others belong to the game's sprites.
  Hit HitTest(Vec2 screenPosition) const;

  // The one at work, and its camera; null when there is none.
  static Ref<EventCamera> Current();
  static Ref<Camera> CurrentCamera();

  // The touch whose event is being delivered; null between events.
  static WidgetTouch* CurrentTouch();
  static int CurrentTouchId();
  static ControlScheme CurrentScheme();
  // In the world.
  static Vec3 LastHitPoint();
  // Under the pointer that was handled last, whether or not it is pressed.
  static Ref<SceneObject> HoveredObject();
  // Whether the mouse rests on the object, so that it has had OnHover(true).
  static bool IsHighlighted(const SceneObject& object);

  // What was pressed last, while it is active. A press on no widget clears it.
  static Ref<SceneObject> SelectedObject();
  static void Select(Ref<SceneObject> object);

  void VisitFields(FieldVisitor& field) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PointerEvents;

  // Distances are in the root's units, so they feel the same on any screen.
  float mDragDistance = 8.f;
  float mClickDistance = 24.f;
  float mTooltipSeconds = 1.f;
};

}  // namespace zambro
