/*
 * Registers the component classes of the board's bricks, boosters, effects, goals, head-up display
 * and scenery in a single call.
 */
#include "board_view/components.h"

#include "board_view/boosters/electric_show.h"
#include "board_view/boosters/hammer.h"
#include "board_view/boosters/wrench_show.h"
#include "board_view/bricks/brick_widget.h"
#include "board_view/effects/compliment.h"
#include "board_view/effects/line_particle.h"
#include "board_view/effects/mesh_sorting_layer.h"
#include "board_view/effects/trail_particle_player.h"
#include "board_view/goals/collect_item.h"
#include "board_view/goals/goal_slot.h"
#include "board_view/goals/revival_summary.h"
#include "board_view/hud/banners.h"
#include "board_view/hud/board_fit.h"
#include "board_view/hud/board_header.h"
#include "board_view/hud/brick_count_pop.h"
#include "board_view/hud/rising_point.h"
#include "board_view/hud/tutorial_curtains.h"
#include "board_view/scenery/front_end_root.h"
#include "board_view/scenery/mage.h"
#include "board_view/scenery/stage_scenery.h"

namespace zambro {

// Has to have run before a template can name any of these classes. They are given as template
// arguments, in the same groups as the includes above, so a new component needs both its header
// there and its name in one of these lists; a class left out here is not registered by this
// function.
void RegisterBoardViewComponents() {
  types::Register<BrickWidget>();
  types::Register<ElectricBoosterCtrl, Hammer2DBooster, WrenchBoosterCtrl>();
  types::Register<RFX4_COMPLIMENT, RFX4_LineBBParticle, RFX4_MeshSortingLayer, RFX4_TrailParticlePlayer>();
  types::Register<CollectItemUi, GoalInfoRevival, GoalUi>();
  types::Register<BoardFillCtrl, BoardProgressCtrl, CrossBoard, CurtainEndCtrl, PopBrickCountCtrl,
                  RisingMultiplierCtrl, RisingPointCtrl>();
  types::Register<GlueScreen, GlueStageCtrl, SabraEmotionCtrl, SabraMageCtrl>();
}

}  // namespace zambro
