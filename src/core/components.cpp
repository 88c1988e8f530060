/*
 * Enters the core's component classes in the type registry, the step that lets data refer to them
 * by name.
 */
#include "core/components.h"

#include "core/app/game_app.h"
#include "core/app/update_component.h"
#include "core/profiling/low_memory_manager.h"
#include "core/routines/task_manager.h"
#include "core/routines/timer_trigger.h"

namespace zambro {

void RegisterCoreComponents() {
  types::Register<GameApp, UpdateComponent, LowMemoryManager, TaskManager, TimerTrigger>();
}

}  // namespace zambro
