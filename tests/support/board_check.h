// Questions about the live board, for tests and scenarios.
#pragma once

#include <optional>
#include <string>

namespace zambro::test {

// It would take a touch.
bool IsBoardAtRest();

// For a board at rest: the first way in which its matrix, its records and its objects disagree.
std::optional<std::string> FindBoardFlaw();

}  // namespace zambro::test
