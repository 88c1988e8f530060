/*
 * Sets up a 100 by 100 screen, fills it with plain boxes and reads the resulting picture back by
 * pixel. The fixture's constructor sizes the screen before it places the camera, and its
 * destructor restores the default size, because that size outlives the fixture. Matching and
 * counting both go through one colour comparison, so a tolerance means the same in each.
 */
#include "support/picture_test.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/device/files.h"
#include "platform/render/screen.h"
#include "support/font_files.h"

namespace zambro {

void PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace test {
namespace {

// The largest gap in any one channel, not a sum: (255, 0, 0, 255) against (252, 2, 0, 255) gives
// 3.
int Difference(Pixel a, Pixel b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

MATCHER_P2(IsNear, color, tolerance, "") { return Difference(arg, color) <= tolerance; }

}  // namespace

::testing::Matcher<Pixel> IsColor(Pixel wanted, int tolerance) { return IsNear(wanted, tolerance); }

// Image rows count from the top, so y = 0 of a picture 100 high reads row 99.
Pixel PixelAt(const Image& picture, int x, int y) { return picture.At(x, picture.Height() - 1 - y); }

int CountPixels(const Image& picture, Pixel color, int tolerance) {
  return static_cast<int>(std::ranges::count_if(
      picture.Pixels(), [&](Pixel pixel) { return Difference(pixel, color) <= tolerance; }));
}

AssetPtr<Texture> SolidTexture(Pixel color, int width, int height) {
  return MakeAsset<Texture>(Image(width, height, color));
}

AssetPtr<Font> LoadTestFont() {
  AssetPtr<Font> font = MakeAsset<Font>(files::Read(kLatinFontFile));
  font->SetFallback(MakeAsset<Font>(files::Read(kChineseFontFile)));
  return font;
}

PictureTest::PictureTest() : mCamera(SceneObject::Create("Camera")->AddComponent<Camera>()) {
  screen::SetSize(kSide, kSide);
  mCamera->SetHalfHeight(kSide * 0.5f);
  // Reads the size set above, so it must come after SetSize; the camera then stands at (50, 50).
  mCamera->GetTransform().SetPosition({screen::Size() * 0.5f, 0.f});
}

PictureTest::~PictureTest() { screen::SetSize(screen::kDefaultSize.x, screen::kDefaultSize.y); }

Ref<SpriteRenderer> PictureTest::AddBox(Pixel color, Rect area, float z) {
  const Ref<SpriteRenderer> box = SceneObject::Create("Box")->AddComponent<SpriteRenderer>();
  box->SetSprite(MakeAsset<Sprite>(SolidTexture(color), SpriteShape{.pivot = Vec2(0.f)}));
  box->GetTransform().SetPosition({area.Min(), z});
  box->GetTransform().SetLocalScale({area.Size(), 1.f});
  return box;
}

}  // namespace test
}  // namespace zambro
