/*
 * Builds small scenes, draws them and checks the colours of single pixels or the number of pixels
 * of a colour. The picture is 100 by 100 and a world unit is a pixel unless a test changes the
 * screen or the camera, so expected counts are simply areas. Many tests change one scene step by
 * step, and a later check relies on what the earlier steps left behind. Problems that the engine
 * reports on purpose are taken from its log and compared.
 */
#include "platform/assets/asset_reader.h"
#include "platform/assets/object_template.h"
#include "platform/base/background.h"
#include "platform/render/line_renderer.h"
#include "platform/render/screen.h"
#include "platform/render/screen_fade.h"
#include "platform/render/sorting_layers.h"
#include "platform/scene/layers.h"
#include "support/picture_test.h"

namespace zambro::test {
namespace {

using drawing::Screenshot;
using DrawingTest = PictureTest;

constexpr Rect kEverywhere{0.f, 0.f, 100.f, 100.f};

// Draws a new picture at every call, so it shows whatever was changed just before. Calling it
// twice also shows whether a problem is reported again.
Pixel Middle() { return PixelAt(Screenshot(), 50, 50); }

// Red and green above blue and white.
AssetPtr<Texture> Quarters(TextureWrap wrap) {
  Image image(2, 2);
  std::ranges::copy(std::array{kRed, kGreen, kBlue, kWhite}, image.Pixels().begin());
  return MakeAsset<Texture>(image, TextureFilter::Point, wrap);
}

// A white quad over the whole picture, drawn through the given clips. On the black background a
// pixel's red is then the share that the clips let through.
class ClippedSheet final : public Drawable {
  ZAMBRO_TYPE(ClippedSheet, Drawable)

 public:
  void Draw(DrawList& list) override {
    list.AddQuads({.source = this, .clips = clips}, Mat4(1.f), MakeQuad(kEverywhere, {}, Color::White()));
  }

  std::vector<ClipRegion> clips;
};

// The changes pile up: a step sets a stronger key against the order that the weaker ones have
// given, so the steps cannot be reordered.
TEST_F(DrawingTest, EachSortKeyOverrulesTheLaterOnes) {
  sorting_layers::Define({"Behind", "Default", "Front"});
  const Ref<SpriteRenderer> red = AddBox(kRed, kEverywhere);
  const Ref<SpriteRenderer> green = AddBox(kGreen, kEverywhere);
  EXPECT_EQ(Middle(), kGreen) << "later in the tree";

  // The y of 1 has no effect yet; it puts red behind green once the sort axis follows y. The box
  // still covers the middle.
  red->GetTransform().SetPosition({0.f, 1.f, -1.f});
  EXPECT_EQ(Middle(), kRed) << "nearer";
  mCamera->SetSortAxis({0.f, -1.f, 0.f});
  EXPECT_EQ(Middle(), kGreen) << "lower on the screen";
  red->SetSharedMaterial(MakeAsset<Material>());
  // Raises the queue on red's own copy of the material, leaving the shared one as it is.
  red->OwnMaterial()->SetRenderQueue(kDefaultRenderQueue + 1);
  EXPECT_EQ(Middle(), kRed) << "render queue";
  green->SetSortingOrder(1);
  EXPECT_EQ(Middle(), kGreen) << "sorting order";
  // Green keeps its sorting order of 1 and still falls behind, so the layer outweighs the order.
  green->SetSortingLayerName("Behind");
  EXPECT_EQ(Middle(), kRed) << "a layer behind the default";
  green->SetSortingLayer(sorting_layers::FromName("Front"));
  EXPECT_EQ(Middle(), kGreen) << "a layer in front";
}

TEST_F(DrawingTest, SpritesTextParticlesAndTheFadeMakeOnePicture) {
  const AssetPtr<Font> font = LoadTestFont();
  ParseTemplate("effect", R"({"position": [50, 50], "children": [
      {"components": [{"type": "TextRenderer", "mFont": "font", "mText": "H", "mFontSize": 100, "mSortingOrder": 1}]},
      {"components": [{"type": "ParticleSystem", "mSortingOrder": 2, "mBursts": [{"count": 1}],
                       "mStart": {"size": [20, 20], "colors": ["#00ff00"]}}]}]})",
                [&](const std::string&) { return font; })
      ->Instantiate();
  AddBox(kRed, kEverywhere)->SetSharedMaterial(MakeAsset<Material>(Shading::Grey));
  AddBox(kBlue, {50.f, 0.f, 50.f, 100.f})->SetSortingOrder(3);
  // With the highest order this box would cover all the others, so the checks below hold only
  // while it is culled for its depth.
  AddBox(kRed, kEverywhere, 11.f)->SetSortingOrder(4);
  RunFrames(2);

  const Image picture = Screenshot();
  // Red in grey is 77 * 255 / 256, which is 76.
  EXPECT_THAT(PixelAt(picture, 2, 2), IsColor({76, 76, 76, 255}));
  EXPECT_GT(CountPixels(picture, kWhite), 500);
  // The particle is 20 wide and centred on x = 50, so it spans 40 to 60, and the blue sprite hides
  // the half from 50 on.
  EXPECT_EQ(CountPixels(picture, kGreen), 10 * 20) << "over the text, and half under the blue sprite";
  EXPECT_EQ(CountPixels(picture, kBlue), 50 * 100);

  // From 0.5 to 0.5 the fade stands still, so the moment of the screenshot does not matter:
  // green's 255 becomes 128.
  screen_fade::Start(0.5f, 0.5f, 1.f);
  EXPECT_EQ(CountPixels(Screenshot(), {0, 128, 0, 255}), 10 * 20);
}

