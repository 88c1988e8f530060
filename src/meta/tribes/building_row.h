// One row of the building list: the building's present and next picture, its level marks, the cost of the
// next level in bricks, and a button that asks the scripts to build, upgrade or show it.
//
// Its template has "PRO/From", "PRO/>" and "PRO/To" (pictures and the arrow between them), "COST/TEXT",
// "BUTTON" with its label "X", and the marks "STATUS/1" to "STATUS/5".
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/scene/scene_object.h"

namespace zambro {

class InteractableComponent;
class Label;

class TribeBuildItem final : public Component {
  ZAMBRO_TYPE(TribeBuildItem, Component)

 public:
  static constexpr int kMarkCount = 5;
  // For a level that the building has, and for one still to come.
  static constexpr std::array<std::string_view, 2> CheckedSprite{"TribeUI-Check-Blue",
                                                                 "TribeUI-CheckPlace-Blue"};

  // Null when the template is missing.
  static Ref<TribeBuildItem> CreateBuildItem(Ref<SceneObject> parent2);
  // The word-art font of the current language, a little larger for Chinese and Japanese.
  static void SetL18nFont(Ref<Label> RisingText, int fontSize);

  // For the level id that the building would reach next.
  void Prepare(int32_t BuildID, int32_t maxLevel);

 private:
  void OnCreate() override { FindParts(); }
  // Once. A row spawned under a hidden list is prepared before it is created.
  void FindParts();
  // Greys the button and makes it untouchable when the player lacks the bricks.
  void ShowCost(int32_t cost);
  void PlaceMarks(int32_t level, int32_t maxLevel) const;

  Ref<SceneObject> mBuildFrom;
  Ref<SceneObject> mBuildTo;
  Ref<SceneObject> mArrow;
  Ref<SceneObject> mCost;
  Ref<Label> mCostText;
  Ref<SceneObject> mButtonUpgrade;
  Ref<InteractableComponent> mClickComponent;
  Ref<Label> mTextUpgrade;
  std::array<Ref<SceneObject>, kMarkCount> mCheckChildsArray;
  bool mHasParts = false;
};

}  // namespace zambro
