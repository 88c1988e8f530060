// Operations on whole trees of widgets.
#pragma once

#include "platform/base/callback.h"
#include "platform/scene/scene_object.h"

namespace zambro {

class Camera;

namespace widgets {

// An instance of `original` at the origin of `parent`, unrotated, at scale 1 and all on its parent's layer.
Ref<SceneObject> AddChild(SceneObject& parent, SceneObject& original);
// Takes the object from its parent at once, and destroys it at the next deferred destruction. Does nothing
// for one that is gone.
void Destroy(Ref<SceneObject> object);

// Has the widgets at and below the object drawn afresh. (They find a new panel by themselves.)
void MarkParentAsChanged(SceneObject& object);

// The camera that draws a layer, that of the event camera before any other; null when none does.
Ref<Camera> FindCameraForLayer(int layer);

// Called in the first frame after each change of the screen's size, for as long as its owner exists.
void AddScreenResizeListener(Callback<> listener);

// For the frame loop: tells those listeners, then delivers the frame's input.
void RunEvents();
// For the engine's end: forgets listeners, pointers and pooled geometry.
void Reset();

}  // namespace widgets
}  // namespace zambro
