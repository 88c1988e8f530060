// The pooled icon of a present or of a bonus brick's gems. It is placed, flown once and handed back; when it
// is handed back early, its flight ends without a word.
#pragma once

#include <functional>
#include <string>

#include "platform/device/random.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "puzzle/model/present_object.h"

namespace zambro {

class PresentIcon final : public Component {
  ZAMBRO_TYPE(PresentIcon, Component)

 public:
  void PrepareImage(const PresentObject& present) const;

  // By way of the board's centre.
  void BlockToPanelPrepare(const PresentObject& present, float seconds);
  // To the board's centre, where it asks the scripts for the popup.
  void BlockToPopupPrepare(const PresentObject& present, float seconds);
  void PopupToPanelPrepare(const PresentObject& present, float seconds);
  // To the gem counter or the booster's button, where the amount pops up.
  void PanelToPresentPrepare(const PresentObject& present, float seconds);

  void VisitFields(FieldVisitor& field) override;

 private:
  void OnDisable() override { StopFlight(); }

  // Ends every flight, as when the icon is handed back early.
  void StopFlight() const;
  // Ends the flights that a later one can find: those with the icon's tween id, and loose tweens of its
  // transform.
  void CancelEarlierFlights() const;
  // A sequence with the icon's tween id that hands the icon back at its end and then calls `onArrival`.
  TweenSequence NamedFlight(std::function<void()> onArrival = nullptr);
  void InsertWayToPanel(const TweenSequence& flight, float start, float end, Vec3 scale) const;

  AssetPtr<Sprite> BonusGem;
  AssetPtr<Sprite> BlowingSprite;
  AssetPtr<Sprite> CleanColorSprite;
  AssetPtr<Sprite> WrenchSprite;
  const std::string StringIdForMoveTarget = rng::UniqueId();
  TweenSequence mUnnamedFlight;
};

}  // namespace zambro
