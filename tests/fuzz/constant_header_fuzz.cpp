// A header of constants that a script loads.

#include <stdexcept>

#include "fuzz/fuzz_support.h"
#include "scripting/constants/constant_header.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zambro::fuzz::Scratch();
  try {
    zambro::LuaRgsXCode().Parse(zambro::fuzz::Bytes(data, size));
  } catch (const std::exception&) {
    // The script's call gives false.
  }
  return 0;
}
