// What the scenarios of frames cannot see from a script.

#include <gmock/gmock.h>

#include "board_view/scenery/stage_scenery.h"
#include "platform/assets/object_template.h"
#include "platform/device/files.h"
#include "platform/render/screen.h"
#include "platform/widgets/event_camera.h"
#include "platform/widgets/widget_root.h"
#include "puzzle/model/brick_constants.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "support/game_test.h"
#include "support/picture_test.h"
#include "ui/frames/activation.h"
#include "ui/frames/finders.h"
#include "ui/frames/frame.h"
#include "ui/frames/frame_registry.h"
#include "ui/widgets/lazy_texture.h"

namespace zambro::test {
namespace {

// Boots the whole game for a test, since frames need its packages, its script engine and its root.
// Results are judged by pixels of a screenshot or by what a script gets back.
class FramesTest : public GameTest {
 protected:
  FramesTest() { Boot(); }

  // A frame with a face of 200 by 100 units in the middle of the screen.
  static Ref<LuaCSFrame> ShowProbe(const std::string& name, NGUIFrameStrata strata, Color color) {
    const auto probe = PkgBundleMgr::Load<ObjectTemplate>("fixtures/Probe");
    // The name also becomes the path by which scripts find the object, as in "Low/Face".
    const Ref<LuaCSFrame> frame = M5UI2DParent::GetOrCreateFrame(name, probe->Root());
    frame->SetFrameStrata(static_cast<int32_t>(strata));
    frame->BringToFront(0.f);
    M5UIPrefs::FindComponent<Widget>(frame->Owner(), "Face")->SetColor(color);
    return frame;
  }

  static Pixel MiddlePixel() {
    // A frame has to run first so that strata and colours just set are in the picture.
    RunFrames();
    return PixelAt(drawing::Screenshot(), screen::Width() / 2, screen::Height() / 2);
  }
};

TEST_F(FramesTest, TheHigherBandIsDrawnOnTopUntilItHides) {
  const Ref<LuaCSFrame> dialog = ShowProbe("Dialog", NGUIFrameStrata::DIALOG, {1.f, 0.f, 0.f});
  // Shown after the dialog and in the same place, so only the band can explain that red stays on
  // top.
  ShowProbe("High", NGUIFrameStrata::HIGH, {0.f, 1.f, 0.f});
  EXPECT_THAT(MiddlePixel(), IsColor(kRed));

  // Shows that sending a frame back and drawing again do not count on the camera held here.
  M5UI2DParent::NGUICamera = nullptr;
  dialog->BringToBack();
  EXPECT_TRUE(dialog->BACKGROUND());
  EXPECT_THAT(MiddlePixel(), IsColor(kGreen));
}

TEST_F(FramesTest, AnIsolatedSnapshotIsClampedAndPutsTheLayersBack) {
  constexpr int kOwnLayer = 5;
  const Ref<LuaCSFrame> frame = ShowProbe("Low", NGUIFrameStrata::LOW, {1.f, 0.f, 0.f});
  ShowProbe("High", NGUIFrameStrata::HIGH, {0.f, 1.f, 0.f});
  const Ref<SceneObject> caption = frame->Owner().Find("Caption");
  // Gives a child a layer unlike its frame's, so that putting one common layer back on the whole
  // frame would be noticed.
  caption->SetLayer(kOwnLayer);
  const TempDir folder;
  // The "High" frame covers the face, yet the file must be all red. The folder "new" does not
  // exist beforehand, and a path below a file makes the call raise its error. At x 360 the middle
  // of the face lies on the right edge of the screen, which leaves 100 of its 200 units. At 900
  // nothing is left, so the call returns no values and writes no file.
  RunScript("folder = '" + folder.Path() + R"('
    local face = Engine.GameObject.Find("Low/Face")
    local function shoot(file) return uGUI.ScreenSnapshot(face, folder .. file, true, true) end
    assert(table.concat({shoot("/new/whole.png")}, "x") == "200x100")
    assert(select(2, pcall(shoot, "/new/whole.png/below.png")):find("^fail save file "))
    face:GO_SetPosition(360, 0)
    assert(shoot("/half.JPG") == 100)
    face:GO_SetPosition(900, 0)
    assert(select("#", shoot("/none.png")) == 0))");

  EXPECT_EQ(CountPixels(Image::Decode(files::Read(folder.Path() + "/new/whole.png")), kRed), 200 * 100);
  // These two bytes open a JPEG, so the format follows the extension even in capitals.
  EXPECT_THAT(files::Read(folder.Path() + "/half.JPG"), ::testing::StartsWith("\xff\xd8"));
  EXPECT_FALSE(files::Exists(folder.Path() + "/none.png"));
  EXPECT_EQ(caption->Layer(), kOwnLayer);
  EXPECT_EQ(EventCamera::CurrentCamera()->CullingMask(), ~0U);
}

TEST_F(FramesTest, TheBoardsFactorsFollowTheScreen) {
  EXPECT_EQ(BrickConstants::Pix2ScrHeight, 640.f);
  EXPECT_EQ(BrickConstants::zoomTree, 1.f);
  screen::SetSize(1536, 2048);
  // Called by hand because the factors are worked out here and not by the resize alone. The wide
  // ratio is 1536 / 2048 = 0.75.
  M5UI2DParent::AdaptNGUIPortrait(*M5UI2DParent::GetNGUIRoot());
  EXPECT_EQ(BrickConstants::zoomTree, 0.866f);
  EXPECT_EQ(BrickConstants::PixWideRatio, 0.75f);
}

TEST_F(FramesTest, ActivationStopsAtALevelWithAnActiveChild) {
  const Ref<SceneObject> root = SceneObject::Create("Root");
  const Ref<SceneObject> child = SceneObject::Create("Child", root);
  const Ref<SceneObject> off = SceneObject::Create("Off", child);
  // Stays active under its inactive parent. Activating the root therefore goes on to "Child",
  // which had no active sibling, but stops there and leaves "Off" alone.
  SceneObject::Create("On", child);
  for (const Ref<SceneObject> object : {root, child, off}) M5UITools::SetActive(object, false);
  M5UITools::SetActive(root, true);
  EXPECT_TRUE(M5UITools::GetActive(child));
  EXPECT_FALSE(M5UITools::GetActive(off));
}

TEST_F(FramesTest, SceneryDoesWithTheLayersThatItHas) {
  const Ref<SceneObject> scenery = SceneObject::Create("Scenery");
  // The only layer given to the scenery, and inactive at that: the control must do without the
  // others and still reach the picture in this one.
  const Ref<SceneObject> bottom = SceneObject::Create("Bottom", scenery);
  bottom->SetActive(false);
  const Ref<NGUILazyTexture> picture = SceneObject::Create("BG", bottom)->AddComponent<NGUILazyTexture>();
  // The picture has to exist by now, as the first path is expected with no frame in between.
  const Ref<GlueStageCtrl> control = scenery->AddComponent<GlueStageCtrl>();
  EXPECT_EQ(picture->fileUri(), "png/BoardCss/BG1/BG");
  control->UpdateCss(3);
  EXPECT_EQ(picture->fileUri(), "png/BoardCss/BG3/BG");
}

}  // namespace
}  // namespace zambro::test
