// Whole updates against a web server on loopback. Each start of the game is a process of its own, as on a
// phone; the test is the server, and looks at what each start left on the disk.
#include <fstream>
#include <functional>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "core/app/game.h"
#include "core/app/scene_load.h"
#include "desktop/analytics_stand_in.h"
#include "platform/device/clock.h"
#include "platform/device/files.h"
#include "platform/device/folders.h"
#include "platform/main_loop.h"
#include "platform/package/container.h"
#include "platform/package/patch.h"
#include "platform/scene/scene_object.h"
#include "platform/text/digest.h"
#include "platform/widgets/label.h"
#include "resources/updater/download.h"
#include "resources/updater/game_updater.h"
#include "resources/updater/update_server.h"
#include "services/gm_link/tcp_client.h"
#include "support/container_builder.h"
#include "support/temp_dir.h"

namespace zambro::test {
namespace {

using ::testing::Contains;
using ::testing::Not;

constexpr std::string_view kTexts = "l10n-stable/en_us/text/text_ui";
constexpr std::string_view kShippedMotto = "Slide. Drop. Clear!";
constexpr int kGameFrames = 60 * 60 * 5;
constexpr int kTapEveryFrames = 90;
constexpr int kKilled = 9;

std::string DevelopmentKey() { return files::Read(folders::Program() + "/development-key.pem"); }

// The shipped package of that name, with one entry changed or added, signed again.
std::string Changed(std::string_view name, std::string_view entry,
                    const std::function<std::string(std::string)>& change,
                    const std::string& key = DevelopmentKey()) {
  const std::string path = folders::Program() + "/test_content/" + std::string(name);
  const Container shipped(path);
  PackageBuilder package;
  bool found = false;
  for (const ContainerEntry& each : shipped.Entries()) {
    const bool isIt = each.name == entry;
    found = found || isIt;
    package.Add(each.name, each.type, isIt ? change(shipped.Read(each)) : shipped.Read(each), each.storage);
  }
  if (!found) package.Raw(std::string(entry), change(""));
  return package.Bytes(key);
}

std::string WithMotto(const std::string& motto, const std::string& key = DevelopmentKey()) {
  return Changed(
      "data.rodh3", kTexts,
      [&](std::string texts) {
        return texts.replace(texts.find(kShippedMotto), kShippedMotto.size(), motto);
      },
      key);
}

std::string PatchBetween(const std::string& from, const std::string& to, const TempDir& scratch) {
  return patch::Make(Container(scratch.Write("from", from)), Container(scratch.Write("to", to)));
}

// What one start of the game showed.
struct Outcome {
  int status = -1;
  std::string motto;
};

class Updates : public ::testing::Test {
 protected:
  Updates() {
    SetPreference("m16tvAppVer", "1.0.0");
    Route();
    mData.Write("cfg/GameSave.db", kSave);
  }

  // The address sanitizer of g++ 12 does not make its allocator safe to fork: a child forked while the
  // server's thread holds the allocator's lock waits for it for ever. Only the release build forks the game,
  // then.
  void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
    const std::string_view test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    if (!test.starts_with(kInProcess))
      GTEST_SKIP() << "a forked start of the game can hang under this sanitizer";
#endif
  }
  // The tests whose name begins so run the game in their own process.
  static constexpr std::string_view kInProcess = "Threads";

  // A downloaded configuration that sends the game to this server.
  void Route() {
    PackageBuilder()
        .Raw("update/clicfg",
             nlohmann::json{{"Pro", {{"versions", mServer.Url("/zambro/versions.json")}}}}.dump())
        .Write(mData / "update/vers-config.rodh3", DevelopmentKey());
  }

  struct File {
    std::string name;
    std::string bytes;
    std::optional<std::string> patchFrom;  // The version that the patch starts from.
    std::string patch;
  };

  // Puts the files on the server and lists them as that version.
  void Publish(const std::string& version, const std::vector<File>& files) {
    nlohmann::json list{{"version", version}, {"files", nlohmann::json::array()}};
    for (const File& file : files) {
      const std::string url = version + "/" + file.name;
      mServer.Put("/zambro/" + url, file.bytes);
      nlohmann::json entry{
          {"name", file.name}, {"url", url}, {"size", file.bytes.size()}, {"md5", text::Md5Hex(file.bytes)}};
      if (file.patchFrom) {
        mServer.Put("/zambro/" + url + ".patch", file.patch);
        entry["patches"][*file.patchFrom] = {
            {"url", url + ".patch"}, {"size", file.patch.size()}, {"md5", text::Md5Hex(file.patch)}};
      }
      list["files"].push_back(entry);
    }
    mServer.Put("/zambro/versions.json", list.dump());
  }

