/*
 * Holds the game's block decoder against the OpenGL driver's: the same random blocks go through
 * both, and the two pictures are compared pixel by pixel. A second test checks, right at the
 * boundary, how many bytes a picture needs.
 */
#include "platform/render/block_decoding.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

#include <SDL.h>
#include <SDL_opengl.h>
#include <gmock/gmock.h>

#include "platform/render/gl_function.h"
#include "platform/render/stored_pixels.h"
#include "platform/render/window.h"
#include "support/engine_test.h"

namespace zambro::test {
namespace {

using BlockDecodingTest = EngineTest;

// Random bytes fall into every mode of every block; the driver's own decoding of them is the reference. The
// sides are no multiple of 4, so the last blocks are only partly used.
Image DriversDecoding(GLenum format, int width, int height, const std::string& blocks) {
  // Comes first because the OpenGL calls below need a current context.
  window::Device();
  const auto generate = GlFunction<decltype(&glGenTextures)>("glGenTextures");
  const auto bind = GlFunction<decltype(&glBindTexture)>("glBindTexture");
  const auto define = GlFunction<PFNGLCOMPRESSEDTEXIMAGE2DPROC>("glCompressedTexImage2D");
  const auto store = GlFunction<decltype(&glPixelStorei)>("glPixelStorei");
  const auto read = GlFunction<decltype(&glGetTexImage)>("glGetTexImage");
  const auto takeError = GlFunction<decltype(&glGetError)>("glGetError");
  const auto remove = GlFunction<decltype(&glDeleteTextures)>("glDeleteTextures");
  GLuint texture = 0;
  generate(1, &texture);
  bind(GL_TEXTURE_2D, texture);
  define(GL_TEXTURE_2D, 0, format, width, height, 0, static_cast<GLsizei>(blocks.size()), blocks.data());
  Image image(width, height);
  // The rows must arrive without gaps, 66 * 4 = 264 bytes each here. These settings belong to the
  // context, so they are set rather than assumed.
  store(GL_PACK_ALIGNMENT, 1);
  store(GL_PACK_ROW_LENGTH, 0);
  read(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
  // A driver without the format shows up here as an error, not just as a crowd of differing
  // pixels.
  EXPECT_EQ(takeError(), GLenum{GL_NO_ERROR});
  bind(GL_TEXTURE_2D, 0);
  remove(1, &texture);
  return image;
}

TEST_F(BlockDecodingTest, DecodesAsTheDriverDoes) {
  constexpr int kWidth = 66;
  constexpr int kHeight = 38;
  // A fixed seed gives the same blocks at every run, so a failure can be repeated.
  std::mt19937 random(20);
  for (const auto& [format, name] : {std::pair{PixelFormat::Bc1, GLenum{GL_COMPRESSED_RGB_S3TC_DXT1_EXT}},
                                     {PixelFormat::Etc2Rgba, GLenum{GL_COMPRESSED_RGBA8_ETC2_EAC}}}) {
    // 66 by 38 pixels take 17 by 10 blocks: 1360 bytes for BC1 at 8 a block, 2720 for ETC2 at 16.
    std::string blocks(static_cast<size_t>(LevelSize(format, kWidth, kHeight)), '\0');
    for (char& byte : blocks) byte = static_cast<char>(random());
    const Image ours = Decode(format, kWidth, kHeight, blocks);
    const Image drivers = DriversDecoding(name, kWidth, kHeight, blocks);
    // The mixed colours of BC1 may differ by a step from driver to driver; ETC2's are exact.
    const int tolerance = format == PixelFormat::Bc1 ? 1 : 0;
    int differences = 0;
    for (int row = 0; row < kHeight; ++row) {
      for (int x = 0; x < kWidth; ++x) {
        const Pixel a = ours.At(x, row);
        const Pixel b = drivers.At(x, row);
        const int difference =
            std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        // The count goes up for any pixel past the tolerance, but just the first five are reported
        // one by one.
        if (difference > tolerance && differences++ < 5)
          ADD_FAILURE() << static_cast<int>(format) << " at " << x << ", " << row;
      }
    }
    EXPECT_EQ(differences, 0) << static_cast<int>(format);
  }
}

TEST(BlockDecoding, RefusesTooFewBytes) {
  // Five pixels across need two BC1 blocks of 8 bytes, so 15 bytes are one too few. With 16 the
  // width stays 5, not rounded up to 8.
  EXPECT_THROW(Decode(PixelFormat::Bc1, 5, 4, std::string(15, '\0')), std::runtime_error);
  EXPECT_THROW(Decode(PixelFormat::Etc2Rgba, 4, 4, std::string(15, '\0')), std::runtime_error);
  EXPECT_EQ(Decode(PixelFormat::Bc1, 5, 4, std::string(16, '\0')).Width(), 5);
}

}  // namespace
}  // namespace zambro::test
