// The application's component: it starts everything else, and hosts the long routines and the managers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/enum_names.h"
#include "platform/scene/component.h"

namespace zambro {

class GameApp final : public Component {
  ZAMBRO_TYPE(GameApp, Component)

 public:
  // Browse starts nothing, Develop boots at once, and Updater runs the updater first.
  enum class GameChoose : uint8_t { Browse, Develop, Updater };

  static inline Ref<GameApp> mInstance;
  // The frame rate that the scene loader goes back to after a load.
  static int32_t mSaveFPS;

  // Milliseconds since the start. It wraps: subtract with WrappingSub.
  static int32_t GetTickCount();
  static Ref<SceneObject> GetGameObject();

  static void PreQualityDoInit();
  // Starts the services that speak to the world outside.
  static void PreIAPDoInit();

  // Why the game could not be started, once it is plain that nothing will ever be on the screen.
  static std::optional<std::string> BootFailure();
  static void NoteBootFailure(std::string reason);

  void VisitFields(FieldVisitor& field) override;

  GameChoose m_GamePlay = GameChoose::Develop;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnFixedStep() override;
  void OnQuit() override;
  void OnDestroy() override;

  static inline uint32_t gFixedTickCnt = 0;

  std::optional<std::string> mBootFailure;
};

ZAMBRO_ENUM_NAMES(GameApp::GameChoose, Browse, Develop, Updater)

}  // namespace zambro
