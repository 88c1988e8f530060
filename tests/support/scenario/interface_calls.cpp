// The calls of `Drive` that look at the interface and listen to the event bus.

#include <deque>
#include <string>

#include "platform/input/collider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/widgets/event_camera.h"
#include "platform/widgets/panel.h"
#include "scripting/script_api.h"
#include "support/scenario/scenario.h"
#include "ui/frames/frame_registry.h"

namespace zambro::test {
namespace {

// Each is the event's name followed by its arguments.
std::deque<VariantList> gEvents;

Vec3 MiddleOf(const SceneObject& object) {
  const Ref<Collider> collider = object.GetComponent<Collider>();
  if (!collider) return widgets::WorldBounds(object.GetTransform()).Center();
  return object.GetTransform().TransformPoint(Vec3(collider->Center(), 0.f));
}

bool IsVisible(SceneObject& object, const Camera& camera) {
  const Vec3 middle = MiddleOf(object);
  const Vec3 point = camera.WorldToScreenPoint(middle);
  const Ref<Panel> panel = Panel::At(object);
  return Rect::Between(Vec2(0.f), screen::Size()).Contains(Vec2(point)) && point.z <= camera.FarClip() &&
         Panel::AlphaAt(object) > Panel::kLeastVisibleAlpha && (!panel || panel->Shows(middle));
}

// With `within`, only those below an object whose path ends in that name or path.
std::vector<Ref<SceneObject>> FindVisible(const std::string& name, const std::string& within) {
  std::vector<Ref<SceneObject>> found;
  const Ref<Camera> camera = EventCamera::CurrentCamera();
  const std::string ancestor = "/" + within + "/";
  for (const Ref<SceneObject> root : scene::TopLevel()) {
    root->ForEachComponentInChildren<Transform>([&](Transform& node) {
      SceneObject& object = node.Owner();
      if (!camera || !object.IsActiveInHierarchy() || !name.ends_with(object.Name())) return;
      const std::string path = "/" + object.Path();
      if (!path.ends_with("/" + name) || (!within.empty() && path.find(ancestor) == std::string::npos))
        return;
      if (IsVisible(object, *camera)) found.emplace_back(object);
    });
  }
  return found;
}

// The name, and perhaps what it lies within, from the call's arguments.
std::vector<Ref<SceneObject>> FindVisible(lua_State* L) {
  return FindVisible(Get<std::string>(1), lua_isnoneornil(L, 2) ? std::string() : Get<std::string>(2));
}

int TOLUA_find(lua_State* L) {
  const std::vector<Ref<SceneObject>> found = FindVisible(L);
  return found.empty() ? PutNil() : Put(found.front());
}

// The screen point at which a finger reaches the object; or nil, nil and why there is none.
int TOLUA_aim(lua_State* L) {
  std::string problem = "nothing of that name is visible";
  for (const Ref<SceneObject> object : FindVisible(L)) {
    const Vec2 point = EventCamera::CurrentCamera()->WorldToScreenPoint(MiddleOf(*object));
    const Ref<SceneObject> hit = EventCamera::Current()->HitTest(point).object;
    if (hit && hit->IsBelow(*object)) return Put(point.x, point.y);
    problem = "a touch there reaches " + (hit ? hit->Path() : "nothing");
  }
  return Put(nullptr, nullptr, problem);
}

// The path of what a touch at that screen point reaches, or nil.
int TOLUA_reaches(lua_State*) {
  const Ref<EventCamera> camera = EventCamera::Current();
  const Ref<SceneObject> hit = camera ? camera->HitTest(Vec2(Get<float>(1), Get<float>(2))).object : nullptr;
  return hit ? Put(hit->Path()) : PutNil();
}

int TOLUA_next_event(lua_State*) {
  if (gEvents.empty()) return PutNil();
  Put(LuaRgsTableX::Create(gEvents.front()));
  gEvents.pop_front();
  return 1;
}

}  // namespace

void RecordEvents() {
  M5UI2DParent::mObserver = [](std::string_view name, M5UI2DParent::EventArgs args) {
    VariantList& event = gEvents.emplace_back(1, Variant(name));
    event.insert(event.end(), args.begin(), args.end());
  };
}

void RegisterInterfaceCalls() {
  FunctionX("find", TOLUA_find);
  FunctionX("aim", TOLUA_aim);
  FunctionX("reaches", TOLUA_reaches);
  FunctionX("next_event", TOLUA_next_event);
}

}  // namespace zambro::test