TEST_F(DrawingTest, CullsByDepthLayerAndState) {
  const Ref<SpriteRenderer> box = AddBox(kRed, kEverywhere);
  // A depth of 10 is still drawn on either side and 10.5 no longer is.
  for (const auto& [z, color] : {std::pair{10.f, kRed}, {10.5f, kBlack}, {-10.5f, kBlack}, {-10.f, kRed}}) {
    box->GetTransform().SetPosition({0.f, 0.f, z});
    EXPECT_EQ(Middle(), color) << z;
  }
  // The camera now shows layer 3 alone, so the box vanishes until it is moved to that layer.
  mCamera->SetCullingMask(layers::MaskOf(3));
  EXPECT_EQ(Middle(), kBlack);
  box->Owner().SetLayer(3);
  EXPECT_EQ(Middle(), kRed);
  box->SetEnabled(false);
  EXPECT_EQ(Middle(), kBlack);
}

TEST_F(DrawingTest, AMaskKeepsOnlyTheSpritesThatAskForIt) {
  AddBox(kBlue, {0.f, 0.f, 10.f, 10.f});
  AddBox(kRed, kEverywhere)->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
  // With no mask in the scene, a sprite that asks to be inside one is not drawn at all.
  EXPECT_EQ(CountPixels(Screenshot(), kRed), 0);

  const Ref<SpriteMask> mask = SceneObject::Create("Mask")->AddComponent<SpriteMask>();
  mask->SetRect({0.f, 0.f, 20.f, 10.f});
  mask->GetTransform().SetPosition({60.f, 30.f, 0.f});
  // The quarter turn takes the mask's 20 by 10 rectangle to x 50 to 60 and y 30 to 50 around its
  // position, which is 200 pixels. Unturned it would miss the pixel at 50, 49.
  mask->GetTransform().SetLocalEulerAngles({0.f, 0.f, 90.f});
  const Image picture = Screenshot();
  EXPECT_EQ(CountPixels(picture, kRed), 200);
  EXPECT_EQ(PixelAt(picture, 50, 49), kRed);
  EXPECT_EQ(CountPixels(picture, kBlue), 100);
}

