# How every target is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(ZAMBRO_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize= takes them")

# Fused multiply-adds would make the game's float arithmetic differ between processors.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror -ffp-contract=off)
# Designated initializers leave members out on purpose.
add_compile_options(-Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 sees overlaps in plain string joins. clang knows neither flag.
  add_compile_options(-Wshadow=local -Wno-restrict)
else()
  # The standard library of g++ 12 has std::stable_sort call a function that it deprecates itself.
  add_compile_options(-Wno-error=deprecated-declarations)
endif()

if(ZAMBRO_SANITIZE)
  add_compile_options(-fsanitize=${ZAMBRO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${ZAMBRO_SANITIZE})
endif()
set(ZAMBRO_FUZZ OFF CACHE BOOL "Build the fuzzing targets of tests/fuzz; needs clang")

if(ZAMBRO_SANITIZE STREQUAL "thread")
  # The socket library has memory fences, which this sanitizer passes over.
  add_compile_options(-Wno-tsan)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let checkouts in different folders share one cache, precompiled headers included, and
  # spare it from reading such a header again for every file.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(ZAMBRO_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <cstring> <deque> <filesystem>
    <functional> <map> <memory> <mutex> <optional> <ranges> <span> <stdexcept> <string> <string_view>
    <thread> <unordered_map> <unordered_set> <utility> <variant> <vector> <fmt/format.h>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Sets `out` to the .cpp files below the given folders.
function(zambro_sources out)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()
