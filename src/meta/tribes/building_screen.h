// The screen of one building: what its next level asks for, or, at its highest level, what it has become.
//
// The layout names the blocks `Child` (the pictures "BuildFrom" and "BuildTo", each with "Icon" and "TEXT",
// and "To"), `Condition` ("TITLE/TEXT", "GoldLine/1" with "TEXT", "Upgrade/TEXT"), `GoodsCtrl` ("TextTitle",
// "STATUS", "TextPercent") and `BuildLevelCtrl` ("Icon", "TEXT"). Its frame is the sprite "iframe".
#pragma once

#include <cstdint>

#include "platform/base/math.h"
#include "platform/scene/scene_object.h"

struct lua_State;

namespace zambro {

class Label;
class SpriteWidget;

class TribeBuildUICtrl final : public Component {
  ZAMBRO_TYPE(TribeBuildUICtrl, Component)

 public:
  // For the level id that the building would reach next.
  void Prepare(int32_t BuildID);

  void VisitFields(FieldVisitor& field) override;

  static void Register(lua_State* L);

 private:
  void OnCreate() override { SetUp(); }
  // Once. The screen may be filled while it is hidden, before it is created.
  void SetUp();
  void PrepareNextLevel(int32_t BuildID, int32_t AddPct, int32_t Cost);
  void PrepareLastLevel(int32_t BuildID);
  // Moves the screen from where it was made, and sets the frame's height.
  void Place(Vec3 offset, int frameHeight);

  Ref<SceneObject> Child;
  Ref<SceneObject> Condition;
  Ref<SceneObject> GoodsCtrl;
  Ref<SceneObject> BuildLevelCtrl;

  Ref<Label> mGoodsTitle;
  Ref<SceneObject> mBuildFrom;
  Ref<Label> mBuild1Text;
  Ref<SceneObject> mBuildTo;
  Ref<Label> mBuild2Text;
  Ref<Label> mTitleText;
  Ref<Label> mGoldText;
  Ref<Label> mUpgradeText;
  Ref<Label> mBuildMaxText;
  Ref<SpriteWidget> mBodyFrame;
  Vec3 mConditionPos1st{0.f};
  Vec3 mPosition1st{0.f};
  bool mIsSetUp = false;
};

}  // namespace zambro
