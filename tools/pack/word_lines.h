// The syntax of the manifest and of sound recipes: lines of words, with comments from a word that starts with
// "#".
#pragma once

#include <string>
#include <vector>

#include "pack/origin.h"

namespace zambro::pack {

struct WordLine {
  std::vector<std::string> words;  // Never empty.
  Origin origin;
};

std::vector<WordLine> SplitWordLines(const SourceText& source);

}  // namespace zambro::pack
