/*
 * Keeps frames by name and turns the screen's size into the board's scale factors. A frame enters
 * the map once its instance has proved to have a LuaCSFrame. Lookups, destruction and gc() first
 * sweep out dead entries, so the code after the sweep can dereference what the map holds. A frame
 * that is destroyed here or found dead loses its subscriptions too.
 */
#include "ui/frames/frame_registry.h"

#include <algorithm>

#include "core/zq/gameware.h"
#include "platform/render/screen.h"
#include "platform/widgets/tools.h"
#include "platform/widgets/widget_root.h"
#include "puzzle/model/brick_constants.h"
#include "ui/frames/frame.h"

namespace zambro {
namespace {

constexpr float kDesignHeight = 1280.f;
constexpr float kPadTreeZoom = 0.866f;
constexpr int32_t kLongestHiddenSeconds = 15;

}  // namespace

Ref<WidgetRoot> M5UI2DParent::GetNGUIRoot() {
  return ParentCanvas ? ParentCanvas->GetComponent<WidgetRoot>() : nullptr;
}

Vec3 M5UI2DParent::GetCanvasScale() {
  return ParentCanvas ? ParentCanvas->GetTransform().LocalScale() : Vec3(1.f);
}

// At 1536 x 2048 pixels the ratio is 1.33, below REFERENCE_PAD, so the tree is zoomed to 0.866; at
// 1080 x 1920 it is 1.78 and the zoom stays 1. An active height of 1600 gives a sprite scale of
// 0.8 and a half height of 800. The pixel sizes and the active height are divisors, so none may be
// zero.
void M5UI2DParent::AdaptNGUIPortrait(const WidgetRoot& root) {
  const Vec2 pixels = screen::Size();
  const auto activeHeight = static_cast<float>(root.ActiveHeight());
  BrickConstants::zoomTree = pixels.y / pixels.x < REFERENCE_PAD ? kPadTreeZoom : 1.f;
  BrickConstants::PixSpriteScale = kDesignHeight / activeHeight;
  BrickConstants::PixWideRatio = pixels.x / pixels.y;
  BrickConstants::Pix2ScrHeight = activeHeight * 0.5f;
  BrickConstants::Pix2InvScrHeight = 1.f / BrickConstants::Pix2ScrHeight;
}

void M5UI2DParent::Clear() {
  childsCSFrame.clear();
  eventsCSFrame.clear();
}

Ref<SceneObject> M5UI2DParent::AddChild(Ref<SceneObject> parent, SceneObject& prefab) {
  return parent ? widgets::AddChild(*parent, prefab) : SceneObject::Instantiate(prefab);
}

Ref<LuaCSFrame> M5UI2DParent::GetOrCreateFrame(const std::string& name, Ref<SceneObject> prefab,
                                               Ref<SceneObject> root) {
  DropDeadFrames();
  if (const auto found = childsCSFrame.find(name); found != childsCSFrame.end()) {
    // Tells the caller that this call made nothing; the template and root passed in are ignored.
    found->second->BeCreate = false;
    return found->second;
  }
  if (!prefab) return nullptr;

  // The frame's OnLoad runs in here, so it has neither its name nor its entry yet.
  const Ref<SceneObject> instance = AddChild(root ? root : ParentCanvas, *prefab);
  instance->SetName(name);
  const Ref<LuaCSFrame> frame = instance->GetComponent<LuaCSFrame>();
  if (!frame) return nullptr;
  frame->BeCreate = true;
  frame->BringToBack();
  childsCSFrame.insert_or_assign(name, frame);
  return frame;
}

void M5UI2DParent::DestroyCSFrame(std::string_view name) {
  DropDeadFrames();
  const auto found = childsCSFrame.find(name);
  if (found == childsCSFrame.end()) return;
  // Held here because erasing the entry ends `found`. The entry goes first, so a lookup by this
  // name during the steps below no longer finds the dying frame.
  const Ref<LuaCSFrame> frame = found->second;
  childsCSFrame.erase(found);
  frame->DOFadeInDestroy();
  ClearEventAndFrame(frame);
  DestroyGameObject(frame->Owner());
}

void M5UI2DParent::DestroyGameObject(Ref<SceneObject> object) { widgets::Destroy(object); }

void M5UI2DParent::gc() {
  DropDeadFrames();
  const auto oldest = std::ranges::min_element(childsCSFrame, [](const auto& x, const auto& y) {
    return FadeOutLowToHighComparer::Compare(*x.second, *y.second) < 0;
  });
  // An empty map gives end(), which must be ruled out before the dereference. One call destroys at
  // most one frame.
  if (oldest == childsCSFrame.end() || !oldest->second->BACKGROUND()) return;
  if (zq_gameware::GetCurTime() - oldest->second->GetFadeTime() <= kLongestHiddenSeconds) return;
  // A copy, since the key itself dies when DestroyCSFrame() erases the entry.
  DestroyCSFrame(std::string(oldest->first));
}

// Negative when x has the earlier time: 100 against 130 gives -30.
int32_t M5UI2DParent::FadeOutLowToHighComparer::Compare(const LuaCSFrame& x, const LuaCSFrame& y) {
  return WrappingSub(x.GetFadeTime(), y.GetFadeTime());
}

// Those that were destroyed behind the registry's back, by a script or along with a parent.
void M5UI2DParent::DropDeadFrames() {
  std::erase_if(childsCSFrame, [](const auto& entry) {
    const Ref<LuaCSFrame> frame = entry.second;
    if (frame && !frame->IsPendingDestroy()) return false;
    ClearEventAndFrame(frame);
    return true;
  });
}

}  // namespace zambro
