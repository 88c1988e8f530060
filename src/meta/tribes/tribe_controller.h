// The component on the root of each tribe's template. The five tribes differ only in their ids and template,
// so one class does the work, and each tribe's class names its row of the table.
//
// The template has the tag "Tribe" on its root, and "ScrollView/ScrollObject" below it: the scroll object,
// with a non-recycling list, perhaps a WideTribeController and a child "BG" with a widget, and the buildings'
// holders and pivots.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "meta/tribes/tribe_data.h"
#include "meta/tribes/tribe_helper.h"

namespace zambro {

class WideTribeController;

struct TribeMember {
  int32_t tribeId = 0;
  std::span<const int32_t> buildings;
  std::string_view file;
};

class TribeCtrl : public TribeCtrlBase {
  ZAMBRO_TYPE(TribeCtrl, TribeCtrlBase)

 public:
  // Lays the tribe out again: its scroll limits, its pictures and the clicks on its buildings.
  void Prepare(const TribeProgress& BuildArgs);

  void BuildUpgrade(int32_t IdUpgrade) override;
  void GetIDsList(SharedList<int32_t>& IDs) override;
  void CacheNode() override;
  int32_t GetBuildMaxLv(int32_t BuildId) override;

  const TribeMember& Member() const { return mMember; }
  Ref<SceneObject> ScrollCtrl() const { return mScrollCtrl; }

 protected:
  explicit TribeCtrl(const TribeMember& member) : mMember(member) {}

  // Spawns the tribe of that class under the parent and lays it out. Null when the template is missing or
  // lacks the class.
  template <class Member>
  static Ref<TribeCtrlBase> Create(Ref<SceneObject> parent, const TribeProgress& progress) {
    return Spawn(parent, Member::StaticType(), Member::kMember, progress);
  }

 private:
  static Ref<TribeCtrlBase> Spawn(Ref<SceneObject> parent, const TypeInfo& type, const TribeMember& member,
                                  const TribeProgress& progress);

  void OnCreate() override;
  // Finds the parts and reads the highest levels, once.
  void SetUp();
  void PrepareScroll();
  // Keeps the background covering the screen from side to side while the tribe is dragged.
  void Clamp();

  const TribeMember& mMember;
  Ref<SceneObject> mScrollView;
  Ref<SceneObject> mScrollCtrl;
  Ref<WideTribeController> mWideTribeCtrl;
  // The screen's corners in the units of the UI root.
  Vec3 mCornerTop{0.f};
  Vec3 mCornerLower{0.f};
  Vec2 BGSize{1.f, 1.f};
  BuildMaxLevels mBuildMaxLvDic;
  TribeCtrlHelper::HolderMap mBuildCtrlsDic;
  bool mIsSetUp = false;
};

namespace tribe_members {

inline constexpr int32_t k110[] = {110100, 110200, 110300, 110400};
inline constexpr int32_t k120[] = {120100, 120200, 120300, 120400, 120500};
inline constexpr int32_t k130[] = {130100, 130200, 130300, 130400, 130500};
inline constexpr int32_t k140[] = {140100, 140200, 140300, 140400, 140500, 140600};
inline constexpr int32_t k150[] = {150100, 150200, 150300, 150400, 150500, 150600};

}  // namespace tribe_members

class TribeCtrl110100 final : public TribeCtrl {
  ZAMBRO_TYPE(TribeCtrl110100, TribeCtrl)

 public:
  static constexpr TribeMember kMember{110, tribe_members::k110, "addons/plumos/TribeCtrl110100"};
  static Ref<TribeCtrlBase> CreateTribe(Ref<SceneObject> parent, const TribeProgress& progress) {
    return Create<TribeCtrl110100>(parent, progress);
  }
  TribeCtrl110100() : TribeCtrl(kMember) {}
};

class TribeCtrl120100 final : public TribeCtrl {
  ZAMBRO_TYPE(TribeCtrl120100, TribeCtrl)

 public:
  static constexpr TribeMember kMember{120, tribe_members::k120, "addons/plumos/TribeCtrl120100"};
  static Ref<TribeCtrlBase> CreateTribe(Ref<SceneObject> parent, const TribeProgress& progress) {
    return Create<TribeCtrl120100>(parent, progress);
  }
  TribeCtrl120100() : TribeCtrl(kMember) {}
};

class TribeCtrl130100 final : public TribeCtrl {
  ZAMBRO_TYPE(TribeCtrl130100, TribeCtrl)

 public:
  static constexpr TribeMember kMember{130, tribe_members::k130, "addons/plumos/TribeCtrl130100"};
  static Ref<TribeCtrlBase> CreateTribe(Ref<SceneObject> parent, const TribeProgress& progress) {
    return Create<TribeCtrl130100>(parent, progress);
  }
  TribeCtrl130100() : TribeCtrl(kMember) {}
};

class TribeCtrl140100 final : public TribeCtrl {
  ZAMBRO_TYPE(TribeCtrl140100, TribeCtrl)

 public:
  static constexpr TribeMember kMember{140, tribe_members::k140, "addons/plumos/TribeCtrl140100"};
  static Ref<TribeCtrlBase> CreateTribe(Ref<SceneObject> parent, const TribeProgress& progress) {
    return Create<TribeCtrl140100>(parent, progress);
  }
  TribeCtrl140100() : TribeCtrl(kMember) {}
};

class TribeCtrl150100 final : public TribeCtrl {
  ZAMBRO_TYPE(TribeCtrl150100, TribeCtrl)

 public:
  static constexpr TribeMember kMember{150, tribe_members::k150, "addons/plumos/TribeCtrl150100"};
  static Ref<TribeCtrlBase> CreateTribe(Ref<SceneObject> parent, const TribeProgress& progress) {
    return Create<TribeCtrl150100>(parent, progress);
  }
  TribeCtrl150100() : TribeCtrl(kMember) {}
};

}  // namespace zambro
