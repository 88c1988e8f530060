/*
 * Serves layer numbers through static getters that read one shared table. The first getter to be
 * called looks up every name at once, and later calls only read what was stored.
 */
#include "ui/widgets/layer_manager.h"

#include "platform/scene/layers.h"

namespace zambro {
namespace {

struct LayerIds {
  int ngui = layers::FromName("NGUI");
  int player = layers::FromName("Player");
  // "default" is a keyword in C++, so this member needs another name.
  int standard = layers::FromName("Default");
  int header = sorting_layers::FromName("Header");
  int brickShape = sorting_layers::FromName("BrickShape");
  int veryFront = sorting_layers::FromName("VeryFront");
  int collecting = sorting_layers::FromName("Collecting");
  int blastEffect = sorting_layers::FromName("BlastEffect");
  int highTutorial = sorting_layers::FromName("HighTutorial");
  int frontDecorative = sorting_layers::FromName("FrontDecorative");
  int itemDecorative = sorting_layers::FromName("ItemDecorative");
  // The name looked up is shorter than the member's and the getter's.
  int logoDecorative = sorting_layers::FromName("LogoDecor");
  int bossShape = sorting_layers::FromName("BossShape");
};

// Built on first use, and by the rules of C++ only once even if several threads arrive together.
// The numbers are fixed from then on, so the layers must be known to the platform before any
// getter is called.
const LayerIds& Ids() {
  static const LayerIds kIds;
  return kIds;
}

}  // namespace

int LayerManager::NGUI() { return Ids().ngui; }
int LayerManager::Player() { return Ids().player; }
int LayerManager::Default() { return Ids().standard; }
int LayerManager::Header() { return Ids().header; }
int LayerManager::BrickShape() { return Ids().brickShape; }
int LayerManager::BossShape() { return Ids().bossShape; }
int LayerManager::BlastEffect() { return Ids().blastEffect; }
int LayerManager::FrontDecorative() { return Ids().frontDecorative; }
int LayerManager::LogoDecorative() { return Ids().logoDecorative; }
int LayerManager::ItemDecorative() { return Ids().itemDecorative; }
int LayerManager::VeryFront() { return Ids().veryFront; }
int LayerManager::HighTutorial() { return Ids().highTutorial; }
int LayerManager::Collecting() { return Ids().collecting; }

}  // namespace zambro
