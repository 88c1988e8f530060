// The layers and sorting layers that the board and its effects use, found by name on first use.
#pragma once

#include "platform/render/sorting_layers.h"

namespace zambro {

class LayerManager {
 public:
  // Layers of scene objects.
  static int NGUI();
  static int Player();
  static int Default();

  // Sorting layers.
  static int Header();
  static int BrickShape();
  static int BossShape();
  static int BlastEffect();
  static int FrontDecorative();
  static int LogoDecorative();
  static int ItemDecorative();
  static int VeryFront();
  static int HighTutorial();
  static int Collecting();
  static int Borders() { return sorting_layers::kDefault; }
};

}  // namespace zambro
