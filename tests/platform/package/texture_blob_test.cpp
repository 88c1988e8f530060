#include "platform/package/texture_blob.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_opengl.h>

#include "platform/render/gl_function.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "support/picture_test.h"

namespace zambro::test {
namespace {

using drawing::Screenshot;
using TextureBlobTest = PictureTest;
using Header = TextureBlobHeader;

constexpr int kTexels = 8;
// Each of the fixture's pixels covers this many of the screen's each way.
constexpr int kZoom = 8;

struct Fixture {
  const char* name;
  uint8_t format;
  std::string data;
  // The pixel at a column and a row from the top, with straight alpha.
  std::function<Pixel(int, int)> pixel;
};

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (const int value : values) bytes += static_cast<char>(value);
  return bytes;
}

// Plain pixels, some of them translucent.
Fixture Plain() {
  const auto pixel = [](int x, int y) {
    return Pixel{static_cast<uint8_t>(x * 32), static_cast<uint8_t>(y * 32), 200,
                 static_cast<uint8_t>((x + y) % 2 == 0 ? 255 : 128)};
  };
  std::string data;
  for (int y = 0; y < kTexels; ++y) {
    for (int x = 0; x < kTexels; ++x) {
      const Pixel p = pixel(x, y);
      data += Bytes({p.r, p.g, p.b, p.a});
    }
  }
  return {"RGBA", Header::kRgba32, data, pixel};
}

// Four blocks of two colours that 5, 6 and 5 bits hold exactly; pixel i of a block, row by row, takes index
// i % 4: the first colour, the second, two thirds of the first, and one third of it. The first is the
// larger number, which makes the block one of four colours.
Fixture Bc1() {
  constexpr std::array<std::pair<uint16_t, uint16_t>, 4> kColours = {
      {{0xF800, 0x001F}, {0xF81F, 0x07E0}, {0xFFFF, 0x0000}, {0xFFE0, 0x07FF}}};
  const auto rgb = [](uint16_t colour) {
    const auto widen = [](int value, int bits) { return value * 255 / ((1 << bits) - 1); };
    return std::array{widen(colour >> 11, 5), widen(colour >> 5 & 0x3F, 6), widen(colour & 0x1F, 5)};
  };
  std::string data;
  for (const auto& [first, second] : kColours) {
    data += Bytes({first & 0xFF, first >> 8, second & 0xFF, second >> 8, 0xE4, 0xE4, 0xE4, 0xE4});
  }
  return {"BC1", Header::kBc1, data, [rgb, kColours](int x, int y) {
            const auto [first, second] = kColours[static_cast<size_t>(y / 4 * 2 + x / 4)];
            const std::array a = rgb(first), b = rgb(second);
            const int share = std::array{3, 0, 2, 1}[static_cast<size_t>((y % 4 * 4 + x % 4) % 4)];
            Pixel pixel{0, 0, 0, 255};
            for (const auto& [channel, i] : {std::pair{&pixel.r, 0}, {&pixel.g, 1}, {&pixel.b, 2}}) {
              *channel = static_cast<uint8_t>(
                  (a[static_cast<size_t>(i)] * share + b[static_cast<size_t>(i)] * (3 - share) + 1) / 3);
            }
            return pixel;
          }};
}

// Four blocks, each in halves of two colours of 4 bits side by side, lifted by 2. Alpha is the block's base
// plus the modifier of table 13 that pixel i of the block, down its columns, picks with index i % 8.
Fixture Etc2() {
  constexpr std::array<int, 4> kAlphaBases = {250, 128, 60, 200};
  constexpr std::array<int, 8> kModifiers = {-1, -2, -3, -10, 0, 1, 2, 9};
  constexpr std::array<std::array<int, 6>, 4> kHalves = {
      {{15, 0, 0, 0, 0, 15}, {0, 15, 0, 8, 8, 8}, {4, 9, 13, 15, 15, 15}, {0, 0, 0, 12, 3, 6}}};
  std::string data;
  for (size_t block = 0; block < 4; ++block) {
    // Index i of three bits each, pixel 0's the highest.
    uint64_t indices = 0;
    for (int i = 0; i < 16; ++i) indices = indices << 3 | static_cast<uint64_t>(i % 8);
    data += Bytes({kAlphaBases[block], 0x1D});
    for (int shift = 40; shift >= 0; shift -= 8) data += static_cast<char>(indices >> shift & 0xFF);
    const auto& [r1, g1, b1, r2, g2, b2] = kHalves[block];
    // Individual colours, tables 0, side by side, every pixel index 0.
    data += Bytes({r1 << 4 | r2, g1 << 4 | g2, b1 << 4 | b2, 0, 0, 0, 0, 0});
  }
  return {"ETC2", Header::kEtc2Rgba8, data, [=](int x, int y) {
            const size_t block = static_cast<size_t>(y / 4 * 2 + x / 4);
            const std::array<int, 6>& halves = kHalves[block];
            const size_t half = x % 4 < 2 ? 0 : 3;
            const auto channel = [&](size_t i) {
              return static_cast<uint8_t>(std::min(halves[half + i] * 17 + 2, 255));
            };
            const int alpha = kAlphaBases[block] + kModifiers[static_cast<size_t>((x % 4 * 4 + y % 4) % 8)];
            return Pixel{channel(0), channel(1), channel(2), static_cast<uint8_t>(std::min(alpha, 255))};
          }};
}

Pixel Shown(Pixel pixel, Shading shading) {
  if (shading == Shading::Grey) {
    pixel.r = pixel.g = pixel.b = static_cast<uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) / 256);
  }
  const Pixel premultiplied = Premultiplied(pixel);
  return {premultiplied.r, premultiplied.g, premultiplied.b, 255};
}

