/*
 * Puts small pictures through encoding, cropping and halving and compares pixels, sizes and
 * channel means with values known beforehand. Sample builds the picture that the codec and crop
 * tests share, translucent above and blue below. Broken files and impossible sizes have to end in
 * an exception, while a crop beyond the picture or the halving of an empty one gives an empty
 * image.
 */
#include "support/picture_test.h"

namespace zambro::test {
namespace {

Image Sample() {
  Image image(33, 32, {200, 40, 10, 90});
  // The pasted piece spans columns -5 to 93 and is clipped to 0 to 32, so rows 16 to 31 turn
  // wholly blue.
  image.Paste(Image(99, 16, kBlue), -5, 16);
  return image;
}

TEST(ImageTest, SurvivesPngAndJpeg) {
  const Image image = Sample();
  EXPECT_EQ(Image::Decode(image.EncodePng()).Bytes(), image.Bytes());
  // Neither file carries alpha, so 90 comes back as 255, and the colour must not be darkened by
  // the alpha that was dropped.
  for (const std::string& file : {image.EncodePng(false), image.EncodeJpeg(100)}) {
    const Image opaque = Image::Decode(file);
    ASSERT_EQ(opaque.Width(), 33);
    EXPECT_THAT(opaque.At(32, 2), IsColor({200, 40, 10, 255}));
    EXPECT_THAT(opaque.At(0, 30), IsColor(kBlue));
  }
}

TEST(ImageTest, RefusesWhatIsNoPicture) {
  // A PNG's signature and header fill its first 33 bytes, so the one cut at 60 looks valid until
  // its later data runs out.
  for (const std::string& file : {std::string(), std::string("GIF89a"), Sample().EncodePng().substr(0, 60),
                                  Sample().EncodeJpeg(90).substr(0, 20)}) {
    EXPECT_THROW(Image::Decode(file), std::runtime_error);
  }
  EXPECT_THROW(Image::FromBytes(2, 2, "too short"), std::invalid_argument);
  EXPECT_THROW(Image(-1, 1), std::invalid_argument);
  EXPECT_THROW(Image().EncodePng(), std::invalid_argument);
}

TEST(ImageTest, CropsToWhatItHas) {
  // Of the ten columns asked for, 30 to 32 exist, which leaves three. Row 1 of the crop is row 16
  // of the sample, the first blue one.
  const Image corner = Sample().Crop(30, 15, 10, 2);
  EXPECT_THAT(corner.Pixels(), ::testing::SizeIs(3 * 2));
  EXPECT_EQ(corner.At(2, 1), kBlue);
  EXPECT_TRUE(Sample().Crop(40, 0, 5, 5).IsEmpty());
}

TEST(ImageTest, HalvingAveragesTheAreaThatEachPixelCovers) {
  // A ramp across and down, so that any drift towards one edge changes the mean.
  for (const auto& [width, height] :
       {std::pair{1, 1}, {2, 2}, {6, 4}, {3, 1}, {1, 6}, {5, 7}, {33, 32}, {101, 3}}) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        image.At(x, y) = {static_cast<uint8_t>(255 * x / width), static_cast<uint8_t>(255 * y / height), 7,
                          255};
      }
    }
    const Image half = image.Halved();
    ASSERT_EQ(half.Width(), std::max(width / 2, 1));
    ASSERT_EQ(half.Height(), std::max(height / 2, 1));
    const auto mean = [](const Image& of, uint8_t Pixel::* channel) {
      double sum = 0.;
      for (const Pixel& pixel : of.Pixels()) sum += pixel.*channel;
      return sum / static_cast<double>(of.Pixels().size());
    };
    for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
      EXPECT_NEAR(mean(half, channel), mean(image, channel), 1.) << width << " by " << height;
    }
  }

  // Of five columns, the last one falls into the second pixel alone, for two fifths of it.
  Image edge(5, 1, kBlack);
  edge.At(4, 0) = kWhite;
  EXPECT_THAT(edge.Halved().Pixels(), ::testing::ElementsAre(kBlack, IsColor({102, 102, 102, 255}, 1)));
  EXPECT_TRUE(Image().Halved().IsEmpty());

  // Smaller copies go down to one pixel, each made from the one before.
  std::vector<std::pair<int, int>> sides;
  for (const Image& copy : Image(10, 3, kWhite).SmallerCopies())
    sides.emplace_back(copy.Width(), copy.Height());
  EXPECT_THAT(sides, ::testing::ElementsAre(std::pair{5, 1}, std::pair{2, 1}, std::pair{1, 1}));
  EXPECT_TRUE(Image(1, 1).SmallerCopies().empty());
  EXPECT_TRUE(Image().SmallerCopies().empty());
}

}  // namespace
}  // namespace zambro::test
