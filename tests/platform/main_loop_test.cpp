#include "platform/main_loop.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <thread>

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/base/background.h"
#include "platform/base/scope_exit.h"
#include "platform/device/clock.h"
#include "platform/device/system.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/render/graphics_device.h"
#include "platform/render/window.h"
#include "support/picture_test.h"

namespace zambro::test {
namespace {

using ::testing::ElementsAre;

class Witness final : public Component {
  ZAMBRO_TYPE(Witness, Component)

 public:
  std::vector<std::string> calls;

 private:
  void OnFrame() override { calls.emplace_back("frame"); }
  void OnFocus(bool hasFocus) override { calls.emplace_back(hasFocus ? "focus" : "blur"); }
  void OnPause(bool isPaused) override { calls.emplace_back(isPaused ? "pause" : "resume"); }
};

// A real window of the video driver that needs no display.
class WindowTest : public PictureTest {
 protected:
  WindowTest() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    main_loop::OpenWindow("Test");
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
      if (event.type == SDL_WINDOWEVENT) mWindow = SDL_GetWindowFromID(event.window.windowID);
    }
  }

  static void StepAfter(SDL_Event event) {
    SDL_PushEvent(&event);
    main_loop::Step();
  }

  SDL_Window* mWindow = nullptr;
};

TEST_F(WindowTest, ResizingKeepsThePictureWholeAndClicksOnTarget) {
  const Ref<SpriteRenderer> box = AddBox(kRed, {10.f, 70.f, 10.f, 10.f});
  SDL_SetWindowSize(mWindow, 500, 200);
  StepAfter({.button = {.type = SDL_MOUSEBUTTONDOWN,
                        .button = SDL_BUTTON_RIGHT,
                        .state = SDL_PRESSED,
                        .x = 180,
                        .y = 50}});

  EXPECT_TRUE(input::MouseWentDown(1));
  EXPECT_LT(glm::distance(input::MousePosition(), Vec2(15.f, 75.f)), 0.5f);
  const DrawList& frame = drawing::LastFrame();
  ASSERT_NE(frame.Find(box), nullptr);
  EXPECT_EQ(frame.BoundsOf(*frame.Find(box)), (Rect{20.f, 140.f, 20.f, 20.f}));
  EXPECT_EQ(CountPixels(drawing::Screenshot(), kRed), 100) << "a screenshot has the screen's size";
}

TEST_F(WindowTest, FocusAndHidingPauseTheGameAsItAsked) {
  const Ref<Witness> witness = SceneObject::Create("Witness")->AddComponent<Witness>();
  device::SetRunInBackground(false);
  StepAfter({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  StepAfter({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}});
  EXPECT_THAT(std::exchange(witness->calls, {}), ElementsAre("blur", "pause", "focus", "resume", "frame"));

  device::SetRunInBackground(true);
  SDL_HideWindow(mWindow);
  AddBox(kRed, {0.f, 0.f, 10.f, 10.f});
  StepAfter({.type = SDL_QUIT});
  EXPECT_THAT(witness->calls, ElementsAre("pause", "frame"));
  EXPECT_TRUE(drawing::LastFrame().Items().empty());
  EXPECT_TRUE(engine::IsQuitRequested());
}

// A window off the screen has no swap that waits for the driver. A software driver, drawing more slowly than
// the frames come, could then queue them without end, each with the memory of its drawing.
TEST_F(WindowTest, TheDriverStaysAFrameBehindAtMost) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizer's allocator holds freed memory back, so the process grows anyway";
#endif
  // Large enough that the software driver draws more slowly than the frames come.
  constexpr int kWindowSide = 1200;
  constexpr int kBoxes = 100;
  // Enough for the driver's memory to reach what it keeps, when the frames are paced.
  constexpr int kFramesToSettle = 8;
  constexpr int kFramesWatched = 80;
  // Without the pacing the process grew by some 2 MiB a frame, so this is a queue of two frames at most.
  constexpr double kMostGrowthMebibytes = 4.;
  constexpr double kMebibyte = 1 << 20;

  SDL_SetWindowSize(mWindow, kWindowSide, kWindowSide);
  constexpr Pixel kFaintRed{255, 0, 0, 8};  // What is opaque covers what lies under it, which is dropped.
  for (int i = 0; i < kBoxes; ++i) AddBox(kFaintRed, {0.f, 0.f, kSide, kSide});
  StepAfter({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_SIZE_CHANGED}});
  // Frames as fast as they can be built, with no wait for the next frame's time.
  const auto residentAfterFrames = [] {
    for (int i = 0; i < kFramesToSettle; ++i) drawing::DrawFrame();
    return static_cast<double>(device::MeasureMemory().processResident) / kMebibyte;
  };
  const double settled = residentAfterFrames();
  double most = settled;
  for (int frames = 0; frames < kFramesWatched; frames += kFramesToSettle) {
    most = std::max(most, residentAfterFrames());
  }
  EXPECT_LT(most - settled, kMostGrowthMebibytes) << "MiB more after " << kFramesWatched << " frames";
}

