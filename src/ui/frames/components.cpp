/*
 * Registers four component types in one call, among them the frame and its asset list.
 */
#include "ui/frames/components.h"

#include "ui/frames/asset_list.h"
#include "ui/frames/frame.h"
#include "ui/script_api/tag_components.h"

namespace zambro {

void RegisterFrameComponents() {
  types::Register<BuildIdComponent, GameIndexComponent, LuaCSFrame, NGUISasRefList>();
}

}  // namespace zambro
