// The two large texts that cross the board, at the start of a game and at its end. Without the note's
// object they take as long, and show nothing.
#pragma once

#include <string_view>

#include "platform/base/object.h"
#include "platform/routines/routine.h"

namespace zambro {

class SceneObject;

namespace board_notes {

// Both write the note's text at once.
Routine ShowStart(Ref<SceneObject> note);
// Shows the message up to its first exclamation mark.
Routine ShowGameOver(Ref<SceneObject> note, std::string_view messageKey);

}  // namespace board_notes
}  // namespace zambro
