#include <map>

#include <gtest/gtest.h>

#include "core/routines/timer_trigger.h"
#include "core/util/enum_helper.h"
#include "core/util/fp_math.h"
#include "core/util/gc_optimize.h"
#include "support/engine_test.h"

namespace zambro {
namespace {

enum class Shade : uint8_t { Light, Dark };
ZAMBRO_ENUM_NAMES(Shade, Light, Dark)

using ComponentLookUp = test::EngineTest;

TEST_F(ComponentLookUp, StartsFromAnObjectAComponentOrAList) {
  const Ref<SceneObject> object = SceneObject::Create("Object");
  EXPECT_FALSE(GCOptimize::X_GetComponent<TimerTrigger>(object));
  const Ref<TimerTrigger> timer = object->AddComponent<TimerTrigger>();
  EXPECT_EQ(GCOptimize::X_GetComponent<TimerTrigger>(object->GetTransform()), timer);
  const std::vector<Ref<Component>> list{nullptr, object->GetTransform(), timer};
  EXPECT_EQ(GCOptimize::X_GetComponent<TimerTrigger>(list), timer);
}

TEST(GCOptimize, MissingKeysReadAsZero) {
  const std::map<int, std::string> texts{{1, "-7"}, {2, "seven"}};
  EXPECT_EQ(GCOptimize::X_TryGetValue(texts, 3), "");
  EXPECT_EQ(GCOptimize::X_TryGetInt(texts, 1), -7);
  EXPECT_EQ(GCOptimize::X_TryGetInt(texts, 3), 0);
  EXPECT_THROW(GCOptimize::X_TryGetInt(texts, 2), FormatError);
}

TEST(GCOptimize, ComparesPiecesAndIsFalseBeyondATextsEnd) {
  EXPECT_TRUE(GCOptimize::Compare(u"abcd", 1, u"bcx", 2));
  EXPECT_FALSE(GCOptimize::Compare(u"abcd", 2, u"cd", 3));
  EXPECT_FALSE(GCOptimize::Compare(u"abcd", -1, u"ab", 2));
  EXPECT_FALSE(GCOptimize::Compare(u"abcd", INT32_MAX, u"ab", 2));

  EXPECT_TRUE(GCOptimize::StringCompare(u"abcd", u"abx", 2, u"cdx", 2));
  EXPECT_TRUE(GCOptimize::StringCompare(u"", u"a", 0, u"b", 0));
  EXPECT_FALSE(GCOptimize::StringCompare(u"cd", u"", 0, u"cd", 2));
  EXPECT_FALSE(GCOptimize::StringCompare(u"abcd", u"ab", 2, u"c", 2));
  EXPECT_FALSE(GCOptimize::StringCompare(u"ab", u"abc", 3, u"", -1));
}

TEST(EnumHelper, TakesExactNamesAndNumbers) {
  EXPECT_EQ(EnumHelper::FromString<Shade>("Dark"), Shade::Dark);
  EXPECT_EQ(EnumHelper::FromString<Shade>("7"), Shade{7});
  for (const char* bad : {"dark", "", "256"})
    EXPECT_THROW(EnumHelper::FromString<Shade>(bad), FormatError) << bad;
}

TEST(FPMath, BearingsRunClockwiseFromUp) {
  EXPECT_EQ(FPMath::GetAngle(0.f, 1.f), 0.f);
  EXPECT_EQ(FPMath::GetAngle(1.f, 0.f), 90.f);
  EXPECT_EQ(FPMath::GetAngle(Vec3(0.f, 5.f, -1.f)), 180.f);
  EXPECT_EQ(FPMath::GetAngle(Vec2(-1.f, 0.f)), 270.f);
  EXPECT_EQ(FPMath::GetAngle(1.f, 2.f), 26.56f);
  EXPECT_FLOAT_EQ(FPMath::Sin(30.f), 0.5f);
  EXPECT_EQ(FPMath::GetFloat2(-1.239f), -1.23f);
}

}  // namespace
}  // namespace zambro