  // Starts the game in updater mode in a process of its own, which `setUp` may prepare, and runs it until the
  // first screen shows its motto. It taps the screen now and then, as a player would after a failure.
  Outcome Play(const std::function<void()>& setUp = {}) {
    const std::string report = mScratch / "report";
    files::Remove(report);
    const pid_t child = fork();
    if (child == 0) {
      int status = 1;
      try {
        if (setUp) setUp();
        status = RunGame(report);
      } catch (...) {
        status = 2;
      }
      _exit(status);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, files::ReadIfExists(report).value_or("")};
  }

  static int RunGame(const std::string& report) {
    clocks::UseSteppedSource();
    AnalyticsStandIn::Install();
    GM_TOOL::TcpClient::defaultIP.clear();
    folders::SetContent(folders::Program() + "/test_content");
    game::Start(GameApp::GameChoose::Updater);
    int status = 1;
    for (int frame = 1; frame < kGameFrames; ++frame) {
      main_loop::Step();
      if (frame % kTapEveryFrames == 0) GameUpdater::DialogButtonClick("retry");
      const Ref<SceneObject> motto = scene::Find("Motto");
      if (!motto || GameUpdater::mInstance || SceneLoad::mIsLoadScene) continue;
      std::ofstream(report) << motto->GetComponent<Label>()->Text();
      status = 0;
      break;
    }
    game::Shutdown();
    return status;
  }

  std::string Installed(const std::string& name) const {
    return files::ReadIfExists(mData / ("update/" + name)).value_or("(none)");
  }
  // Straight from the file: each start of the game is another process.
  std::string ClientVersion() const { return Preferences().value("m16tvClientVer", ""); }
  nlohmann::json Preferences() const {
    return nlohmann::json::parse(files::ReadIfExists(mData / "preferences.json").value_or("{}"));
  }
  void SetPreference(const std::string& key, const std::string& value) {
    nlohmann::json values = Preferences();
    values[key] = value;
    mData.Write("preferences.json", values.dump());
  }

  static constexpr std::string_view kSave = R"({"BestScore":77})";

