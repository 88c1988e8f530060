/*
 * Takes textures through their preparation on the background thread, without a graphics device.
 * MakeReadyInBackground asks for the pixels, and TakePrepared hands them over once, premultiplied
 * and with smaller levels where the filter is trilinear. Textures that were pasted on, told to
 * forget or given a bad source must yield nothing and still count as ready to copy.
 */
#include "platform/render/texture.h"

#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/background.h"
#include "platform/base/scope_exit.h"

namespace zambro {
namespace {

constexpr Pixel kTranslucent{100, 0, 0, 128};
// Each colour channel is multiplied by alpha: 100 * 128 / 255 is 50.2, stored as 50.
constexpr Pixel kTranslucentPremultiplied{50, 0, 0, 128};

// The thread's work, without a graphics device: what the device would take, and when.
TEST(TextureThread, PixelsMadeReadyInTheBackgroundArePremultipliedAndShrunkOnce) {
  background::Start();
  // Declared before the textures, this is destroyed after them, so the thread stops only when they
  // are gone.
  const ScopeExit stop(background::Stop);
  // The source may run on the background thread, hence the atomic counter.
  const auto reads = std::make_shared<std::atomic<int>>(0);
  const PixelSource source = [reads] {
    ++*reads;
    return Image(6, 3, kTranslucent);
  };

  Texture trilinear(glm::ivec2(6, 3), source, TextureFilter::Trilinear, TextureWrap::Clamp);
  EXPECT_FALSE(trilinear.TakePrepared()) << "nothing is read before the device asks";
  trilinear.MakeReadyInBackground();
  trilinear.MakeReadyInBackground();
  // The test does not wait in between, so the pixels must be there by the time this returns.
  const std::optional<PreparedPixels> prepared = trilinear.TakePrepared();
  ASSERT_TRUE(prepared);
  std::vector<std::pair<int, int>> sides;
  for (const Image& level : prepared->levels) {
    sides.emplace_back(level.Width(), level.Height());
    EXPECT_THAT(level.Pixels(), ::testing::Each(kTranslucentPremultiplied));
  }
  EXPECT_THAT(sides, ::testing::ElementsAre(std::pair{6, 3}, std::pair{3, 1}, std::pair{1, 1}));
  EXPECT_TRUE(trilinear.IsReadyToCopy());
  EXPECT_FALSE(trilinear.TakePrepared()) << "taken once";
  trilinear.MakeReadyInBackground();
  EXPECT_FALSE(trilinear.TakePrepared()) << "made ready once in its life";
  EXPECT_EQ(*reads, 1);

  Texture bilinear(glm::ivec2(6, 3), source, TextureFilter::Bilinear, TextureWrap::Clamp);
  bilinear.MakeReadyInBackground();
  EXPECT_EQ(bilinear.TakePrepared()->levels.size(), 1u);

  // A paste, a copy that has no use for them, or a source that gives the wrong size leave nothing to take.
  Texture pasted(glm::ivec2(6, 3), source, TextureFilter::Bilinear, TextureWrap::Clamp);
  pasted.Paste(Image(1, 1, kOpaqueBlack), 0, 0);
  Texture forgotten(glm::ivec2(6, 3), source, TextureFilter::Bilinear, TextureWrap::Clamp);
  forgotten.MakeReadyInBackground();
  forgotten.ForgetPrepared();
  // The source gives 6 by 3 pixels where 5 by 5 were promised.
  Texture wrong(glm::ivec2(5, 5), source, TextureFilter::Bilinear, TextureWrap::Clamp);
  Texture failing(
      glm::ivec2(6, 3), []() -> Image { throw std::runtime_error("gone"); }, TextureFilter::Bilinear,
      TextureWrap::Clamp);
  for (Texture* texture : {&pasted, &forgotten, &wrong, &failing}) {
    texture->MakeReadyInBackground();
    EXPECT_FALSE(texture->TakePrepared());
    EXPECT_TRUE(texture->IsReadyToCopy());
  }
  EXPECT_EQ(pasted.GetImage().At(0, 0), kOpaqueBlack);
  // Outside the paste the source's pixel is kept, and GetImage shows it without premultiplication.
  EXPECT_EQ(pasted.GetImage().At(1, 0), kTranslucent);
}

}  // namespace
}  // namespace zambro
