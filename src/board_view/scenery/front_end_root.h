// The root of a scene's interface. It lends its object and its camera to the frame registry, and at the
// first start raises the backstage frame.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/component.h"

namespace zambro {

class GlueScreen final : public Component {
  ZAMBRO_TYPE(GlueScreen, Component)

 public:
  // Configurations. Any but the first leaves the front end to the scripts.
  static constexpr int32_t k_acct_app1st = 11000;
  static constexpr int32_t k_l10n_change = 2;
  static constexpr int32_t k_0 = 0;

  static constexpr std::string_view GxPREFAB = "addons/glue/GlueScreen";

  // The configuration of the next scene, and that of the running one.
  static inline int32_t glue_conf_s = k_acct_app1st;
  static inline int32_t glue_conf = 1;
  static inline Ref<Transform> STrans;

  void Init();
  // Raises the backstage frame whatever the configuration.
  void GlueScreenToACCOUNT() { StartRoutine(GlueScreenStartGame()); }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  Routine GlueScreenStartGame();
};

}  // namespace zambro
