# The installed libraries. scripts/setup names their packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(pugixml REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)

# Lua built as C++ unwinds the stack on a script error. The .pc files of the two modules would link the
# C build instead, which skips destructors, so the modules are found by name.
pkg_check_modules(Lua REQUIRED IMPORTED_TARGET lua5.1-c++)
find_library(LUA_CJSON_LIBRARY lua5.1-cjson REQUIRED)
find_library(LUA_SOCKET_LIBRARY lua5.1-socket REQUIRED)
