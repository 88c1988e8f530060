// What the fuzzing targets share. Each target defines LLVMFuzzerTestOneInput, which libFuzzer calls in the
// fuzz build and the replay of the kept finds calls in every other build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "support/container_builder.h"

struct lua_State;

namespace zambro::fuzz {

// The input as the text that the readers take.
inline std::string_view Bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The first call makes a scratch folder that is the persistent data folder until the process ends, and has
// the engine's log drop its lines: bad input is expected to be logged, and printing it would slow the run.
const std::string& Scratch();

// Writes the bytes to that file below the scratch folder, with no wait for the disk, and returns its path.
std::string WriteScratch(std::string_view relativePath, std::string_view bytes);

// The real script host on a headless engine, with empty start-up scripts. The first call starts it.
lua_State* ScriptState();

// Calls the function `name` of the script table `table`, in protected mode, with the values on top of the
// stack. Gives how many results took their place, or -1 with nothing there for a script error.
int CallScript(lua_State* L, const char* table, const char* name, int argumentCount);

// The package that the patch target patches, and the one that its seeds turn it into. Neither index digest
// depends on the key that signs them.
test::PackageBuilder PackageBeforePatch();
test::PackageBuilder PackageAfterPatch();

}  // namespace zambro::fuzz
