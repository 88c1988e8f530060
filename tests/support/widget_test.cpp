/*
 * Builds a small interface from JSON descriptions and turns places in the root's units into
 * pixels, for touches and for reading screenshots. The constructor fills mAssets in order of
 * dependence, then makes the root with its camera. Later objects go through Add, whose Parse looks
 * up asset names in that map. ToScreen goes through the root's transform and the current event
 * camera.
 */
#include "support/widget_test.h"

#include <fmt/format.h>

#include "platform/assets/asset_reader.h"
#include "platform/assets/object_template.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/widgets/event_camera.h"

namespace zambro::test {
namespace {

// Paste counts rows from the top, the sprite rects from the bottom: rows 0 to 7 here are y = 8 to
// 15 there, so "quarters" at [0, 8, 8, 8] is the top left square.
Image AtlasImage() {
  Image image(16, 16, kWhite);
  image.Paste(Image(4, 4, kRed), 0, 0);
  image.Paste(Image(4, 4, kGreen), 4, 0);
  image.Paste(Image(4, 4, kBlue), 0, 4);
  image.Paste(Image(8, 8, kRed), 8, 0);
  image.Paste(Image(4, 4, kWhite), 10, 2);
  return image;
}

}  // namespace

WidgetTest::WidgetTest() {
  mAssets["white"] = SolidTexture(kWhite, 4, 4);
  mAssets["sheet"] = MakeAsset<Texture>(AtlasImage(), TextureFilter::Point);
  mAssets["material"] = Parse(R"({"type": "Material", "mTexture": "sheet"})");
  mAssets["atlas"] = Parse(R"({"type": "WidgetAtlas", "mMaterial": "material", "mSprites": [
      {"name": "quarters", "rect": [0, 8, 8, 8]}, {"name": "frame", "rect": [8, 8, 8, 8], "border": [2, 2, 2, 2]},
      {"name": "digit1", "rect": [0, 0, 4, 8]}, {"name": "digit2", "rect": [8, 0, 8, 8]}]})");
  // mRoot is still null here, so this first object gets no parent.
  mRoot = Add(R"({"components": [{"type": "WidgetRoot"}],
                  "children": [{"components": [{"type": "Camera"}, {"type": "EventCamera"}]}]})");
}

// The screen size outlives the fixture, so a test that changed it must not pass it on.
WidgetTest::~WidgetTest() { screen::SetSize(screen::kDefaultSize.x, screen::kDefaultSize.y); }

AssetPtr<Asset> WidgetTest::Parse(std::string_view description) {
  return ParseAsset("Object", description, [this](const std::string& name) {
    // The font is loaded when a description first names it. An unknown name yields a null asset.
    if (name == "font" && !mAssets[name]) mAssets[name] = LoadTestFont();
    return mAssets[name];
  });
}

Ref<SceneObject> WidgetTest::Add(std::string_view description, Ref<SceneObject> parent) {
  return AssetCast<ObjectTemplate>(Parse(description))->Instantiate(parent ? parent : mRoot);
}

Ref<SceneObject> WidgetTest::AddWith(std::string_view type, std::string_view fields,
                                     Ref<SceneObject> parent) {
  return Add(fmt::format(R"({{"components": [{{"type": "{}", {}}}]}})", type, fields), parent);
}

Ref<SceneObject> WidgetTest::AddSquare(std::string_view name, Vec2 position, int depth,
                                       Ref<SceneObject> parent) {
  return Add(fmt::format(R"({{"name": "{}", "position": [{}, {}], "components": [{{"type": "BoxCollider"}},
      {{"type": "TextureWidget", "mTexture": "white", "mDepth": {}, "mAutoResizeCollider": true}}]}})",
                         name, position.x, position.y, depth),
             parent);
}

Vec2 WidgetTest::ToScreen(Vec2 place) const {
  const Vec3 world = mRoot->GetTransform().TransformPoint(Vec3(place, 0.f));
  return Vec2(EventCamera::CurrentCamera()->WorldToScreenPoint(world));
}

void WidgetTest::Touch(TouchPhase phase, Vec2 place, int finger) const {
  input::InjectTouch(finger, phase, glm::round(ToScreen(place)));
  // The frame handles this phase before the next one is injected, which Tap relies on.
  RunFrames();
}

void WidgetTest::Tap(Vec2 place) const {
  Touch(TouchPhase::Began, place);
  Touch(TouchPhase::Ended, place);
}

Pixel WidgetTest::PixelAt(const Image& screenshot, Vec2 place) const {
  const Vec2 point = ToScreen(place);
  return test::PixelAt(screenshot, RoundToInt(point.x), RoundToInt(point.y));
}

}  // namespace zambro::test
