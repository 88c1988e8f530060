/*
 * Searches the scene by one shared walk, VisitActive(), to which each search hands its own test.
 * The walk starts below the world object and takes a parent before its children; a test that
 * returns true ends it.
 */
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene_object.h"

namespace zambro::scene {
namespace {

// Visits the active objects below `parent` until `visit` returns true.
template <class Visit>
bool VisitActive(const SceneObject& parent, const Visit& visit) {
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    SceneObject& child = parent.Child(i);
    // An inactive object is left out together with everything below it.
    if (child.IsActiveInHierarchy() && (visit(child) || VisitActive(child, visit))) return true;
  }
  return false;
}

}  // namespace

std::vector<Ref<SceneObject>> TopLevel() { return Lifecycle::World().Children(); }

Ref<SceneObject> Find(std::string_view path) {
  const std::string_view first = path.substr(0, path.find('/'));
  const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
  Ref<SceneObject> found;
  const bool isFound = VisitActive(Lifecycle::World(), [&](SceneObject& object) {
    found = object.Name() == first ? object.Find(rest) : nullptr;
    // A match that is missing or inactive does not end the search, so a later object with the same
    // first name can still supply the result.
    return found && found->IsActiveInHierarchy();
  });
  // After a failed search `found` may still hold an inactive match.
  return isFound ? found : nullptr;
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
  Ref<SceneObject> found;
  VisitActive(Lifecycle::World(), [&](SceneObject& object) {
    if (object.Tag() == tag) found = object;
    return static_cast<bool>(found);
  });
  return found;
}

std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag) {
  std::vector<Ref<SceneObject>> found;
  VisitActive(Lifecycle::World(), [&](SceneObject& object) {
    if (object.Tag() == tag) found.emplace_back(object);
    // Never ends the walk, so every active object is seen.
    return false;
  });
  return found;
}

Ref<Component> FindComponent(const TypeInfo& type) {
  Ref<Component> found;
  VisitActive(Lifecycle::World(), [&](SceneObject& object) {
    found = object.GetComponent(type);
    return static_cast<bool>(found);
  });
  return found;
}

}  // namespace zambro::scene
