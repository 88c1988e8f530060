// The list of the current tribe's buildings, one row each, which the scripts open and close.
#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/scene_object.h"

struct lua_State;

namespace zambro {

class SpriteWidget;
class TribeBuildItem;
class Z3OVScrollObjects;

class TribeBuildListUICtrl final : public Component {
  ZAMBRO_TYPE(TribeBuildListUICtrl, Component)

 public:
  // The rows on screen, of whichever list.
  static inline std::vector<Ref<TribeBuildItem>> mItemsList;

  // Hands every row back.
  static void CacheItem();
  // A row for each building of the current tribe, and the frame's height to suit them.
  void Fill();

  void VisitFields(FieldVisitor& field) override;

  static void Register(lua_State* L);

 private:
  void OnCreate() override { SetUp(); }
  // Once. The list may be filled while it is hidden, before it is created.
  void SetUp();

  // The rows' parent, with the scroll list.
  Ref<SceneObject> Child;
  // With the scroll view's fit settings.
  Ref<SceneObject> Settings;

  Ref<SpriteWidget> mBodyFrame;
  Ref<Z3OVScrollObjects> mTarget;
  Vec3 mPosition1st{0.f};
  bool mIsSetUp = false;
};

}  // namespace zambro
