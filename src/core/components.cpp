#include "core/components.h"

#include "core/profiling/low_memory_manager.h"
#include "core/routines/task_manager.h"
#include "core/routines/timer_trigger.h"

namespace zambro {

void RegisterCoreComponents() { types::Register<LowMemoryManager, TaskManager, TimerTrigger>(); }

}  // namespace zambro
