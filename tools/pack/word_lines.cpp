/*
 * Splits text into lines and those into words at whitespace, dropping lines left without words.
 */
#include "pack/word_lines.h"

#include <sstream>

namespace zambro::pack {

std::vector<WordLine> SplitWordLines(const SourceText& source) {
  std::vector<WordLine> lines;
  std::istringstream text(source.text);
  int number = 0;
  for (std::string line; std::getline(text, line);) {
    // Counts dropped lines too, so origins keep the source's own numbering, from 1.
    WordLine parsed{{}, source.LineOrigin(++number)};
    std::istringstream words(line);
    for (std::string word; words >> word && !word.starts_with('#');) parsed.words.push_back(word);
    if (!parsed.words.empty()) lines.push_back(std::move(parsed));
  }
  return lines;
}

}  // namespace zambro::pack
