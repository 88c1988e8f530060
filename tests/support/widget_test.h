// A user interface of 720 by 1280 units, one to a pixel, that tests fill with widgets and touch.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/assets/asset.h"
#include "platform/input/input.h"
#include "platform/render/image.h"
#include "platform/scene/scene_object.h"
#include "support/picture_test.h"

namespace zambro::test {

// Descriptions may name the assets "font", "white" (a texture), "material" and "atlas". The atlas's texture
// is 16 texels square: "quarters" is red, green (above), blue and white (below); "frame" is white inside a
// red border of 2; "digit1" and "digit2" are white, 4 and 8 wide and 8 high.
class WidgetTest : public EngineTest {
 protected:
  WidgetTest();
  ~WidgetTest() override;

  // The object of a template's description, under the root or another parent.
  Ref<SceneObject> Add(std::string_view description, Ref<SceneObject> parent = nullptr);
  // An object with one component, of which `fields` holds the members without their braces.
  template <class T>
  Ref<T> AddWith(std::string_view fields, Ref<SceneObject> parent = nullptr) {
    return AddWith(T::StaticType().name, fields, parent)->template GetComponent<T>();
  }
  // A white square of 100 units with a collider.
  Ref<SceneObject> AddSquare(std::string_view name, Vec2 position, int depth = 0,
                             Ref<SceneObject> parent = nullptr);

  // Places are in the root's units, from the middle of the screen. Each touch takes one frame.
  Vec2 ToScreen(Vec2 place) const;
  void Touch(TouchPhase phase, Vec2 place, int finger = 0) const;
  void Tap(Vec2 place) const;
  Pixel PixelAt(const Image& screenshot, Vec2 place) const;

  Ref<SceneObject> mRoot;
  std::map<std::string, AssetPtr<Asset>> mAssets;

 private:
  Ref<SceneObject> AddWith(std::string_view type, std::string_view fields, Ref<SceneObject> parent);
  AssetPtr<Asset> Parse(std::string_view description);
};

}  // namespace zambro::test
