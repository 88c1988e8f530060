// The platform's own component and asset classes, by the names that data uses for them.
#pragma once

namespace zambro {

void RegisterPlatformComponents();

}  // namespace zambro
