// What scripts ask of the gallery's widgets must show on the screen.
#include <string>

#include <gmock/gmock.h>

#include "platform/device/files.h"
#include "platform/input/input.h"
#include "platform/widgets/event_camera.h"
#include "resources/pools/texture_pool.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "support/game_test.h"
#include "support/picture_test.h"

namespace zambro::test {
namespace {

constexpr Pixel kInk{0x3a, 0x2b, 0x5f, 255};
constexpr Pixel kBlueOutline{0x1f, 0x74, 0xc9, 255};

class GalleryTest : public GameTest {
 protected:
  // The lines after LoadAsset use gallery at once, so its callback has to run before LoadAsset
  // returns.
  GalleryTest() {
    Boot();
    RunScript(R"(
      Venrik.LoadAsset("fixtures/Gallery", function(template) gallery = uGUI.CreateFrame("Gallery", template) end)
      gallery.Component:SetFrameStrata("FULLSCREEN")
      gallery.Component:Show())");
    RunFrames(2);
  }

  // The picture around a widget, a frame from now.
  static Image Look(const std::string& name, int width = 40, int height = 40) {
    RunFrames();
    const Vec3 place = scene::Find("Gallery/" + name)->GetTransform().Position();
    const glm::ivec2 middle(EventCamera::CurrentCamera()->WorldToScreenPoint(place));
    const Image screenshot = drawing::Screenshot();
    // Screen points count upwards from the bottom and picture rows downwards from the top. On a
    // screen 600 high, a widget at 200 is at row 400, and a crop of 40 starts at row 380.
    return screenshot.Crop(middle.x - width / 2, screenshot.Height() - middle.y - height / 2, width, height);
  }
  static int InkOfLine(const std::string& name) { return CountPixels(Look(name, 480, 50), kInk, 30); }
  static Pixel MiddleOf(const std::string& name) { return Look(name).At(20, 20); }
};

// Ink stands for the amount of text drawn. Turning the effect off half way must show the rest at
// once, hence more ink again.
TEST_F(GalleryTest, TypedTextAppears) {
  RunScript("gallery.u_typed:SetTypingEffect()");
  const int atFirst = InkOfLine("Typed");
  RunFrames(60);
  const int halfWay = InkOfLine("Typed");
  RunScript("gallery.u_typed:SetTypingEffect(false)");
  EXPECT_LT(atFirst, halfWay);
  EXPECT_LT(halfWay, InkOfLine("Typed"));

  // The widget is selected before the text is injected, because the injected text names no
  // receiver.
  EventCamera::Select(scene::Find("Gallery/Input"));
  const int whileEmpty = InkOfLine("Input");
  input::InjectText("Somebody");
  EXPECT_GT(InkOfLine("Input"), whileEmpty + 100);
}

TEST_F(GalleryTest, OutlinesAndGreyShow) {
  EXPECT_EQ(CountPixels(Look("Outlined", 300, 70), kBlueOutline), 0);
  RunScript("gallery.u_outlined:SetOutline8Blue()");
  EXPECT_GT(CountPixels(Look("Outlined", 300, 70), kBlueOutline), 500);

  const Pixel red = MiddleOf("Lazy");
  // Without a clearly red start, the grey that follows would prove nothing.
  ASSERT_GT(red.r, red.g + 100);
  RunScript("gallery.gameObject:GO_SetNGUIGrayscale(true)");
  const Pixel grey = MiddleOf("Lazy");
  // The expected colour repeats the green channel, so any brightness passes as long as the three
  // channels agree.
  EXPECT_THAT(grey, IsColor({grey.g, grey.g, grey.g, 255}));
  // The grey was set on the whole gallery, yet one widget can be released from it alone.
  RunScript("gallery.u_lazy:SetGrayscale(false)");
  EXPECT_THAT(MiddleOf("Lazy"), IsColor(red));
}

TEST_F(GalleryTest, AFileShowsInItsWidget) {
  const TempDir folder;
  files::WriteSafely(folder / "green.png", Image(4, 4, kGreen).EncodePng());
  RunScript("gallery.gameObject:GO_GetComponent('NGUIHttpTexture', 'File'):SetHttpTexture('" +
            (folder / "green.png") + "')");
  EXPECT_THAT(MiddleOf("File"), IsColor(kGreen));
}

TEST_F(GalleryTest, AHiddenPictureIsUnloadedAndComesBack) {
  // Looking at the widget first also makes sure that its texture is loaded before a reference is
  // taken.
  const Pixel red = MiddleOf("Lazy");
  // A weak reference, as one that held the texture would keep it from being unloaded.
  const Ref<Texture> texture = PkgBundleMgr::GetAsset<Texture>("fixtures/gallery/red").Weak();
  RunScript("gallery.u_lazy:SetVisible(false)");
  // One frame short of the quiet time the texture must still be there; after that the exact frame
  // is left open.
  RunFrames(AssetPool_Texture::kQuietFrames - 1);
  ASSERT_TRUE(texture);
  RunUntil([texture] { return !texture; });

  RunScript("gallery.u_lazy:SetVisible(true)");
  EXPECT_THAT(MiddleOf("Lazy"), IsColor(red));
}

}  // namespace
}  // namespace zambro::test
