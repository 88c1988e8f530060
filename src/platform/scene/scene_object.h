// A node of the scene: a name, a transform, components and children.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace zambro {

// Which placement an object keeps when it changes parent.
enum class Keep { World, Local };

// Whether a search looks below the starting object, or above it, at objects that are switched off.
enum class Inactive { Skip, Include };

// The scene owns it; hold it as a Ref. A null parent means the top level.
class SceneObject final : public Object {
  ZAMBRO_TYPE(SceneObject, Object)

 public:
  // Active, on the default layer and at its parent's origin.
  static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);
  // Outside the scene, so never active: its components get no calls. The trees of templates are such.
  static std::unique_ptr<SceneObject> CreateDormant(std::string name);
  // A copy of the tree with its fields and local placement. References into the tree lead into the copy.
  static Ref<SceneObject> Instantiate(SceneObject& original, Ref<SceneObject> parent = nullptr);
  ~SceneObject() override;

  const std::string& Name() const override { return mName; }
  void SetName(std::string name) { mName = std::move(name); }
  const std::string& Tag() const { return mTag; }
  void SetTag(std::string tag) { mTag = std::move(tag); }
  int Layer() const { return mLayer; }
  void SetLayer(int layer) { mLayer = layer; }
  void SetLayerOfTree(int layer);

  Transform& GetTransform() const { return static_cast<Transform&>(*mComponents.front().component); }

  bool IsActiveSelf() const { return mIsActiveSelf; }
  bool IsActiveInHierarchy() const { return mIsActiveInHierarchy; }
  void SetActive(bool active);

  // Takes effect, with all children, at the next deferred destruction.
  void Destroy();
  // Also true below an object that awaits destruction.
  bool IsPendingDestroy() const;

  // Hierarchy.
  Ref<SceneObject> Parent() const { return mParent != nullptr && !mParent->mIsWorld ? mParent : nullptr; }
  // Becomes the last child. Throws for a parent below the object itself.
  void SetParent(Ref<SceneObject> parent, Keep keep = Keep::World);
  size_t ChildCount() const { return mChildren.size(); }
  // Throws when there is no such child.
  SceneObject& Child(size_t index) const { return *mChildren.at(index); }
  // A copy of the list, to walk while it changes.
  std::vector<Ref<SceneObject>> Children() const;
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  // True for the object itself too.
  bool IsBelow(const SceneObject& ancestor) const;
  // By a path such as "Header/Score", active or not. ".." is the parent, and the empty path the object.
  Ref<SceneObject> Find(std::string_view path);
  // The names from the top level down, joined by slashes.
  std::string Path() const;

  // Components. A search takes subclasses too, tries this object first, and goes depth first.
  Ref<Component> AddComponent(const TypeInfo& type);
  Ref<Component> GetComponent(const TypeInfo& type) const;
  Ref<Component> GetComponentInChildren(const TypeInfo& type, Inactive inactive = Inactive::Skip) const;
  Ref<Component> GetComponentInParents(const TypeInfo& type, Inactive inactive = Inactive::Skip) const;
  // The transform is the first.
  size_t ComponentCount() const { return mComponents.size(); }
  Component& ComponentAt(size_t index) const { return *mComponents.at(index).component; }
  // Known without reading the component.
  const TypeInfo& ComponentTypeAt(size_t index) const { return *mComponents.at(index).type; }

  template <class T>
  Ref<T> AddComponent() {
    return static_cast<T*>(AddComponent(T::StaticType()).Get());
  }
  template <class T>
  Ref<T> GetComponent() const {
    return static_cast<T*>(GetComponent(T::StaticType()).Get());
  }
  template <class T>
  Ref<T> GetOrAddComponent() {
    const Ref<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return static_cast<T*>(GetComponentInChildren(T::StaticType(), inactive).Get());
  }
  template <class T>
  Ref<T> GetComponentInParents(Inactive inactive = Inactive::Skip) const {
    return static_cast<T*>(GetComponentInParents(T::StaticType(), inactive).Get());
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    ForEachComponent<T>([&found](T& component) { found.emplace_back(component); });
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> found;
    ForEachComponentInChildren<T>([&found](T& component) { found.emplace_back(component); }, inactive);
    return found;
  }

  // These allocate nothing. What `action` adds meanwhile is visited too.
  template <class T, class Action>
  void ForEachComponent(Action&& action) const {
    for (size_t i = 0; i < ComponentCount(); ++i) {
      if (mComponents[i].type->IsA(T::StaticType())) action(static_cast<T&>(*mComponents[i].component));
    }
  }
  template <class T, class Action>
  void ForEachComponentInChildren(Action&& action, Inactive inactive = Inactive::Skip) const {
    ForEachComponent<T>(action);
    for (size_t i = 0; i < ChildCount(); ++i) {
      if (mChildren[i]->IsSearched(inactive)) mChildren[i]->ForEachComponentInChildren<T>(action, inactive);
    }
  }

  // Calls OnMessage of each of its components while the object is active.
  void SendMessage(std::string_view name, const std::string& argument);

 private:
  friend class Lifecycle;

  explicit SceneObject(std::string name);

  // The invisible parent of the top level.
  static SceneObject& World();

  bool IsSearched(Inactive inactive) const { return mIsActiveSelf || inactive == Inactive::Include; }
  SceneObject& Adopt(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> Detach();
  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<SceneObject> CopyTree(std::vector<std::pair<Object*, Object*>>& pairs);

  std::string mName;
  std::string mTag;
  SceneObject* mParent = nullptr;
  // Each with its type, so that a look-up by type reads none of the components that it passes over.
  struct HeldComponent {
    std::unique_ptr<Component> component;
    const TypeInfo* type;
  };

  std::vector<HeldComponent> mComponents;
  std::vector<std::unique_ptr<SceneObject>> mChildren;
  int mLayer = 0;
  bool mIsActiveSelf = true;
  bool mIsActiveInHierarchy = false;
  bool mIsPendingDestroy = false;
  bool mIsBeingDestroyed = false;
  bool mIsWorld = false;
};

// Searches of the whole scene. They see active objects only, in the order of the tree.
namespace scene {

std::vector<Ref<SceneObject>> TopLevel();
// By name, or by a path whose first name is anywhere in the scene.
Ref<SceneObject> Find(std::string_view path);
Ref<SceneObject> FindWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);
Ref<Component> FindComponent(const TypeInfo& type);

template <class T>
Ref<T> FindComponent() {
  return static_cast<T*>(FindComponent(T::StaticType()).Get());
}

}  // namespace scene
}  // namespace zambro
