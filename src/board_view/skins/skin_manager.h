// The board's two looks: which templates it spawns for bricks, previews, boosters and row effects.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/object.h"
#include "puzzle/model/board_matrix.h"
#include "puzzle/model/booster_stock.h"

namespace zambro {

class BrickWidget;
class SceneObject;

class SlideSkinManager {
 public:
  // Each operation spawns from the shared pool, at the parent's origin, and gives null when it cannot. A
  // length or a colour that does not exist counts as the first.
  class Skin {
   public:
    virtual ~Skin() = default;

    Ref<BrickWidget> GetBlowingBrick(Ref<SceneObject> Grid, int32_t brickSize) const;
    // A present is at most two cells long.
    Ref<BrickWidget> GetPresentBrick(Ref<SceneObject> Grid, int32_t brickSize) const;
    Ref<BrickWidget> GetColoredBrick(Ref<SceneObject> Grid, int32_t color, int32_t brickSize) const;
    Ref<SceneObject> GetNextRowBrick(Ref<SceneObject> Grid, int32_t brickSize) const;
    // These are the same in both skins.
    static Ref<SceneObject> GetBoosterObject(Ref<SceneObject> Grid, BoosterTypeEnum boosterType);
    static Ref<SceneObject> GetRowHighlightEffect(Ref<SceneObject> RowGrid);
    static Ref<SceneObject> GetRowDestroyEffect(Ref<SceneObject> RowGrid);

   protected:
    explicit Skin(const std::string& folder);

   private:
    using UriByLength = std::array<std::string, kMaxBrickLength>;

    UriByLength BlowingUri;
    UriByLength PresentUri;
    UriByLength NextRowPrefab;
    std::array<UriByLength, BrickConstants::kColorCount> mColoredBrickListDic;
  };

  static SlideSkinManager& SingleInstance();

  static const Skin& GetCurrentSkin();
  // "HordeSkin" is the classic set of bricks; every other name is the holy one.
  static void SwitchSkin(std::string_view skinName);
  // By the name of its class.
  void LoadSkin(std::string_view CallName);

 private:
  const Skin* mCurrentSkin = nullptr;
};

class ClassicSkin final : public SlideSkinManager::Skin {
 public:
  ClassicSkin() : Skin("ClassicSkin") {}
};

class HolySkin final : public SlideSkinManager::Skin {
 public:
  HolySkin() : Skin("HolySkin") {}
};

}  // namespace zambro
