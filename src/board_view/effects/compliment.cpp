/*
 * Spawns short praise and notice texts from the pool and animates them until they recycle
 * themselves. A spawned object starts in OnEnable if playOnAwake is set; otherwise the caller
 * starts it with Play. Both lead to DoDataExchange, whose sequence ends in Callback, which returns
 * the object to the pool. StringIdForTweener ties the sequence to the object, so a restart or a
 * disable can stop it.
 */
#include "board_view/effects/compliment.h"

#include <array>
#include <span>

#include "platform/serial/fields.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/widget.h"
#include "resources/pools/prefab_pool_extensions.h"
#include "ui/frames/finders.h"
#include "ui/motion/tween_effects.h"

namespace zambro {
namespace {

// Indexed by shape, so the order must match the COMPLIMENT constants: 0 is Good and 4 is Amesome.
constexpr std::array<std::string_view, 5> FileUri{"addons/plumos/PS_A1_Good", "addons/plumos/PS_A2_Great",
                                                  "addons/plumos/PS_A3_Cool", "addons/plumos/PS_A5_Amazing",
                                                  "addons/plumos/PS_A6_Amesome"};
constexpr std::array<std::string_view, 2> MovesLeftUri{"addons/plumos/PS_5MovesLeft",
                                                       "addons/plumos/PS_10MovesLeft"};

constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.2f;
constexpr float kRiseSeconds = 0.8f;
constexpr float kFadeSeconds = 0.4f;
const Vec3 kRise{0.f, 0.05f, 0.f};

Ref<RFX4_COMPLIMENT> SpawnShape(Ref<SceneObject> parent, std::span<const std::string_view> files,
                                int32_t shape) {
  // Each list has its own range: shape 2 is valid praise but gives null for the moves left.
  if (shape < 0 || shape >= std::ssize(files)) return nullptr;
  return PrefabPoolExtensions::Spawn<RFX4_COMPLIMENT>(parent, files[shape]);
}

}  // namespace

Ref<RFX4_COMPLIMENT> RFX4_COMPLIMENT::Create(Ref<SceneObject> parent2, int32_t shape) {
  return SpawnShape(parent2, FileUri, shape);
}

Ref<RFX4_COMPLIMENT> RFX4_COMPLIMENT::CreateMovesLeft(Ref<SceneObject> parent2, int32_t shape) {
  return SpawnShape(parent2, MovesLeftUri, shape);
}

Ref<RFX4_COMPLIMENT> RFX4_COMPLIMENT::CreateBabysAdd1(Ref<SceneObject> parent2) {
  return PrefabPoolExtensions::Spawn<RFX4_COMPLIMENT>(parent2, "addons/plumos/PS_Baby_Add1");
}

void RFX4_COMPLIMENT::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("playOnAwake", playOnAwake);
}

void RFX4_COMPLIMENT::OnCreate() { mComboTex = M5UIPrefs::FindComponent<Widget>(Owner(), "TEXT"); }

void RFX4_COMPLIMENT::OnEnable() {
  if (playOnAwake) Play();
}

// Without this a sequence could run on in a pooled object and recycle it a second time.
void RFX4_COMPLIMENT::OnDisable() { tween::Kill(StringIdForTweener); }

void RFX4_COMPLIMENT::DoDataExchange() {
  tween::Kill(StringIdForTweener);
  Transform& transform = GetTransform();
  const TweenSequence pop =
      tween::Sequence()
          .SetId(StringIdForTweener)
          .Append(tween::Scale(transform, kPopScale, kPopSeconds).SetEase(Ease::InOutSine))
          .Append(tween::Move(transform, transform.Position() + kRise, kRiseSeconds).SetEase(Ease::InOutSine))
          .OnComplete({this, [this] { Callback(); }});
  if (!mComboTex) return;
  // The last run faded the text to nothing, so it has to be made visible again.
  mComboTex->SetColor(Color::White());
  // Starts at 0.2 + 0.8 - 0.4 = 0.6 seconds, so the fade ends with the rise at 1.0 and does not
  // hold up the callback.
  pop.Insert(kPopSeconds + kRiseSeconds - kFadeSeconds,
             DOTweenExtension::DOFade(mComboTex, 0.f, kFadeSeconds));
}

void RFX4_COMPLIMENT::Callback() { PrefabPoolExtensions::GreenRecycle(Owner()); }

}  // namespace zambro
