// A small screen whose pictures a test can read, with no display. The camera shows one world unit as one
// pixel, and has the world's origin at the bottom left.
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "platform/render/camera.h"
#include "platform/render/drawing.h"
#include "platform/render/font.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "support/engine_test.h"

namespace zambro {

void PrintTo(const Pixel& pixel, std::ostream* out);

namespace test {

inline constexpr Pixel kRed{255, 0, 0, 255};
inline constexpr Pixel kGreen{0, 255, 0, 255};
inline constexpr Pixel kBlue{0, 0, 255, 255};
inline constexpr Pixel kWhite{255, 255, 255, 255};
inline constexpr Pixel kBlack = kOpaqueBlack;

::testing::Matcher<Pixel> IsColor(Pixel wanted, int tolerance = 3);

// At a screen position, which counts from the bottom left.
Pixel PixelAt(const Image& picture, int x, int y);
int CountPixels(const Image& picture, Pixel color, int tolerance = 3);

AssetPtr<Texture> SolidTexture(Pixel color, int width = 1, int height = 1);
// An installed Latin font that falls back on a Chinese one.
AssetPtr<Font> LoadTestFont();

class PictureTest : public EngineTest {
 protected:
  static constexpr int kSide = 100;

  PictureTest();
  ~PictureTest() override;

  // A rectangle of one colour, on an object of its own at the rectangle's bottom left.
  static Ref<SpriteRenderer> AddBox(Pixel color, Rect area, float z = 0.f);

  Ref<Camera> mCamera;
};

}  // namespace test
}  // namespace zambro
