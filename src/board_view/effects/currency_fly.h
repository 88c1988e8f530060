// Icons that burst out of a reward and fly to the counter that receives it.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/base/math.h"
#include "platform/base/object.h"

namespace zambro {

class SceneObject;
class Transform;

class RFX4_CurrencyFlyCtrl {
 public:
  enum class CurrencyType : int32_t {
    Gold = 1,
    Diamond = 2,
    Exp = 1001,
    BlowingShape = 2001,
    CleanColorShape = 2002,
    WrenchShape = 2003,
  };
  using ArrivalHandler = std::function<void(int64_t share)>;

  // Flies at most ten icons between two points in the world; a null parent is the UI root. Each arrival
  // reports its share of the amount, even if the icon is gone, and nothing stops a burst. Returns after how
  // many seconds it is surely over. With nothing to fly, neither function is ever called. Both may be null.
  static float PlayGet(Ref<SceneObject> ChildParent, CurrencyType FromType, int64_t allcount, Vec3 Startpos,
                       Vec3 Endpos, const ArrivalHandler& OnOverOne, std::function<void()> OnFinish);
  // The same, but a null parent is the top level.
  static float PlayFlyAnimation(Ref<SceneObject> ChildParent, CurrencyType FromType, int64_t allcount,
                                Vec3 Startpos, Vec3 Endpos, const ArrivalHandler& OnOverOne,
                                std::function<void()> OnFinish);
  // Spawns an icon. Null when it cannot.
  static Ref<Transform> GetObjectTransform(std::string_view path, Vec3 Startpos, Ref<SceneObject> ParentGo);
};

class RFX4_CoinRouteeCtrl {
 public:
  // Gold, or one of the three boosters, for a caller that moves it and hands it back. Null for any other
  // shape.
  static Ref<SceneObject> CreateShape(Ref<SceneObject> parent2, int32_t shape);
};

}  // namespace zambro
