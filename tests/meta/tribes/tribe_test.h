// A small tribe world: the first tribe's template with its four buildings, the templates of its effects,
// bubbles, building list, rows and building screen, its tables, texts and pictures, a UI root of 720 by 1280
// units with its camera, and a record of every event that is posted.
//
// Below "ScrollView/ScrollObject" the background "BG" is 1600 units wide, and each building stands 300 units
// right of the last with its pivot 50 above its holder. The picture of level n is 100 + 2n wide.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/analytics_stand_in.h"
#include "meta/tribes/tribe_controller.h"
#include "support/store_test.h"

namespace zambro::test {

class TribeTest : public StoreTest {
 protected:
  // The first tribe's highest levels are 3, 2, 1 and 1.
  static constexpr std::string_view kTribeList =
      "id\tTitle\tIconAddr\tBuildArgs\tSoundID\tStatus\n"
      "110\t\t\t110100-3#110200-2#110300-1#110400-1\t0\t1\n"
      "120\t\t\t120100-2\t0\t1\n"
      "130\t\t\t130100-1\t0\t1\n"
      "140\t\t\t\t0\t0\n";
  static constexpr std::string_view kBuildList =
      "id\tIconAddr\tCost\tAddPct\tBonusGem\n"
      "110101\ttribes/110101\t30\t0\t2\n"
      "110102\ttribes/110102\t9000\t0\t4\n"
      "110103\ttribes/110103\t90\t5\t6\n"
      "110201\ttribes/110201\t40\t0\t2\n"
      "110202\ttribes/110202\t80\t0\t4\n"
      "110301\ttribes/110301\t50\t0\t2\n"
      "110401\ttribes/110401\t60\t0\t2\n";

  // `buildings` of the first tribe get a holder and a pivot; the others are left out of the template.
  explicit TribeTest(std::vector<int> buildings = {110100, 110200, 110300, 110400});
  ~TribeTest() override;

  // The events since the last call, as "NAME 1 2".
  std::vector<std::string> TakeEvents() { return std::exchange(mEvents, {}); }
  std::vector<AnalyticsEvent> TakeAnalytics();

  // The first tribe, made current, under `mStage`.
  Ref<TribeCtrl> Create(std::string_view progress = "{}");
  Ref<SceneObject> Scroll() const;
  Ref<SceneObject> Holder(int building) const;
  Ref<SceneObject> Pivot(int building) const;
  Ref<SceneObject> Bubble(int building) const;
  // The holder's level id, its gem and its picture.
  int IdOf(int building) const;
  int GemOf(int building) const;
  std::string PictureOf(int building) const;

  Ref<SceneObject> mRoot;
  Ref<SceneObject> mStage;
  std::shared_ptr<AnalyticsStandIn> mAnalytics;
  std::vector<std::string> mEvents;
};

}  // namespace zambro::test
