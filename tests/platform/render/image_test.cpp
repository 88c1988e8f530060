#include "support/picture_test.h"

namespace zambro::test {
namespace {

Image Sample() {
  Image image(33, 32, {200, 40, 10, 90});
  image.Paste(Image(99, 16, kBlue), -5, 16);
  return image;
}

TEST(ImageTest, SurvivesPngAndJpeg) {
  const Image image = Sample();
  EXPECT_EQ(Image::Decode(image.EncodePng()).Bytes(), image.Bytes());
  for (const std::string& file : {image.EncodePng(false), image.EncodeJpeg(100)}) {
    const Image opaque = Image::Decode(file);
    ASSERT_EQ(opaque.Width(), 33);
    EXPECT_THAT(opaque.At(32, 2), IsColor({200, 40, 10, 255}));
    EXPECT_THAT(opaque.At(0, 30), IsColor(kBlue));
  }
}

TEST(ImageTest, RefusesWhatIsNoPicture) {
  for (const std::string& file : {std::string(), std::string("GIF89a"), Sample().EncodePng().substr(0, 60),
                                  Sample().EncodeJpeg(90).substr(0, 20)}) {
    EXPECT_THROW(Image::Decode(file), std::runtime_error);
  }
  EXPECT_THROW(Image::FromBytes(2, 2, "too short"), std::invalid_argument);
  EXPECT_THROW(Image(-1, 1), std::invalid_argument);
  EXPECT_THROW(Image().EncodePng(), std::invalid_argument);
}

TEST(ImageTest, CropsToWhatItHas) {
  const Image corner = Sample().Crop(30, 15, 10, 2);
  EXPECT_THAT(corner.Pixels(), ::testing::SizeIs(3 * 2));
  EXPECT_EQ(corner.At(2, 1), kBlue);
  EXPECT_TRUE(Sample().Crop(40, 0, 5, 5).IsEmpty());
}

}  // namespace
}  // namespace zambro::test
