// The fonts and outline materials that stay loaded for the whole run. Each is null when it is missing.
#pragma once

#include <array>
#include <string_view>

#include "platform/assets/asset.h"

struct lua_State;

namespace zambro {

class Font;
class Material;

class GameResident {
 public:
  static constexpr std::string_view libName = "GameResident";

  static constexpr std::array<std::string_view, 9> OUTLINE8Uri{
      "notrip/Outline8White",    "notrip/Outline8Orange",    "notrip/Outline8Blue",
      "notrip/Outline8DarkBlue", "notrip/Outline8Red",       "notrip/Outline8DarkRed",
      "notrip/Outline8Green",    "notrip/Outline8DarkGreen", "notrip/Outline8Black"};
  static constexpr std::array<std::string_view, 2> WORDART_TTF_Uri{"font-stable/FontMagic",
                                                                   "font-stable/ROCKOULTRAFLF"};

  static inline AssetPtr<Material> OUTLINE8WHITE, OUTLINE8ORANGE, OUTLINE8BLUE, OUTLINE8DARKBLUE, OUTLINE8RED,
      OUTLINE8DARKRED, OUTLIEN8GREEN, OUTLIEN8DARKGREEN, OUTLINE8BLACK;
  static inline AssetPtr<Font> WORDART_TTF_JP, WORDART_TTF_US, WORDART_TTF_ZH;

  static bool LoadToGame();
  // Lets go of them all, at the program's end.
  static void Release();

  // Starts loading a texture into the texture cache, when there is one.
  static void PrepareCacheTexture(std::string_view file);
  // No texture is resident, so a scene change has nothing to cache or to unload.
  static void CachePngTexture() {}
  static void Unload() {}

  static void Register(lua_State* L);
};

}  // namespace zambro
