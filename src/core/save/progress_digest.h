// The digest that each copy of the progress carries, so that a load can tell a damaged copy from a sound one.
// It is one more member at the end of the JSON object, which readers of the five values pass over.
#pragma once

#include <string>
#include <string_view>

namespace zambro::progress_digest {

enum class Check {
  // The digest matches the text before it.
  Sound,
  // The text has no digest, as files written before it had none.
  Missing,
  // There is one, and it does not match.
  Wrong,
};

// `values` is a compact JSON object, as GameSave::Serialize makes it.
std::string Append(std::string_view values);
Check Verify(std::string_view text);

}  // namespace zambro::progress_digest
