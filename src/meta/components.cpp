#include "meta/components.h"

#include "meta/presents/present_icon.h"
#include "meta/presents/present_panel.h"

namespace zambro {

void RegisterMetaComponents() { types::Register<PresentAdPanel, PresentIcon>(); }

}  // namespace zambro