TEST_F(DrawingTest, NestedClipsFadeTowardsSoftEdges) {
  // The clips overlap in x 10 to 90 and y 40 to 60. The first fades over 20 units at its left and
  // right edges, the second is hard.
  SceneObject::Create("Sheet")->AddComponent<ClippedSheet>()->clips = {
      {.rect = {10.f, 0.f, 80.f, 100.f}, .softness = {20.f, 0.f}}, {.rect = {0.f, 40.f, 100.f, 20.f}}};
  const Image picture = Screenshot();
  // Levels are taken at pixel centres: x = 14 lies 4.5 units inside the edge, and 4.5 / 20 * 255
  // is 57. At x = 30 it is 20.5 units, past the soft part, so 255.
  for (const auto& [x, level] :
       {std::pair{9, 0}, {14, 57}, {20, 134}, {30, 255}, {69, 255}, {79, 134}, {90, 0}}) {
    EXPECT_NEAR(PixelAt(picture, x, 50).r, level, 3) << x;
  }
  // Even the outermost pixel inside, 0.5 / 20 of 255, is about 6 and not black, so exactly the
  // pixels outside the overlap are counted.
  EXPECT_EQ(CountPixels(picture, kBlack, 0), 100 * 100 - 80 * 20);
}

TEST_F(DrawingTest, ShadingsBlendAsNamed) {
  AddBox({0, 0, 200, 255}, kEverywhere);
  const Ref<SpriteRenderer> box = AddBox({100, 0, 0, 128}, kEverywhere);
  // An alpha of 128 is about a half. Plain gives 100 / 2 red and 200 / 2 blue. Grey turns 100 red
  // into 77 * 100 / 256 = 30, halved to 15, over blue 100. Additive leaves the blue at 200, and
  // Premultiplied adds the red unhalved.
  for (const auto& [shading, color] : {std::pair{Shading::Plain, Pixel{50, 0, 100, 255}},
                                       {Shading::Grey, {15, 15, 115, 255}},
                                       {Shading::Additive, {50, 0, 200, 255}},
                                       {Shading::Premultiplied, {100, 0, 100, 255}}}) {
    box->SetSharedMaterial(MakeAsset<Material>(shading));
    EXPECT_THAT(Middle(), IsColor(color)) << EnumName(shading);
  }
}

TEST_F(DrawingTest, ATextureReadsItsPixelsAgainForEachCopyAfterTheFirst) {
  AddBox({0, 0, 200, 255}, kEverywhere);
  const Pixel translucent{100, 0, 0, 128};
  int reads = 0;
  const AssetPtr<Texture> texture = SolidTexture(translucent);
  texture->SetSource([&] {
    ++reads;
    return Image(1, 1, translucent);
  });
  const Ref<SpriteRenderer> box = AddBox(kWhite, kEverywhere);
  box->SetSprite(MakeAsset<Sprite>(texture, SpriteShape{.pivot = Vec2(0.f)}));
  EXPECT_THAT(Middle(), IsColor({50, 0, 100, 255}));
  EXPECT_EQ(reads, 0) << "it had them at hand";
  // Grey needs a copy of its own with other pixels, and by now those have to come from the source.
  box->SetSharedMaterial(MakeAsset<Material>(Shading::Grey));
  EXPECT_THAT(Middle(), IsColor({15, 15, 115, 255}));
  EXPECT_EQ(reads, 1);

  // What cannot be read again is drawn as nothing, and said once.
  texture->SetSource([]() -> Image { throw std::runtime_error("the file is gone"); });
  // A third shading asks for a third copy, which makes the texture turn to the source that throws.
  // Only the blue box is left to see.
  box->SetSharedMaterial(MakeAsset<Material>(Shading::Premultiplied));
  EXPECT_THAT(Middle(), IsColor({0, 0, 200, 255}));
  EXPECT_THAT(Middle(), IsColor({0, 0, 200, 255}));
  EXPECT_THAT(TakeEngineProblems(), ::testing::ElementsAre(::testing::HasSubstr("the file is gone")));
}

