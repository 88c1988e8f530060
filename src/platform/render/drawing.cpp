/*
 * Walks the scene for running cameras, masks and drawables, has them fill a draw list, and
 * presents or rasterises the result. Build is the common path: it gathers, begins the list, draws
 * one camera or the whole screen, and finishes the list. Frames reuse gFrame, while stills use a
 * list of their own. Both share gStage, whose plain pointers are gathered anew for every picture.
 */
#include "platform/render/drawing.h"

#include <algorithm>
#include <vector>

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/graphics_device.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/screen_fade.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/window.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene_object.h"

namespace zambro::drawing {
namespace {

// The running components that a picture is made from, found in one walk of the scene.
class Stage {
 public:
  void Gather() {
    mCameras.clear();
    mMasks.clear();
    mDrawables.clear();
    GatherFrom(Lifecycle::World());
  }

  void DrawWith(const Camera& camera, DrawList& list) const {
    // This comes first, because it clears the previous camera's masks and sets the camera that
    // Sees asks. The masks follow before any drawable, so that each Draw finds them complete.
    list.BeginCamera(camera);
    for (const SpriteMask* mask : mMasks) {
      const Transform& transform = mask->GetTransform();
      if (list.Sees(mask->Owner().Layer(), transform.Position())) {
        list.AddSpriteMask({transform.LocalToWorld(), mask->GetRect()});
      }
    }
    for (Drawable* drawable : mDrawables) {
      if (camera.ShowsLayer(drawable->Owner().Layer()))
        Guarded(drawable->Type().name, [&] { drawable->Draw(list); });
    }
  }

  void DrawScreen(DrawList& list) const {
    for (const Camera* camera : mCameras) DrawWith(*camera, list);
    // Comes after every camera, so the fade covers them all; at alpha 0 it adds nothing.
    list.AddCover(Color::Black().WithAlpha(screen_fade::Alpha()));
  }

 private:
  // What the stage keeps a component for. The walk and the keeping both ask here, so that no kind is let
  // through and then dropped.
  enum class Kind { None, Drawable, Mask, Camera };

  static Kind KindOf(const TypeInfo& type) {
    // Drawables match by any derived type, masks and cameras by their exact type.
    if (type.IsA(Drawable::StaticType())) return Kind::Drawable;
    if (&type == &SpriteMask::StaticType()) return Kind::Mask;
    if (&type == &Camera::StaticType()) return Kind::Camera;
    return Kind::None;
  }

  // By their types first: the scene's other components are left unread.
  void GatherFrom(const SceneObject& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
      const Kind kind = KindOf(object.ComponentTypeAt(i));
      if (kind == Kind::None) continue;
      if (Component& component = object.ComponentAt(i); component.IsRunning()) Add(component, kind);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
      // An inactive child takes its whole subtree out of the picture.
      if (const SceneObject& child = object.Child(i); child.IsActiveSelf()) GatherFrom(child);
    }
  }

  void Add(Component& component, Kind kind) {
    switch (kind) {
      case Kind::Drawable: mDrawables.push_back(static_cast<Drawable*>(&component)); break;
      case Kind::Mask: mMasks.push_back(static_cast<SpriteMask*>(&component)); break;
      case Kind::Camera: {
        const auto* camera = static_cast<Camera*>(&component);
        // Keeps the cameras in rising depth, with equals in the order the walk finds them: a new
        // depth 0 among 0, 1, 1 goes to the second place.
        mCameras.insert(std::ranges::upper_bound(mCameras, camera->Depth(), {}, &Camera::Depth), camera);
        break;
      }
      case Kind::None: break;
    }
  }

  std::vector<const Camera*> mCameras;
  std::vector<const SpriteMask*> mMasks;
  std::vector<Drawable*> mDrawables;
};

// A Draw must not ask for a still, since gathering again would empty the list of drawables that is
// being walked.
Stage gStage;
DrawList gFrame;

// Of the whole screen when there is no camera.
void Build(DrawList& list, glm::ivec2 size, bool isStill, const Camera* camera) {
  gStage.Gather();
  list.Begin(size, isStill);
  // A given camera is drawn without looking it up in the stage, so it need not be running, and the
  // fade is left out.
  if (camera != nullptr) {
    gStage.DrawWith(*camera, list);
  } else {
    gStage.DrawScreen(list);
  }
  list.Finish();
}

Image MakeStill(const Camera* camera, Pixel background) {
  // A separate list, so that LastFrame() still returns the frame.
  DrawList list;
  Build(list, screen::Size(), true, camera);
  return window::Device().Rasterise(list, background);
}

}  // namespace

void DrawFrame() {
  if (!window::IsOpen()) {
    // Without a window the list is still built for LastFrame(). With an open but invisible one
    // nothing is built, and the earlier frame stays.
    Build(gFrame, screen::Size(), false, nullptr);
  } else if (window::IsVisible()) {
    GraphicsDevice& device = window::Device();
    Build(gFrame, screen::FitInto(device.DrawableSize()).Size(), false, nullptr);
    device.Present(gFrame);
  }
}

const DrawList& LastFrame() { return gFrame; }

Image Screenshot() { return MakeStill(nullptr, kOpaqueBlack); }

Image Capture(const Camera& camera) { return MakeStill(&camera, {}); }

void Shutdown() {
  // Drops the frame's hold on its sources and textures before the window closes.
  gFrame = {};
  screen_fade::Reset();
  glyph_atlas::Clear();
  window::Close();
}

}  // namespace zambro::drawing
