#include "platform/components.h"

#include "platform/scene/transform.h"

namespace zambro {

void RegisterPlatformComponents() { types::Register<Transform>(); }

}  // namespace zambro