// As a package's textures are: the pixels are read and premultiplied, and a trilinear texture's smaller
// copies made, on the engine's background thread.
TEST_F(DrawingTest, ATextureMadeReadyInTheBackgroundDrawsAsItsPixelsWould) {
  ASSERT_TRUE(background::IsRunning());
  AddBox({0, 0, 200, 255}, kEverywhere);
  const Pixel translucent{100, 0, 0, 128};
  // Shared, since the background's copy of the source may outlive this test's locals.
  const auto reads = std::make_shared<std::atomic<int>>(0);
  const PixelSource source = [reads, translucent] {
    ++*reads;
    return Image(4, 4, translucent);
  };
  const Ref<SpriteRenderer> box = AddBox(kWhite, kEverywhere);
  const auto show = [&box](const AssetPtr<Texture>& texture) {
    // Four pixels at 4 a unit make the sprite one unit wide.
    box->SetSprite(MakeAsset<Sprite>(texture, SpriteShape{.pivot = Vec2(0.f), .pixelsPerUnit = 4.f}));
  };
  // Until a list draws it, a texture reads nothing: one that is never drawn never holds its pixels.
  const AssetPtr<Texture> unseen =
      MakeAsset<Texture>(glm::ivec2(4, 4), source, TextureFilter::Trilinear, TextureWrap::Clamp);
  Middle();
  // Waits for an empty job, so that a reading which the screenshot had wrongly queued before it
  // would have been counted by now.
  background::Run([] {}).get();
  EXPECT_EQ(*reads, 0);

  for (const TextureFilter filter : {TextureFilter::Bilinear, TextureFilter::Trilinear}) {
    *reads = 0;
    show(MakeAsset<Texture>(glm::ivec2(4, 4), source, filter, TextureWrap::Clamp));
    EXPECT_THAT(Middle(), IsColor({50, 0, 100, 255})) << static_cast<int>(filter);
    // One reading serves the trilinear texture too: its smaller copies are made from the same
    // pixels.
    EXPECT_EQ(*reads, 1) << static_cast<int>(filter);
  }

  // A paste before the first copy leaves nothing stale to draw.
  const AssetPtr<Texture> pasted =
      MakeAsset<Texture>(glm::ivec2(4, 4), source, TextureFilter::Bilinear, TextureWrap::Clamp);
  // The paste covers the whole texture, so any trace of the source's translucent red would show as
  // a wrong colour.
  pasted->Paste(Image(4, 4, kGreen), 0, 0);
  show(pasted);
  EXPECT_THAT(Middle(), IsColor(kGreen));

  // The wrong size is read as no pixels, and said once, by the reading again on this thread.
  show(MakeAsset<Texture>(glm::ivec2(8, 8), source, TextureFilter::Bilinear, TextureWrap::Clamp));
  EXPECT_THAT(Middle(), IsColor({0, 0, 200, 255}));
  EXPECT_THAT(Middle(), IsColor({0, 0, 200, 255}));
  EXPECT_THAT(TakeEngineProblems(), ::testing::ElementsAre(::testing::HasSubstr("they are 4 by 4")));
}

TEST_F(DrawingTest, ALineShowsItsSheetFrameAndScrolls) {
  const Ref<LineRenderer> line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
  line->SetPointCount(3);
  for (size_t i = 0; i < 3; ++i) line->SetPoint(i, {50.f * static_cast<float>(i), 50.f, 0.f});
  line->SetWidths(20.f, 20.f);
  const AssetPtr<Material> shared = MakeAsset<Material>(Shading::Plain, Quarters(TextureWrap::Repeat));
  line->SetSharedMaterial(shared);

  // The texture is stretched once over the whole line and shifted by a quarter: x = 10 reads 0.35,
  // red, x = 60 reads 0.85, green, and x = 90 reads 1.15, which repeats as 0.15, red again. Below
  // the middle the lower row shows.
  line->OwnMaterial()->SetTextureOffset({0.25f, 0.f});
  const Image scrolled = Screenshot();
  EXPECT_THAT((std::array{PixelAt(scrolled, 10, 55), PixelAt(scrolled, 60, 55), PixelAt(scrolled, 90, 55),
                          PixelAt(scrolled, 90, 45)}),
              ::testing::ElementsAre(kRed, kGreen, kRed, kBlue));

  Material& own = *line->OwnMaterial();
  own.SetTextureOffset({0.f, 0.f});
  own.SetFloat("_SizeX", 2.f);
  own.SetFloat("_SizeY", 2.f);
  // The sheet is 2 by 2 and its frames count from the upper left, row by row. A frame fills the
  // whole line, 100 long and 20 wide.
  for (int frame = 0; const Pixel color : {kRed, kGreen, kBlue, kWhite}) {
    own.SetInt("_Index", frame++);
    EXPECT_EQ(CountPixels(Screenshot(), color), 100 * 20);
  }
  EXPECT_FALSE(shared->HasProperty("_Index"));
}