// The texture, drawn from the bottom left at `scale` screen pixels a pixel.
Ref<SpriteRenderer> Show(AssetPtr<Texture> texture, float scale, Shading shading = Shading::Plain) {
  const Ref<SpriteRenderer> sprite = SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  sprite->SetSprite(
      MakeAsset<Sprite>(std::move(texture), SpriteShape{.pivot = Vec2(0.f), .pixelsPerUnit = 1.f / scale}));
  sprite->SetSharedMaterial(MakeAsset<Material>(shading));
  return sprite;
}

// Whether the driver holds a texture of that size in its compressed form. Binding textures behind the
// renderer's back unsettles it, so this comes last.
bool DriverHoldsCompressed(GLenum format, int width) {
  const auto isTexture = GlFunction<decltype(&glIsTexture)>("glIsTexture");
  const auto bind = GlFunction<decltype(&glBindTexture)>("glBindTexture");
  const auto get = GlFunction<decltype(&glGetTexLevelParameteriv)>("glGetTexLevelParameteriv");
  bool isFound = false;
  for (GLuint name = 1; name < 1000 && !isFound; ++name) {
    if (isTexture(name) == GL_FALSE) continue;
    bind(GL_TEXTURE_2D, name);
    GLint internal = 0, side = 0;
    get(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &internal);
    get(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &side);
    isFound = static_cast<GLenum>(internal) == format && side == width;
  }
  bind(GL_TEXTURE_2D, 0);
  return isFound;
}

// Through the real upload: BC1 goes to the driver as it is stored, and a grey copy of it, and ETC2, which
// has alpha, are decoded by the game.
TEST_F(TextureBlobTest, EachFormatDrawsItsPixels) {
  // So that the driver keeps their copies to the end.
  std::vector<AssetPtr<Texture>> textures;
  for (const Fixture& fixture : {Plain(), Bc1(), Etc2()}) {
    const std::string blob = WriteTextureBlob(
        {.width = kTexels, .height = kTexels, .format = fixture.format, .filter = Header::Filter::Point},
        fixture.data);
    for (const Shading shading : {Shading::Plain, Shading::Grey}) {
      const Ref<SpriteRenderer> sprite =
          Show(textures.emplace_back(ReadTextureBlob(blob, fixture.name)), kZoom, shading);
      const Image picture = Screenshot();
      for (int y = 0; y < kTexels; ++y) {
        for (int x = 0; x < kTexels; ++x) {
          EXPECT_THAT(PixelAt(picture, x * kZoom + kZoom / 2, (kTexels - 1 - y) * kZoom + kZoom / 2),
                      IsColor(Shown(fixture.pixel(x, y), shading)))
              << fixture.name << " " << EnumName(shading) << " at " << x << ", " << y;
        }
      }
      sprite->Owner().Destroy();
      RunFrames();
    }
  }
  EXPECT_THAT(TakeEngineProblems(), ::testing::IsEmpty());
  EXPECT_TRUE(DriverHoldsCompressed(GL_COMPRESSED_RGB_S3TC_DXT1_EXT, kTexels));
}

// The whole picture red and every smaller level blue: shrunk, a trilinear texture shows the levels stored,
// not ones made from the whole.
TEST_F(TextureBlobTest, StoredSmallerLevelsAreDrawnAsStored) {
  const auto rgba = [](int side, Pixel colour) { return std::string(Image(side, side, colour).Bytes()); };
  const std::string red = Bytes({0x00, 0xF8, 0x00, 0xF8, 0, 0, 0, 0});
  const std::string blue = Bytes({0x1F, 0x00, 0x1F, 0x00, 0, 0, 0, 0});
  const std::array<std::pair<uint8_t, std::string>, 2> levels = {
      {{Header::kRgba32, std::string(rgba(8, kRed)) + std::string(rgba(4, kBlue)) +
                             std::string(rgba(2, kBlue)) + std::string(rgba(1, kBlue))},
       {Header::kBc1, red + red + red + red + blue + blue + blue}}};
  for (const auto& [format, data] : levels) {
    const std::string blob = WriteTextureBlob({.width = kTexels,
                                               .height = kTexels,
                                               .format = format,
                                               .mipCount = 4,
                                               .filter = Header::Filter::Trilinear},
                                              data);
    const AssetPtr<Texture> texture = ReadTextureBlob(blob, "levels");
    const Ref<SpriteRenderer> large = Show(texture, kZoom);
    const Ref<SpriteRenderer> small = Show(texture, 0.25f);
    small->GetTransform().SetPosition({80.f, 80.f, 0.f});
    const Image picture = Screenshot();
    EXPECT_THAT(PixelAt(picture, 30, 30), IsColor(kRed)) << static_cast<int>(format);
    EXPECT_THAT(PixelAt(picture, 80, 80), IsColor(kBlue)) << static_cast<int>(format);
    large->Owner().Destroy();
    small->Owner().Destroy();
    RunFrames();
  }
  EXPECT_THAT(TakeEngineProblems(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace zambro::test
