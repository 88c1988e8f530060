// The core's component classes, by the names that data uses for them.
#pragma once

namespace zambro {

void RegisterCoreComponents();

}  // namespace zambro