// Made from pixels at hand, and made ready in the background with its smaller copies, as a package's are.
TEST_F(DrawingTest, AShrunkenTrilinearTextureIsAveraged) {
  constexpr int kSide = 800;
  Image stripes(kSide, kSide, kBlack);
  // 800 is a multiple of 8, so the white pixels line up as columns. The screen shows 8 texels to a
  // pixel, and their average is 255 / 8, about 32; picking single texels would give 0 or 255.
  for (int i = 0; i < kSide * kSide; i += 8) stripes.Pixels()[i] = kWhite;
  const Ref<SpriteRenderer> box = AddBox(kRed, kEverywhere);
  for (const AssetPtr<Texture>& texture : {MakeAsset<Texture>(stripes, TextureFilter::Trilinear),
                                           MakeAsset<Texture>(
                                               glm::ivec2(kSide), [stripes] { return stripes; },
                                               TextureFilter::Trilinear, TextureWrap::Clamp)}) {
    box->SetSprite(MakeAsset<Sprite>(texture, SpriteShape{.pivot = Vec2(0.f), .pixelsPerUnit = kSide}));
    EXPECT_NEAR(Middle().r, 32, 4);
    // Every level is copied again, into the room made at the first copy.
    texture->Paste(Image(kSide, kSide, kWhite), 0, 0);
    EXPECT_EQ(Middle().r, 255);
  }
}

TEST_F(DrawingTest, DataMakesAtlasesMaterialsAndMeshes) {
  const AssetPtr<Texture> texture = Quarters(TextureWrap::Clamp);
  const AssetPtr<Asset> atlas = ParseAsset("atlas", R"({"type": "Atlas", "mTexture": "png", "mSprites": [
      {"name": "top", "rect": [0, 1, 2, 1], "pivot": [0, 0], "pixelsPerUnit": 0.1}, {"name": "all"}]})",
                                           [&](const std::string&) { return texture; });
  // "top" is the upper row, red and green, and at 0.1 pixels a unit it is 20 by 10 units. Flipped
  // about its pivot at x = 20 it runs back to 0, so green comes first. The triangle holds 60, 60
  // but not 90, 90, where x + y exceeds 150.
  ParseTemplate("scene", R"({"children": [
      {"position": [20, 0], "components": [{"type": "SpriteRenderer", "mSprite": "atlas#top", "mFlipX": true}]},
      {"components": [{"type": "MeshRenderer", "mMaterial": {"type": "Material", "mColor": "#0000ff"}},
                      {"type": "MeshFilter", "mMesh": {"type": "Mesh", "mTriangles": [0, 1, 2],
                                                       "mPositions": [[50, 50], [100, 50], [50, 100]]}}]}]})",
                [&](const std::string&) { return atlas; })
      ->Instantiate();
  const Image picture = Screenshot();
  EXPECT_THAT((std::array{PixelAt(picture, 5, 5), PixelAt(picture, 15, 5), PixelAt(picture, 60, 60),
                          PixelAt(picture, 90, 90)}),
              ::testing::ElementsAre(kGreen, kRed, kBlue, kBlack));

  // A sprite whose texture is gone is drawn as nothing and leaves the background.
  texture->Destroy();
  EXPECT_EQ(PixelAt(Screenshot(), 5, 5), kBlack);
}

