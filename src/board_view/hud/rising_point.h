// The pooled text that pops where something scored, rises a little, fades and hands itself back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace zambro {

class Label;

class RisingPointCtrl final : public Component {
  ZAMBRO_TYPE(RisingPointCtrl, Component)

 public:
  static constexpr int32_t kWhiteOutline = 1;
  static constexpr int32_t kBlueOutline = 2;
  static constexpr int32_t kDarkRedOutline = 3;

  // Null when the template is missing.
  static Ref<RisingPointCtrl> Create(Ref<SceneObject> parent);
  // The word-art font of the current language. Chinese and Japanese get a slightly larger size.
  static void SetL18nFont(Ref<Label> RisingText, int fontSize);
  // A sequence that starts with a quick swell of the object and its return, as all the big texts do.
  static TweenSequence StartPop(Transform& transform, const std::string& id);

  // Place the object first: it rises from where it is now.
  void SetData(std::string_view Source, Color color, int32_t OutlineStyle);
  // Any other value than the three above changes nothing.
  void SetTextOutline(int32_t value) const;
  void DoDataExchange();

  Ref<Label> mRisingText;

 private:
  void OnCreate() override;
  void OnDisable() override;

  std::string StringIdForRising;
};

}  // namespace zambro
