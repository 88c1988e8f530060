// A pooled word of praise that pops, rises, fades and hands itself back.
#pragma once

#include <cstdint>
#include <string>

#include "platform/device/random.h"
#include "platform/scene/component.h"

namespace zambro {

class Widget;

struct COMPLIMENT {
  static constexpr int32_t Good = 0;
  static constexpr int32_t Great = 1;
  static constexpr int32_t Cool = 2;
  static constexpr int32_t Amazing = 3;
  static constexpr int32_t Amesome = 4;
};

class RFX4_COMPLIMENT final : public Component {
  ZAMBRO_TYPE(RFX4_COMPLIMENT, Component)

 public:
  // Each gives null for a shape that does not exist, or cannot be spawned.
  static Ref<RFX4_COMPLIMENT> Create(Ref<SceneObject> parent2, int32_t shape);
  // Shape 0 is five moves, and shape 1 ten.
  static Ref<RFX4_COMPLIMENT> CreateMovesLeft(Ref<SceneObject> parent2, int32_t shape);
  static Ref<RFX4_COMPLIMENT> CreateBabysAdd1(Ref<SceneObject> parent2);

  void Play() { DoDataExchange(); }
  void DoDataExchange();
  void Callback();

  void VisitFields(FieldVisitor& field) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  bool playOnAwake = false;
  Ref<Widget> mComboTex;
  const std::string StringIdForTweener = rng::UniqueId();
};

}  // namespace zambro