  TempDataDir mData;
  TempDir mScratch;
  UpdateServer mServer;
};

TEST_F(Updates, AnUpdateIsInstalledAndThenPatched) {
  const std::string first = WithMotto("Fresh bricks every day!");
  Publish("1.0.1", {{.name = "data.rodh3", .bytes = first}});
  EXPECT_EQ(Play().motto, "Fresh bricks every day!");
  EXPECT_TRUE(Installed("data.rodh3") == first);
  EXPECT_EQ(ClientVersion(), "1.0.1");
  mServer.TakeRequests();

  const std::string second = WithMotto("Even fresher bricks!");
  Publish("1.0.2", {{.name = "data.rodh3",
                     .bytes = second,
                     .patchFrom = "1.0.1",
                     .patch = PatchBetween(first, second, mScratch)}});
  EXPECT_EQ(Play().motto, "Even fresher bricks!");
  EXPECT_TRUE(Installed("data.rodh3") == second);
  EXPECT_EQ(ClientVersion(), "1.0.2");
  const std::vector<std::string> requests = mServer.TakeRequests();
  EXPECT_THAT(requests, Contains("/zambro/1.0.2/data.rodh3.patch bytes=0-"));
  EXPECT_THAT(requests, Not(Contains("/zambro/1.0.2/data.rodh3 bytes=0-")));
  EXPECT_EQ(files::Read(mData / "cfg/GameSave.db"), kSave);

  // Up to date: nothing more is fetched.
  EXPECT_EQ(Play().motto, "Even fresher bricks!");
  EXPECT_THAT(mServer.TakeRequests(), ::testing::ElementsAre("/zambro/versions.json bytes=0-"));
}

TEST_F(Updates, WithoutAServerTheShippedGameStarts) {
  mServer.Refuse("/zambro/versions.json", 503);
  EXPECT_EQ(Play().motto, kShippedMotto);
  EXPECT_EQ(ClientVersion(), "1.0.0");
}

TEST_F(Updates, ContentThatIsNotTrustedNeverRunsAndTheGameStillStarts) {
  std::string changedByte = WithMotto("Changed on the way");
  changedByte[changedByte.size() - 1] ^= 1;
  const std::string otherKey = WithMotto("Signed by someone else", signing::NewPrivateKey());
  for (const std::string& bad : {changedByte, otherKey}) {
    Publish("1.0.1", {{.name = "data.rodh3", .bytes = bad}});
    EXPECT_EQ(Play().motto, kShippedMotto);
  }

  // Each was stored as the version's, but none opened.
  EXPECT_EQ(ClientVersion(), "1.0.1");

  const std::string first = WithMotto("Fresh bricks every day!");
  Publish("1.0.2", {{.name = "data.rodh3", .bytes = first}});
  EXPECT_EQ(Play().motto, "Fresh bricks every day!");
  const std::string fromBadPatch = WithMotto("From a bad patch");
  std::string badPatch = PatchBetween(first, fromBadPatch, mScratch);
  badPatch[badPatch.size() - 1] ^= 1;
  Publish("1.0.3", {{.name = "data.rodh3", .bytes = fromBadPatch, .patchFrom = "1.0.2", .patch = badPatch}});
  mServer.Refuse("/zambro/1.0.3/data.rodh3", 404);
  EXPECT_EQ(Play().motto, "Fresh bricks every day!");
  EXPECT_TRUE(Installed("data.rodh3") == first);
  EXPECT_EQ(ClientVersion(), "1.0.2");
}

// Counts the operations that change the update's files and the stored versions, and at the n-th one either
// ends the process, as a power cut would, or fails it and leaves a mark.
void Interrupt(int n, bool kill, const std::string& mark) {
  files::SetFaultHook([n, kill, mark, count = 0](files::Operation operation,
                                                 const std::string& path) mutable -> std::error_code {
    const bool matters = path.find("/update/") != std::string::npos ||
                         path.find("/vers/") != std::string::npos ||
                         path.find("preferences.json") != std::string::npos;
    const bool reads = operation == files::Operation::Read || operation == files::Operation::Inspect ||
                       operation == files::Operation::List;
    if (!matters || reads || ++count != n) return {};
    if (kill) _exit(kKilled);
    std::ofstream{mark};
    return std::make_error_code(std::errc::io_error);
  });
}

TEST_F(Updates, AnInterruptionAtAnyStageLeavesEachPackageOldOrNewAndTheSavesAlone) {
  const std::string first = WithMotto("Fresh bricks every day!");
  const std::string second = WithMotto("Even fresher bricks!");
  const std::string scripts = Changed("scripts.rodh3", "update/probe", [](std::string) { return "new"; });
  const std::vector<File> update = {{.name = "data.rodh3",
                                     .bytes = second,
                                     .patchFrom = "1.0.1",
                                     .patch = PatchBetween(first, second, mScratch)},
                                    {.name = "scripts.rodh3", .bytes = scripts}};
  Publish("1.0.2", update);

  for (const bool kill : {true, false}) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE((kill ? "killed at " : "failed at ") + std::to_string(n));
      Route();
      mData.Write("update/data.rodh3", first);
      files::Remove(mData / "update/scripts.rodh3");
      SetPreference("m16tvClientVer", "1.0.1");

      const std::string mark = mScratch / "interrupted";
      files::Remove(mark);
      const Outcome interrupted = Play([n, kill, mark] { Interrupt(n, kill, mark); });
      // Without the file the shipped one is used, which is old too.
      const std::string data = Installed("data.rodh3");
      EXPECT_TRUE(data == first || data == second || data == "(none)");
      EXPECT_TRUE(Installed("scripts.rodh3") == "(none)" || Installed("scripts.rodh3") == scripts);
      EXPECT_EQ(files::Read(mData / "cfg/GameSave.db"), kSave);
      if (interrupted.status != kKilled && !files::Exists(mark)) {
        // It never came so far: the whole update ran.
        EXPECT_EQ(interrupted.motto, "Even fresher bricks!");
        break;
      }

      EXPECT_EQ(Play().motto, "Even fresher bricks!");
      EXPECT_TRUE(Installed("data.rodh3") == second);
      EXPECT_TRUE(Installed("scripts.rodh3") == scripts);
      ASSERT_LT(n, 200);
    }
  }
}

// This one runs in the test's own process, so that the thread sanitizer sees the download's threads.
TEST_F(Updates, ThreadsOfARetryAndOfAWindowClosedInMidDownloadEndCleanly) {
  Publish("1.0.1", {{.name = "data.rodh3", .bytes = WithMotto("Fresh bricks every day!")}});
  mServer.Refuse("/zambro/1.0.1/data.rodh3", 503);
  clocks::UseSteppedSource();
  AnalyticsStandIn::Install();
  folders::SetContent(folders::Program() + "/test_content");
  game::Start(GameApp::GameChoose::Updater);
  const auto runUntil = [](const std::function<bool()>& condition) {
    for (int frame = 0; !condition(); ++frame) {
      if (frame == kGameFrames) throw std::runtime_error("the awaited moment never came");
      main_loop::Step();
    }
  };
  const auto prompt = [] {
    const Ref<SceneObject> title = scene::Find("Card/Title");
    return title ? title->GetComponent<Label>()->Text() : "";
  };
  runUntil([&] { return prompt() == "The download stopped. Tap to try again."; });

  mServer.Put("/zambro/1.0.1/data.rodh3", WithMotto("Fresh bricks every day!"));
  mServer.isSlow = true;
  GameUpdater::DialogButtonClick("retry");
  const std::string part = mData / "vers/data.rodh3";
  runUntil([&] { return files::Exists(part) && files::Size(part) > 0; });

  game::Shutdown();
  EXPECT_FALSE(StreamCopyHelper::instance);
  const int64_t size = files::Size(part);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(files::Size(part), size);
  EXPECT_EQ(ClientVersion(), "1.0.0");  // Never stored as new.
}

}  // namespace
}  // namespace zambro::test
