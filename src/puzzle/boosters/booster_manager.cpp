/*
 * The three button references live in one shared instance: Prepare takes them from the current
 * board, the drawing methods reach them through GetBoosterButton, and CacheButton drops them,
 * after which Prepare must run again. A button shows two independent things, its lock and its
 * stock, each with its own drawing function. The Use methods check neither; the script's request
 * does that before calling them. They only pick target bricks and queue a show, which the board's
 * frame step then advances.
 */
#include "puzzle/boosters/booster_manager.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "board_view/boosters/clean_color_show.h"
#include "board_view/boosters/electric_show.h"
#include "board_view/boosters/wrench_show.h"
#include "board_view/bricks/brick_widget.h"
#include "core/save/game_save.h"
#include "platform/device/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite_widget.h"
#include "puzzle/board/slide_puzzle.h"
#include "resources/pools/sprite_pool.h"
#include "ui/frames/finders.h"
#include "ui/frames/frame_registry.h"
#include "ui/widgets/interactable.h"

namespace zambro {
namespace {

// One more is unlocked with each rank, from rank 1.
constexpr std::array kBoostersByRank{BoosterTypeEnum::BlowingBrick, BoosterTypeEnum::CleanColor,
                                     BoosterTypeEnum::WrenchBoard};

// Indexed by colour id. The second five repeat the first five, so ids 0 and 5 share a ghost.
constexpr std::array<std::string_view, 10> HayaletsColor{"hayalet_1", "hayalet_0", "hayalet_2", "hayalet_4",
                                                         "hayalet_5", "hayalet_1", "hayalet_0", "hayalet_2",
                                                         "hayalet_4", "hayalet_5"};

constexpr std::string_view kBadge = "PlusSignCounter";
constexpr std::string_view kPlusSign = "PlusSignCounter/imgPlusSign";
constexpr std::string_view kCount = "PlusSignCounter/COUNT";

void DrawLock(Ref<SceneObject> button, bool isLocked) {
  if (!button) return;
  const auto show = [button](std::string_view path, bool isShown) {
    if (const Ref<SceneObject> child = button->Find(path)) child->SetActive(isShown);
  };
  show("PlusSignCounter/imgLocked", isLocked);
  // Only the badge's sprite is switched off, not its object, because the lock image lies under
  // that object.
  if (const auto badge = M5UIPrefs::FindCallSprite(button, kBadge)) badge->SetEnabled(!isLocked);
  show(kPlusSign, !isLocked);
  show(kCount, !isLocked);
  show("GraySprite", isLocked);
  show("FullSprite", !isLocked);
  InteractableComponent::CheckArg(button)->SetInteractable(!isLocked);
}

// Those that have a record for which `isWanted` is true.
template <class Test>
std::vector<Ref<BrickWidget>> FindBricks(Test isWanted) {
  std::vector<Ref<BrickWidget>> bricks;
  for (const Ref<SceneObject>& object : scene::FindAllWithTag(SlidePuzzle::kBrickTag)) {
    const Ref<BrickWidget> widget = object->GetComponent<BrickWidget>();
    // A widget may outlast its brick's record, or an object may have no widget; both are skipped,
    // so the test gets a real record.
    const BrickFeature* record = widget ? SlidePuzzle::GetBrickFeature(widget->BrickOnlyID) : nullptr;
    if (record != nullptr && isWanted(*record)) bricks.push_back(widget);
  }
  return bricks;
}

}  // namespace

BoosterManager& BoosterManager::SingleInstance() {
  static BoosterManager instance;
  return instance;
}

void BoosterManager::Prepare() {
  if (SlidePuzzle::mainInstance) {
    BoosterManager& self = SingleInstance();
    self.mBlowingBoosterButton = SlidePuzzle::GetBoosterTransform("ElectricBooster");
    self.mCleanColorBoosterButton = SlidePuzzle::GetBoosterTransform("CleanColorBooster");
    self.mWrenchBoosterButton = SlidePuzzle::GetBoosterTransform("WrenchBooster");
  }
  // This runs without a board too, on whatever buttons are held. No script event is sent, since no
  // count has changed.
  for (const BoosterTypeEnum type : kBoostersByRank) {
    DrawLock(GetBoosterButton(type), IsBoosterLocked(type));
    CheckAmountOfBoosterButtonStatus(GameSave::FindBoosterItem(type), false);
  }
}

void BoosterManager::CacheButton() { SingleInstance() = BoosterManager(); }

Ref<SceneObject> BoosterManager::GetBoosterButton(BoosterTypeEnum type) {
  switch (type) {
    case BoosterTypeEnum::BlowingBrick: return SingleInstance().mBlowingBoosterButton;
    case BoosterTypeEnum::CleanColor: return SingleInstance().mCleanColorBoosterButton;
    case BoosterTypeEnum::WrenchBoard: return SingleInstance().mWrenchBoosterButton;
  }
  return nullptr;
}

void BoosterManager::CheckAmountOfBoosterButtonStatus(const BoosterItem* Booster, bool SendToLua) {
  if (Booster == nullptr) return;
  // A script that starts a game in answer to the event replaces the stock.
  const BoosterItem item = *Booster;
  if (SendToLua) {
    M5UI2DParent::CallOnEvent("ZAMBRO_BOOST_ITEM_COUNT",
                              {std::string(EnumName(item.BoosterName)), item.Count});
  }

  const Ref<SceneObject> button = GetBoosterButton(item.BoosterName);
  const bool isInStock = item.Count > 0;
  if (const auto badge = M5UIPrefs::FindCallSprite(button, kBadge)) {
    badge->SetSpriteName(isInStock ? "BottomUi-Circle" : "BottomUi-Empty");
  }
  // The lock switches the plus sign's object and the stock switches its sprite, so it shows only
  // on an unlocked button with a count of 0.
  if (const auto plus = M5UIPrefs::FindCallSprite(button, kPlusSign)) plus->SetEnabled(!isInStock);
  if (const auto label = M5UIPrefs::FindCallText(button, kCount)) {
    label->SetText(isInStock ? std::to_string(item.Count) : std::string());
  }
}

bool BoosterManager::IsBoosterLocked(BoosterTypeEnum type) {
  const GameSave& save = GameSave::GetInstance();
  // Callers that find a booster unlocked rely on this check and use its stock item without testing
  // for null.
  if (GameSave::FindBoosterItem(type) == nullptr) return true;
  if (save.mCurrentUserPref && !save.mCurrentUserPref->TutorialIsPlayed) return true;
  const auto* place = std::ranges::find(kBoostersByRank, type);
  // The place in the list is the highest rank that is still locked: at rank 2, CleanColor (place
  // 1) is open and WrenchBoard (place 2) is not.
  return place == kBoostersByRank.end() || save.mPlayerRank <= place - kBoostersByRank.begin();
}

AssetPtr<Sprite> BoosterManager::GetHayaletSprite(int32_t colorId) {
  if (colorId < 0 || colorId >= std::ssize(HayaletsColor)) return nullptr;
  return AssetPoolSprite::GetSprite("HayaletColor", HayaletsColor[colorId]);
}

void BoosterManager::ChangeBoosterBackgroundDominantColor(int32_t colorId) {
  const auto ghost =
      M5UIPrefs::FindCallSpriteRenderer(SingleInstance().mCleanColorBoosterButton, "FullSprite");
  if (ghost) ghost->SetSprite(GetHayaletSprite(colorId));
}

void BoosterManager::UseElectricBooster() {
  // A queued show already ends the rest, so a second request before the first has played does
  // nothing.
  if (!SlidePuzzle::GetIsAtRest()) return;
  const auto bricks =
      FindBricks([](const BrickFeature& record) { return record.mBrickType != BrickTypeEnum::Blowing; });
  auto show = std::make_shared<AnimationElectricBooster>();
  if (!bricks.empty()) {
    // The index needs an exclusive upper bound: 5 bricks give 0 to 4. With no candidate the show
    // is queued without a target.
    show->mTargetBrickGameObject = bricks[rng::Range(0, static_cast<int32_t>(bricks.size()))]->Owner();
  }
  AnimationItemManager::Enqueue(std::move(show));
}

void BoosterManager::UseCleanColors() {
  if (!SlidePuzzle::GetIsAtRest()) return;
  auto show = std::make_shared<AnimationCleanColor>();
  show->mTargetBrickUiList = FindBricks([](const BrickFeature& record) {
    return record.mBrickType == BrickTypeEnum::Normal &&
           record.mBrickColor == GameSave::GetInstance().mCurrentDominantBrickColor;
  });
  AnimationItemManager::Enqueue(std::move(show));
}

void BoosterManager::UseSmashBlocks() {
  // No targets are chosen here, unlike for the other two boosters.
  if (SlidePuzzle::GetIsAtRest()) AnimationItemManager::Enqueue(std::make_shared<AnimationWrenchBlock>());
}

}  // namespace zambro
