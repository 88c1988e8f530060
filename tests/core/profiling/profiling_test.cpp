/*
 * Checks the timing helpers and the low memory manager. Measured times vary between runs, so the
 * tests look at counts, line shapes and sizes, and use exact numbers only where they pass in the
 * time themselves. The memory tests send the warning and call the update by hand.
 */
#include <gmock/gmock.h>

#include "core/profiling/il_perf.h"
#include "core/profiling/low_memory_manager.h"
#include "core/profiling/tiny_perf.h"
#include "platform/assets/text_asset.h"
#include "platform/scene/scene_object.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace zambro {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

TEST(TinyPerf, AnEnabledScopeLogsOnce) {
  test::LogCapture log;
  {
    const TinyPerf disabled("Off", false);
    const TinyPerf scope("Load", "Scene", true);
    TinyPerf early("Early");
    // Ended by hand, this scope logs before the outer ones and does not log again when it is
    // destroyed.
    early.Dispose();
  }
  EXPECT_THAT(log.TakeNotes(),
              ElementsAre(testing::StartsWith("Perf [Early]"), testing::StartsWith("Perf [LoadScene]")));
}

TEST(TinyPerf, ALongNameIsShortenedAndTheTimesAreKept) {
  // Each unit is cut down, not rounded, so 1.5 ms shows as 1ms.
  EXPECT_EQ(TinyPerf::Line("Load", 1'500'000), "Perf [Load] : 1ms(1500us,1500000ns)");
  const std::string line = TinyPerf::Line(std::string(1000, 'n'), 0);
  // The line is held to 256 characters by shortening the name, so the times at the end stay
  // readable.
  EXPECT_EQ(line.size(), 256u);
  EXPECT_THAT(line, testing::EndsWith("n] : 0ms(0us,0ns)"));
}

TEST(ILPerf, ListsTheSectionsOfThePresentTick) {
  // A mark set before there is a manager has no effect, and section 3 belongs to the tick that
  // OnUpdate closes. Neither shows up in the dump.
  ILPerf::Begin(7);
  ILPerfMgr manager;
  ILPerf::Begin(3);
  manager.OnUpdate();
  // An End without a Begin is ignored.
  ILPerf::End(7);
  for (const auto mark : {ILPerf::Begin, ILPerf::Begin, ILPerf::End, ILPerf::End, ILPerf::Begin, ILPerf::End})
    mark(7);
  // The highest valid section is one below kMaxEntries, so this mark is ignored.
  ILPerf::Begin(ILPerfMgr::kMaxEntries);
  std::string dump;
  manager.OnDump(dump, 1000);
  // The pattern must match the whole text, so a second dump in the same tick may not add another
  // line.
  manager.OnDump(dump, 1000);
  EXPECT_THAT(dump, MatchesRegex("7\t[0-9]+\\.[0-9]{4}%\t3\t2\t[0-9]+\t[0-9]+\r\n"));
}

class LowMemory : public test::EngineTest {
 protected:
  LowMemory() { LowMemoryManager::Load(mApp); }
  // The link is static and holds lambdas over the locals of a test, so it has to be cleared.
  ~LowMemory() override { LowMemoryManager::SetStatLink({}); }

  Ref<SceneObject> mApp = SceneObject::Create("App");
};

TEST_F(LowMemory, AWarningFreesUnusedAssets) {
  test::LogCapture log;
  // The fixture has already loaded the manager for this object. Loading it again must not make it
  // answer twice, which the single note below confirms.
  LowMemoryManager::Load(mApp);
  AssetPtr<TextAsset> asset = MakeAsset<TextAsset>("unused");
  const Ref<TextAsset> weak = asset.Weak();
  // The last strong reference moves to the keeper, so the asset stays alive until a sweep, which
  // the warning brings about.
  assets::KeepUntilSweep(std::exchange(asset, nullptr));
  ASSERT_TRUE(weak);
  mApp->SendMessage("ReceivedMemoryWarning", "");
  EXPECT_FALSE(weak);
  EXPECT_THAT(log.TakeNotes(), ElementsAre("Low Memory Manager RECEIVED LOW MEMORY WARNING!"));
}

TEST_F(LowMemory, SendsTheFrameCountEachSecondWhileConnected) {
  bool connected = false;
  int framesBuilt = 0;
  std::vector<std::string> sent;
  LowMemoryManager::SetStatLink({[&] { return connected; },
                                 [&](std::string_view json, std::string_view tail) {
                                   ++framesBuilt;
                                   return std::string(json).append(tail);
                                 },
                                 [&](std::string_view frame) { sent.emplace_back(frame); }});
  LowMemoryManager::instance->OnUnsafeUpdate();
  // While there is no connection, no frame is even built.
  EXPECT_EQ(framesBuilt, 0);

  connected = true;
  // 130 frames are a little more than two seconds, so two sends are due.
  for (int i = 0; i < 130; ++i) {
    RunFrames();
    LowMemoryManager::instance->OnUnsafeUpdate();
  }
  // The frame is built once and used again for the second send.
  EXPECT_EQ(framesBuilt, 1);
  ASSERT_EQ(sent.size(), 2u);
  const std::string json = R"({"event":"StatInfo"})";
  EXPECT_EQ(sent[1].size(), json.size() + 48);
  // The tail of 48 bytes begins with the frame count, 61, as four bytes with the lowest first.
  EXPECT_TRUE(sent[1].starts_with(json + std::string{61, 0, 0, 0}));
}

}  // namespace
}  // namespace zambro