// A page beside the screen, as a pager has: its quad reaches into the picture, but what its region leaves of
// it lies wholly outside, so the list keeps it and the device does not draw it.
class PageBesideTheScreen final : public Drawable {
  ZAMBRO_TYPE(PageBesideTheScreen, Drawable)

 public:
  void Draw(DrawList& list) override {
    list.AddQuads({.source = this, .texture = texture.Weak(), .clips = clips}, Mat4(1.f),
                  MakeQuad(area, kWholeTexture, Color::White()));
  }

  AssetPtr<Texture> texture;
  Rect area;
  std::vector<ClipRegion> clips;
};

// What lies out of view is copied in the frames that copy nothing else, and its pixels are read one texture
// at a time, so that they do not pile up while they wait.
TEST_F(WindowTest, TexturesOutOfViewAreReadOneAtATimeAndCopiedBeforeTheyShow) {
  constexpr int kPages = 3;
  const auto reads = std::make_shared<std::array<std::atomic<int>, kPages>>();
  // Held shut while frames are drawn, so that no read is done within the frame that asked for it.
  const auto gate = std::make_shared<std::atomic<bool>>(false);
  const ScopeExit open([gate] { *gate = true; });
  const auto pixelReads = [&reads, &gate] {
    *gate = true;
    background::Run([] {}).get();  // What was asked for has been read.
    *gate = false;
    return std::accumulate(reads->begin(), reads->end(), 0);
  };
  std::vector<Ref<PageBesideTheScreen>> pages;
  for (int i = 0; i < kPages; ++i) {
    pages.push_back(SceneObject::Create("Page")->AddComponent<PageBesideTheScreen>());
    pages.back()->texture = MakeAsset<Texture>(
        glm::ivec2(1),
        [reads, gate, i] {
          while (!*gate) std::this_thread::yield();
          ++(*reads)[i];
          return Image(1, 1, kRed);
        },
        TextureFilter::Bilinear, TextureWrap::Clamp);
    pages.back()->area = {kSide - 10.f, 10.f * static_cast<float>(i), 30.f, 10.f};
    pages.back()->clips = {{.rect = {kSide + 10.f, 0.f, 10.f, kSide}}};
  }

  drawing::DrawFrame();
  EXPECT_EQ(pixelReads(), 1);
  for (int frame = 2; frame <= kPages + 1; ++frame) {
    drawing::DrawFrame();
    EXPECT_EQ(pixelReads(), std::min(frame, kPages)) << "after frame " << frame;
  }

  // Each was copied from what was read: nothing is read again as they come into view.
  *gate = true;
  for (const Ref<PageBesideTheScreen>& page : pages) {
    page->area.x = 0.f;
    page->clips.clear();
  }
  EXPECT_EQ(CountPixels(drawing::Screenshot(), kRed), 30 * 10 * kPages);
  EXPECT_EQ(pixelReads(), kPages);
}

