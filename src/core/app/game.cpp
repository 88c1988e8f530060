/*
 * Brings the whole game up and takes it down again. Start runs the engine, registers the layers
 * and component types, and then creates the one object whose component carries the game on;
 * Shutdown releases the loader and the resident part before the engine, and closes LuaToAddonMgr
 * last.
 */
#include "core/app/game.h"

#include "board_view/components.h"
#include "core/app/game_app_load.h"
#include "core/app/game_resident.h"
#include "core/components.h"
#include "core/files/damaged_file.h"
#include "meta/components.h"
#include "platform/components.h"
#include "platform/engine.h"
#include "platform/render/sorting_layers.h"
#include "platform/scene/scene_object.h"
#include "puzzle/components.h"
#include "resources/components.h"
#include "scripting/components.h"
#include "scripting/host/script_host.h"
#include "ui/components.h"

namespace zambro::game {

void RegisterTypes() {
  sorting_layers::Define({"Default", "Header", "BrickShape", "BossShape", "BlastEffect", "Hit",
                          "FrontDecorative", "LogoDecor", "ItemDecorative", "VeryFront", "HighTutorial",
                          "Collecting", "Dialog"});
  RegisterPlatformComponents();
  RegisterCoreComponents();
  RegisterResourceComponents();
  RegisterPuzzleComponents();
  RegisterUiComponents();
  RegisterScriptComponents();
  RegisterBoardViewComponents();
  RegisterMetaComponents();
}

void Start(GameApp::GameChoose mode) {
  engine::Start();
  // Before any object is created, so that content can already name these classes and layers.
  RegisterTypes();
  RemoveLeftoverScratchFiles();

  // The mode must be set before the component is created.
  const Ref<SceneObject> object = SceneObject::Create("GameApp");
  // While the object is inactive, its new component is not yet created, which leaves time to set
  // m_GamePlay. SetActive(true) then lets creation run with the mode in place.
  object->SetActive(false);
  object->AddComponent<GameApp>()->m_GamePlay = mode;
  object->SetActive(true);
}

void Shutdown() {
  GameAppLoad::mInstance.reset();
  GameResident::Release();
  engine::Shutdown();
  LuaToAddonMgr::Close();
}

}  // namespace zambro::game
