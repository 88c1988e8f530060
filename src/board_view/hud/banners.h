// The two large texts over the board: the combo and the level-up. Neither shows while a game is recorded.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace zambro {

class Label;

class RisingMultiplierCtrl final : public Component {
  ZAMBRO_TYPE(RisingMultiplierCtrl, Component)

 public:
  // The higher the multiplier, the longer the text stays.
  void PopRisingMultiplier(std::string_view Source, int32_t multiplier);
  void PopLevelUpAnimation(int32_t currentLevel);
  // Ends both at once, as a game starts again: neither tells the new game of the last one's combo or level.
  void EndBanners();

  Ref<Label> mPopRisingText;
  Ref<Label> mLevelUpText;
  Ref<Label> mSubTitle;

 private:
  void OnCreate() override;
  void OnDisable() override;

  void RaiseLevelUpTitle();

  std::string StringIdForRising;
  std::string StringIdForLevelUp;
};

}  // namespace zambro
