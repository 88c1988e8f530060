// A tree of scene objects kept as an asset, from which any number of instances can be made.
#pragma once

#include <memory>
#include <utility>

#include "platform/assets/asset.h"
#include "platform/scene/scene_object.h"

namespace zambro {

class ObjectTemplate final : public Asset {
  ZAMBRO_TYPE(ObjectTemplate, Asset)

 public:
  // `root` comes from SceneObject::CreateDormant.
  explicit ObjectTemplate(std::unique_ptr<SceneObject> root) : mRoot(std::move(root)) {}

  // The dormant tree. A change to it shows in every later instance.
  SceneObject& Root() const { return *mRoot; }

  // The instance has the root's name and local placement.
  Ref<SceneObject> Instantiate(Ref<SceneObject> parent = nullptr) const {
    return SceneObject::Instantiate(*mRoot, parent);
  }

 private:
  void OnDestroy() override { mRoot.reset(); }

  std::unique_ptr<SceneObject> mRoot;
};

}  // namespace zambro