TEST_F(DrawingTest, BadDataIsRefused) {
  for (const char* json :
       {R"({"type": "Atlas", "mTexture": "png", "mSprites": [{"rect": [1, 1, 2, 1]}]})",
        R"({"type": "Atlas", "mTexture": "png", "mSprites": [{"name": "a"}, {"name": "a"}]})",
        R"({"type": "Mesh", "mPositions": [[0, 0]], "mTriangles": [0, 0, 1]})", R"({"type": "Sprite"})",
        R"({"type": "Font"})"}) {
    // The texture is 2 by 2, which is what puts the rectangle from 1 to 3 outside it. The mesh has
    // a single position, so its index 1 points past the end.
    EXPECT_ANY_THROW(ParseAsset("bad", json, [](const std::string&) { return SolidTexture(kRed, 2, 2); }))
        << json;
  }
}

TEST_F(DrawingTest, TheFadeCoversTheScreenButNotACapture) {
  AddBox(kWhite, kEverywhere)->SetSortingOrder(30000);
  int ends = 0;
  const Callback<> count(mCamera, [&ends] { ++ends; });
  // Goes from black to clear in 1 second after a wait of 0.5. At 0.4 it has not begun and is still
  // black; at 1.0 it is halfway, and white shows as 128.
  screen_fade::Start(1.f, 0.f, 1.f, 0.5f, count);
  RunSeconds(0.4f);
  EXPECT_EQ(Middle(), kBlack);
  EXPECT_EQ(PixelAt(drawing::Capture(*mCamera), 50, 50), kWhite);
  RunSeconds(0.6f);
  EXPECT_THAT(Middle(), IsColor({128, 128, 128, 255}));
  EXPECT_EQ(ends, 0);

  // The first fade had not ended yet, so its callback is still owed. Both fades count here: one
  // for being replaced, one for finishing.
  screen_fade::Start(1.f, 0.f, 0.2f, 0.f, count);
  RunFrames();
  EXPECT_EQ(ends, 1) << "whoever waited for the replaced fade is let go";
  RunSeconds(1.f);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(Middle(), kWhite);
}

TEST_F(DrawingTest, ACaptureKeepsItsTransparency) {
  AddBox({200, 100, 0, 128}, {0.f, 0.f, 50.f, 50.f});
  const Image picture = drawing::Capture(*mCamera);
  // The colour comes back with straight alpha: 200 and 100, not the halves that blending with 128
  // would leave.
  EXPECT_THAT(PixelAt(picture, 10, 10), IsColor({200, 100, 0, 128}));
  EXPECT_EQ(PixelAt(picture, 10, 90), Pixel{});
}

TEST_F(DrawingTest, ScreenAndWorldPointsAgree) {
  screen::SetSize(720, 1280);
  mCamera->SetHalfHeight(1.f);
  mCamera->GetTransform().SetPosition({3.f, 0.f, -2.f});
  // Half the height is 640 pixels a unit, so x is 360 + 0.5 * 640 = 680 and y the top edge, 1280.
  // The third value is the depth from the camera, 0 - (-2) = 2.
  EXPECT_LT(glm::distance(mCamera->WorldToScreenPoint({3.5f, 1.f, 0.f}), Vec3(680.f, 1280.f, 2.f)), 1e-2f);

  mCamera->GetTransform().SetLocalEulerAngles({0.f, 20.f, 30.f});
  // The ray starts on the near plane and runs along the view, so the point 4 units on returns to
  // the same pixel at a depth of the near distance plus 4, with the camera turned as well.
  const Vec3 back = mCamera->WorldToScreenPoint(mCamera->ScreenPointToRay({100.f, 200.f}).At(4.f));
  EXPECT_LT(glm::distance(back, Vec3(100.f, 200.f, mCamera->NearClip() + 4.f)), 1e-2f);
}

}  // namespace
}  // namespace zambro::test
