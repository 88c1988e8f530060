#include "board_view/components.h"

#include "board_view/effects/line_particle.h"
#include "board_view/effects/mesh_sorting_layer.h"
#include "board_view/effects/trail_particle_player.h"

namespace zambro {

void RegisterBoardViewComponents() {
  types::Register<RFX4_LineBBParticle, RFX4_MeshSortingLayer, RFX4_TrailParticlePlayer>();
}

}  // namespace zambro
