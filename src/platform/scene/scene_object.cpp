/*
 * Builds, copies, searches and rearranges the tree of scene objects. Ownership runs downwards: a
 * parent holds its children and an object its components, while the pointers back up are plain.
 * Adopt(), Detach() and Attach() only change these links and make no calls on components. The
 * public methods that use them to place or move something then turn to Lifecycle, which works out
 * what is active and runs the callbacks. An object without a parent is either the world or
 * dormant.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/scene/lifecycle.h"
#include "platform/serial/fields.h"

namespace zambro {

SceneObject::SceneObject(std::string name) : mName(std::move(name)) {
  // Has to be the first component: GetTransform() takes the front entry and CopyTree() starts
  // behind it.
  Attach(std::unique_ptr<Transform>(new Transform));
}

// Handles test false before the destructors of the components run.
SceneObject::~SceneObject() { Expire(); }

SceneObject& SceneObject::World() {
  // Never destroyed: the engine empties it in good order when it shuts down.
  static SceneObject* const world = [] {
    auto* object = new SceneObject("");
    // Set by hand, since Lifecycle counts an object without a parent as inactive, and then nothing
    // below the world could be active either.
    object->mIsWorld = object->mIsActiveInHierarchy = true;
    return object;
  }();
  return *world;
}

std::unique_ptr<SceneObject> SceneObject::CreateDormant(std::string name) {
  return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  SceneObject& object = (parent ? *parent : World()).Adopt(CreateDormant(std::move(name)));
  Lifecycle::UpdateActive(object);
  return object;
}

Ref<SceneObject> SceneObject::Instantiate(SceneObject& original, Ref<SceneObject> parent) {
  std::vector<std::pair<Object*, Object*>> pairs;
  // The whole tree is made before any field is copied, so that a reference to an object further on
  // in the tree already has its counterpart in the map.
  std::unique_ptr<SceneObject> tree = original.CopyTree(pairs);

  ObjectMap copies(pairs.size());
  for (const auto& [from, to] : pairs) copies.emplace(from->Id(), to);
  for (const auto& pair : pairs) {
    CopyFields([&pair](FieldVisitor& field) { pair.first->VisitFields(field); },
               [&pair](FieldVisitor& field) { pair.second->VisitFields(field); }, copies);
  }

  // Only now does the copy enter the scene, so OnCreate finds the copied fields in place.
  SceneObject& instance = (parent ? *parent : World()).Adopt(std::move(tree));
  Lifecycle::UpdateActive(instance);
  return instance;
}

// Makes the objects and components without their fields, and lists each original with its
// counterpart. An object with two components besides its transform, and one child with none, gives
// six pairs: object, transform, two components, child and the child's transform.
std::unique_ptr<SceneObject> SceneObject::CopyTree(std::vector<std::pair<Object*, Object*>>& pairs) {
  std::unique_ptr<SceneObject> copy = CreateDormant(mName);
  copy->mTag = mTag;
  copy->mLayer = mLayer;
  // Only the object's own switch is copied; whether the copy is active follows from where it is
  // put.
  copy->mIsActiveSelf = mIsActiveSelf;
  pairs.emplace_back(this, copy.get());

  Transform& placement = copy->GetTransform();
  placement.mPosition = GetTransform().mPosition;
  placement.mRotation = GetTransform().mRotation;
  placement.mScale = GetTransform().mScale;
  pairs.emplace_back(&GetTransform(), &placement);

  for (size_t i = 1; i < mComponents.size(); ++i) {
    Component& component = *mComponents[i].component;
    // Left out of the pairs too, so the map has no counterpart for references to it.
    if (component.mIsPendingDestroy) continue;
    pairs.emplace_back(&component, &copy->Attach(component.Type().Create<Component>()));
  }
  for (const auto& child : mChildren) {
    if (!child->mIsPendingDestroy) copy->Adopt(child->CopyTree(pairs));
  }
  return copy;
}

void SceneObject::SetLayerOfTree(int layer) {
  mLayer = layer;
  for (const auto& child : mChildren) child->SetLayerOfTree(layer);
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(mIsActiveSelf, active) != active) Lifecycle::UpdateActive(*this);
}

void SceneObject::Destroy() {
  if (mParent == nullptr) throw std::logic_error(fmt::format("the template '{}' is not in the scene", mName));
  // Queued at most once, however often this is called.
  if (!std::exchange(mIsPendingDestroy, true)) Lifecycle::QueueDestruction(*this);
}

bool SceneObject::IsPendingDestroy() const {
  // Destroy() marks only the object it is called on, so those below it find out by asking upwards.
  return mIsPendingDestroy || (mParent != nullptr && mParent->IsPendingDestroy());
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
  SceneObject& newParent = parent ? *parent : World();
  // With the same parent the object also keeps its place among its siblings.
  if (&newParent == mParent || mIsBeingDestroyed) return;
  // A dormant object has no parent to be taken from, and a parent within the object's own tree
  // would close a loop.
  if (mParent == nullptr || newParent.IsBelow(*this)) {
    throw std::invalid_argument(fmt::format("'{}' cannot be put under '{}'", Path(), newParent.Path()));
  }

  Transform& transform = GetTransform();
  // Read before the move, because these values are worked out through the present parent.
  const Vec3 position = transform.Position();
  const Quat rotation = transform.Rotation();
  const Vec3 scale = transform.WorldScale();
  newParent.Adopt(Detach());
  // An object at world x = 5, put under an unrotated, unscaled parent at x = 3, gets local x = 2.
  // With Keep::Local its local values are left alone.
  if (keep == Keep::World) {
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    transform.SetWorldScale(scale);
  }
  // Once only, after both steps, so a move between two active parents causes no OnDisable or
  // OnEnable.
  Lifecycle::UpdateActive(*this);
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  child->mParent = this;
  // Its cached world matrix may have been worked out under another parent.
  child->GetTransform().MarkMoved();
  return *mChildren.emplace_back(std::move(child));
}

// Needs a parent. The caller receives the ownership, so dropping the result destroys the tree.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = mParent->mChildren;
  // Looked up while mParent is still set; without a parent SiblingIndex() gives 0.
  const auto place = siblings.begin() + static_cast<ptrdiff_t>(SiblingIndex());
  std::unique_ptr<SceneObject> self = std::move(*place);
  siblings.erase(place);
  mParent = nullptr;
  return self;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> children;
  children.reserve(mChildren.size());
  for (const auto& child : mChildren) children.emplace_back(*child);
  return children;
}

size_t SceneObject::SiblingIndex() const {
  if (mParent == nullptr) return 0;
  const auto& siblings = mParent->mChildren;
  return std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin();
}

void SceneObject::SetSiblingIndex(size_t index) {
  SceneObject* parent = mParent;
  if (parent == nullptr) return;
  std::unique_ptr<SceneObject> self = Detach();
  auto& siblings = parent->mChildren;
  // The limit applies after the removal: of four children three are left, so index 9 becomes 3,
  // the last place.
  siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())),
                  std::move(self));
  // Restored directly, since Adopt() would append the object at the end.
  mParent = parent;
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
  return this == &ancestor || (mParent != nullptr && mParent->IsBelow(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::string_view name = path.substr(0, path.find('/'));
  // "Header/Score" leaves "Score". For "Header" alone the start would be 7, past the end, so it is
  // limited to 6 and leaves the empty path.
  const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
  if (name == "..") return Parent() ? mParent->Find(rest) : nullptr;

  for (const auto& child : mChildren) {
    if (child->mName != name) continue;
    // Siblings may share a name, so when the rest of the path fails below one, the next is tried.
    if (const Ref<SceneObject> found = child->Find(rest)) return found;
  }
  return nullptr;
}

std::string SceneObject::Path() const { return Parent() ? mParent->Path() + '/' + mName : mName; }

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  component->mOwner = this;
  // Taken before the move below, which leaves the pointer null.
  Component& attached = *component;
  mComponents.push_back({std::move(component), &attached.Type()});
  return attached;
}

Ref<Component> SceneObject::AddComponent(const TypeInfo& type) {
  Component& component = Attach(type.Create<Component>());
  // On an active object OnCreate, and OnEnable if it is enabled, run before this returns. On an
  // inactive one both calls do nothing, and UpdateActive() catches up later.
  Lifecycle::CreateIfActive(component);
  Lifecycle::UpdateRunning(component);
  return component;
}

Ref<Component> SceneObject::GetComponent(const TypeInfo& type) const {
  for (const auto& held : mComponents) {
    if (held.type->IsA(type)) return *held.component;
  }
  return nullptr;
}

Ref<Component> SceneObject::GetComponentInChildren(const TypeInfo& type, Inactive inactive) const {
  Ref<Component> found = GetComponent(type);
  for (size_t i = 0; !found && i < mChildren.size(); ++i) {
    if (mChildren[i]->IsSearched(inactive)) found = mChildren[i]->GetComponentInChildren(type, inactive);
  }
  return found;
}

Ref<Component> SceneObject::GetComponentInParents(const TypeInfo& type, Inactive inactive) const {
  Ref<Component> found = GetComponent(type);
  for (Ref<SceneObject> above = Parent(); !found && above; above = above->Parent()) {
    // An object that is switched off is passed over, but the climb goes on above it.
    if (above->IsSearched(inactive)) found = above->GetComponent(type);
  }
  return found;
}

void SceneObject::SendMessage(std::string_view name, const std::string& argument) {
  // The active state is checked for each component, so if one handler deactivates the object, the
  // components after it get nothing.
  ForEachComponent<Component>([&](Component& component) { Lifecycle::Deliver(component, name, argument); });
}

}  // namespace zambro
