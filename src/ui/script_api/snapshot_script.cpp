// Writes a picture of a part of the interface to a file.

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "core/app/game_global.h"
#include "platform/device/files.h"
#include "platform/render/camera.h"
#include "platform/render/drawing.h"
#include "platform/render/screen.h"
#include "platform/text/strings.h"
#include "platform/widgets/event_camera.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"
#include "resources/store/asset_bundle_uri.h"
#include "scripting/script_api.h"
#include "ui/frames/frame_registry.h"
#include "ui/script_api/ui_module.h"

namespace zambro {
namespace {

constexpr int kJpegQuality = 100;
constexpr int kCameraArgument = 5;

// For as long as it lives, the camera shows nothing but one tree.
class Isolation {
 public:
  Isolation(Camera& camera, SceneObject& root) : mCamera(camera), mMask(camera.CullingMask()) {
    // Each node's layer is noted before the next step overwrites it, since the nodes of one tree
    // may lie on different layers.
    root.ForEachComponentInChildren<Transform>(
        [this](Transform& node) { mLayers.emplace_back(node.Owner(), node.Owner().Layer()); },
        Inactive::Include);
    root.SetLayerOfTree(GameGlobal::Gui2Culling);
    camera.SetCullingMask(GameGlobal::nUiCamera2Culling);
  }
  Isolation(const Isolation&) = delete;
  Isolation& operator=(const Isolation&) = delete;

  // Every way out of the caller's scope puts the mask and the layers back. An object that is gone
  // by then is skipped.
  ~Isolation() {
    mCamera.SetCullingMask(mMask);
    for (const auto& [object, layer] : mLayers) {
      if (object) object->SetLayer(layer);
    }
  }

 private:
  Camera& mCamera;
  uint32_t mMask;
  std::vector<std::pair<Ref<SceneObject>, int>> mLayers;
};

// The target's own panel comes first, then the panel of its widget; null when it has neither.
Ref<Panel> PanelToIsolate(const SceneObject& target) {
  if (const Ref<Panel> panel = target.GetComponent<Panel>()) return panel;
  const Ref<Widget> widget = target.GetComponent<Widget>();
  return widget ? widget->GetPanel() : nullptr;
}

// What the target's widgets cover of the screen. Empty when that is nothing.
Image CaptureWidgets(const Camera& camera, const SceneObject& target) {
  Panel::RebuildAll();
  const Bounds bounds = widgets::WorldBounds(target.GetTransform());
  // Both corners are held to the screen, so a target wholly beyond an edge ends with no width or
  // height and gives an empty image.
  const Vec2 min = glm::max(Vec2(camera.WorldToScreenPoint(bounds.min)), Vec2(0.f));
  const Vec2 max = glm::min(Vec2(camera.WorldToScreenPoint(bounds.max)), screen::Size());
  const int left = ToInt(min.x + 0.5f);
  const int bottom = ToInt(min.y + 0.5f);
  // Rounding the corner and the size apart can overshoot by a pixel. From 10.5 to 1920 on a screen
  // 1920 wide, left is 11 and the width rounds to 1910, so the limit cuts it to 1909.
  const int width = std::min(ToInt(max.x - min.x + 0.5f), screen::Width() - left);
  const int height = std::min(ToInt(max.y - min.y + 0.5f), screen::Height() - bottom);
  if (width <= 0 || height <= 0) return {};
  // The bounds count up from the bottom edge, so the row is flipped: on a screen 1080 high, bottom
  // 100 and height 200 give 780.
  return drawing::Capture(camera).Crop(left, screen::Height() - bottom - height, width, height);
}

void Save(const Image& image, const std::string& path, bool withAlpha) {
  // The case of the ending does not matter, but "jpeg" does not match and is written as PNG. Only
  // PNG heeds `withAlpha`.
  const bool isJpeg = text::ToLower(path).ends_with("jpg");
  const std::string bytes = isJpeg ? image.EncodeJpeg(kJpegQuality) : image.EncodePng(withAlpha);
  try {
    AssetBundleUri::VerifyFileDir(path);
    files::WriteSafely(path, bytes);
  } catch (const FileError& error) {
    RaiseError("fail save file " + path + " : " + error.what());
  }
}

}  // namespace

// Scripts pass the object, the path, the alpha switch, the isolation switch and, optionally, a
// camera. They get the picture's width and height, or no result when there is nothing to capture.
int LuaToNGUI::GO_ScreenSnapshot(lua_State*) {
  const Ref<SceneObject> target = GetGameObject(1);
  if (!target) return 0;
  const Ref<Camera> camera =
      IsArg(kCameraArgument) ? Get<Camera>(kCameraArgument) : M5UI2DParent::NGUICamera->GetCamera();
  if (!camera) return 0;

  // Declared outside the branch so that the isolation still holds while the picture is taken.
  std::optional<Isolation> isolation;
  if (Get<bool>(4)) {
    const Ref<Panel> panel = PanelToIsolate(*target);
    if (!panel) return 0;
    // The whole tree of the panel stays visible, so the target's neighbours in that panel can show
    // up inside the cropped area.
    isolation.emplace(*camera, panel->Owner());
  }
  const Image image = CaptureWidgets(*camera, *target);
  if (image.IsEmpty()) return 0;
  Save(image, Get<std::string>(2), Get<bool>(3));
  return Put(image.Width(), image.Height());
}

}  // namespace zambro
