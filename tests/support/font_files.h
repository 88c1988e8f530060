// The installed font files that tests lay out and draw with. Neither has every glyph of the other.
#pragma once

namespace zambro::test {

inline constexpr const char* kLatinFontFile = "/usr/share/fonts/opentype/dosis/Dosis-Bold.otf";
inline constexpr const char* kChineseFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

}  // namespace zambro::test
