/*
 * Passes the UI component classes to types::Register as template arguments, in calls that roughly
 * follow the folders of the headers above. It creates no component and keeps no state of its own.
 */
#include "ui/components.h"

#include "ui/fitting/camera_sizer.h"
#include "ui/fitting/constraint_sticker.h"
#include "ui/fitting/delegate_sticker.h"
#include "ui/fitting/photo_fill.h"
#include "ui/fitting/resize_box_sticker.h"
#include "ui/fitting/scale_controllers.h"
#include "ui/fitting/stretched_sticker.h"
#include "ui/frames/asset_list.h"
#include "ui/frames/frame.h"
#include "ui/input/drag_drop_item.h"
#include "ui/input/drag_drop_places.h"
#include "ui/motion/idle_motions.h"
#include "ui/script_api/tag_components.h"
#include "ui/scroll/curve_sizer.h"
#include "ui/scroll/drag_scroll_view.h"
#include "ui/scroll/grid.h"
#include "ui/scroll/scroll_endless.h"
#include "ui/scroll/scroll_objects.h"
#include "ui/scroll/scroll_settings.h"
#include "ui/scroll/scroll_surface.h"
#include "ui/scroll/scroll_view.h"
#include "ui/scroll/spring_scroll.h"
#include "ui/widgets/digit_roll.h"
#include "ui/widgets/file_texture.h"
#include "ui/widgets/jelly_button.h"
#include "ui/widgets/lazy_texture.h"
#include "ui/widgets/popup_animation.h"
#include "ui/widgets/sorted_behavior.h"

namespace zambro {

// A class is registered by being listed, not by being included. A new component therefore needs
// its header above and an entry in one of these lists; with the header alone this function leaves
// it out.
void RegisterUiComponents() {
  // Register takes any number of classes, so a related class can join an existing call.
  types::Register<CameraSizer, ConstraintSticker, DelegateSticker, NGUIPhotoFill, ResizeBoxSticker,
                  StretchedSticker>();
  types::Register<BuildIdComponent, GameIndexComponent, LuaCSFrame, NGUISasRefList>();
  types::Register<RFX4_TweenPudding, RFX4_TweenStarCtrl, RFX4_TweenUpDown>();
  types::Register<ButtonDownCtrl, TopBarController, Wide640Controller, WideSpriteCtrl, WideTribeController>();
  types::Register<DragDropContainer, DragDropItem, DragDropRoot, DragDropSurface>();
  types::Register<IScrollCurveSizer, M3SVSettings, ScrollSurface, SpringScroll, Z3OVDragScrollView, Z3OVGrid,
                  Z3OVScrollEndless, Z3OVScrollObjects, Z3OVScrollView>();
  types::Register<NGUIDigitalRoll, NGUIHttpTexture, NGUIJellyButton, NGUILazyTexture, NGUIPopupAnimation,
                  SortedBehavior>();
}

}  // namespace zambro