// A copy that no frame has drawn, in view or beside it, for ten seconds of frames goes where its texture can
// read its pixels again, as a package's can; the first frame that draws the texture after that copies it
// again.
TEST_F(WindowTest, ACopyThatNoFrameDrawsForAWhileIsLetGoAndMadeAgain) {
  constexpr int kFramesBeforeLettingGo = 600;
  const auto reads = std::make_shared<std::atomic<int>>(0);
  const auto show = [](std::string name, AssetPtr<Texture> texture, float x) {
    texture->SetName(std::move(name));
    const Ref<PageBesideTheScreen> page = SceneObject::Create("Page")->AddComponent<PageBesideTheScreen>();
    page->texture = std::move(texture);
    page->area = {x, 0.f, 10.f, 10.f};
    return page;
  };
  const Ref<PageBesideTheScreen> readable = show("readable",
                                                 MakeAsset<Texture>(
                                                     glm::ivec2(1),
                                                     [reads] {
                                                       ++*reads;
                                                       return Image(1, 1, kRed);
                                                     },
                                                     TextureFilter::Bilinear, TextureWrap::Clamp),
                                                 0.f);
  const Ref<PageBesideTheScreen> own = show("own", SolidTexture(kGreen), 20.f);
  const auto held = [] {
    std::vector<std::string> names;
    for (const GraphicsDevice::HeldCopy& copy : window::Device().HeldCopies()) names.emplace_back(copy.name);
    std::ranges::sort(names);
    return names;
  };
  const auto drawFrames = [](int count) {
    for (int i = 0; i < count; ++i) drawing::DrawFrame();
  };
  drawing::DrawFrame();
  EXPECT_THAT(held(), ElementsAre("own", "readable"));
  EXPECT_EQ(*reads, 1);

  // A page that waits beside the screen is still a screen's.
  readable->area.x = kSide - 10.f;
  readable->area.width = 30.f;
  readable->clips = {{.rect = {kSide + 10.f, 0.f, 10.f, kSide}}};
  drawFrames(kFramesBeforeLettingGo + 10);
  EXPECT_THAT(held(), ElementsAre("own", "readable"));

  readable->Owner().SetActive(false);
  own->Owner().SetActive(false);
  drawFrames(kFramesBeforeLettingGo);
  EXPECT_THAT(held(), ElementsAre("own", "readable")) << "not before its time";
  drawFrames(2);
  EXPECT_THAT(held(), ElementsAre("own")) << "one that holds its own pixels has nowhere to read them again";

  readable->area = {0.f, 0.f, 10.f, 10.f};
  readable->clips.clear();
  readable->Owner().SetActive(true);
  own->Owner().SetActive(true);
  drawing::DrawFrame();
  EXPECT_THAT(held(), ElementsAre("own", "readable"));
  EXPECT_EQ(*reads, 2);
  const Image picture = drawing::Screenshot();
  EXPECT_EQ(CountPixels(picture, kRed), 100);
  EXPECT_EQ(CountPixels(picture, kGreen), 100);
}

using MainLoopTest = EngineTest;

TEST_F(MainLoopTest, WithoutADisplayNoWindowOpens) {
  for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(name);
  EXPECT_THAT([] { main_loop::OpenWindow("Test"); },
              ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("no display")));
  EXPECT_FALSE(window::IsOpen());
}

TEST_F(MainLoopTest, HeadlessTimeDoesNotOutrunPendingWork) {
  main_loop::Step();
  const PendingWork work;
  const int64_t start = clocks::RealMilliseconds();
  for (int i = 0; i < 7; ++i) main_loop::Step();
  EXPECT_GE(clocks::RealMilliseconds() - start, 99);
}

}  // namespace
}  // namespace zambro::test
