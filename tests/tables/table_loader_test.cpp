/*
 * Loads small tables through a real store and script state, and checks what the C++ rows,
 * GameDefine and the scripts' _PreloadMB receive. A test first adds its files with AddTable, List
 * and AddRaw. StartLoad then writes the index list, starts the store and the scripts and begins
 * the load, and LoadCheck tells when it has finished. Tables must therefore be added before
 * StartLoad.
 */
#include "tables/table_loader.h"

#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "core/app/game_define.h"
#include "platform/animation/curve.h"
#include "platform/device/files.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "resources/store/asset_bundle_uri.h"
#include "resources/store/pkg_bundle_mgr.h"
#include "tables/rows/rows.h"
#include "tables/script_store_test.h"
#include "tables/table_reload.h"

namespace zambro {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Every table here has the columns "id" and one of text, and its files as given.
std::string Descriptor(const std::string& column, const std::string& files, int titles = 1) {
  // The text of files goes into the JSON array as it stands, so callers bring their own quotes and
  // commas, and an empty string gives a table with no files.
  return Format(R"({{"fields": [{{"name": "id", "type": "int"}}, {{"name": "{0}", "type": "string"}}],
                    "files": [{1}], "ignoreTitle": {2}}})",
                column, files, titles);
}

class TableLoaderThreadTest : public test::ScriptStoreTest {
 protected:
  TableLoaderThreadTest() {
    // These flags are static and outlive a test, so they are reset here.
    MBLoader::mIsForceDoLoaded = MBLoader::mIsForceDoReload = false;
    AddRaw("mb/json/index_list",
           R"({"fields": [{"name": "use"}, {"name": "file"}], "files": ["index_list"]})");
  }

  void List(const std::string& name, const std::string& use) { mList += use + "\t" + name + "\n"; }

  void AddTable(const std::string& name, const std::string& use, const std::string& column,
                const std::string& rows) {
    List(name, use);
    AddRaw("mb/json/" + name, Descriptor(column, '"' + name + '"'));
    AddRaw("mb/" + name, "title\n" + rows);
  }

  void StartLoad() {
    // mList goes to the store here, so a List after this changes nothing.
    AddRaw("mb/index_list", mList);
    AddRaw("Game/LevelData", "<Levels><LevelListItem LevelNo='1'/></Levels>");
    StartStoreAndScripts();
    mApplication = SceneObject::Create("Application");
    MBLoadAux::Init(mApplication->GetTransform());
  }

  void Load() {
    StartLoad();
    RunUntil(MBLoadAux::LoadCheck);
  }

  // A file of the developer's resource folder, which must exist before the store starts.
  static void Override(const std::string& file, const std::string& text) {
    AssetBundleUri::VerifyFileDir(AssetBundleUri::m_dir_res() + file);
    files::WriteSafely(AssetBundleUri::m_dir_res() + file, text);
  }

  std::string mList = "title\n";
  Ref<SceneObject> mApplication;
};

// The use letters decide who gets a table: c fills the C++ rows, u the scripts, x both, and the
// others here, a capital U among them, neither.
TEST_F(TableLoaderThreadTest, EachTableGoesToWhoeverUsesIt) {
  AddTable("define", "c", "value", "502\t100\n506\t9");
  AddTable("sound_list", "u", "path", "1\tscripts only");
  AddTable("lang_list", "cx", "Dir", "1\ten_us");
  AddTable("store_list", "zU", "cost", "1\tnobody");
  mList += "x\n";
  StartLoad();
  EXPECT_FALSE(MBLoadAux::LoadCheck());
  // Scripts are told true even while the C++ load is still running and _PreloadMB is not yet made.
  Run("assert(Venrik.MB.LoadCheck() == true and _PreloadMB == nil)");
  RunUntil(MBLoadAux::LoadCheck);

  EXPECT_EQ(GameDefine::CoinsInit, 100);
  EXPECT_EQ(GameDefine::dragForce, 9);
  EXPECT_EQ(MBDataLangList::Count(), 1);
  EXPECT_EQ(MBDataSoundList::Count() + MBDataStoreList::Count(), 0);
  Run(R"(assert(_PreloadMB.define == nil and _PreloadMB.store_list == nil and _PreloadMB.lang_list[3] == 1)
         local columns, rows = unpack(_PreloadMB.sound_list)
         assert(columns.id[1] == rows[1] and Venrik.MB.Index(rows[1], "path") == "scripts only"))");

  MBLoadAux::Init(mApplication->GetTransform());
  EXPECT_TRUE(MBLoadAux::LoadCheck());
}

// The C++ rows drop one title row per file although the descriptor says 2, while the scripts drop
// both. Of the ids 1 to 4, C++ thus keeps four and the scripts keep 2 and 4, the last row of
// either file.
TEST_F(TableLoaderThreadTest, TablesMayShareFilesWhichEachSideReadsItsOwnWay) {
  AddRaw("mb/shared", "title\n1\tsecond title\n2\t\"a\"\"b\\n\"");
  AddRaw("mb/more", "title\n3\tsecond title\n4\tlast");
  for (const char* name : {"one", "two", "define"}) {
    List(name, name[0] == 'd' ? "x" : "u");
    AddRaw(std::string("mb/json/") + name, Descriptor("value", R"("shared", "more")", 2));
  }
  Load();

  EXPECT_EQ(MBDataDefine::Count(), 4);
  EXPECT_EQ(MBDataDefine::Find(2)->value, "a\"b\n");
  Run(R"(_PreloadMB.again = {Venrik.MB.Load("mb/json/one")}
         for _, name in pairs({"one", "two", "define", "again"}) do
           local columns, _, count = unpack(_PreloadMB[name])
           assert(count == 2 and table.concat(columns.value, "|") == 'a"b\n|last', name)
         end)");
}

// One bad file drops its whole table: holed names define twice, but hole is missing, so nothing of
// it reaches the scripts.
TEST_F(TableLoaderThreadTest, ABrokenTableIsSkippedAndTheRestLoad) {
  List("missing", "x");
  for (const auto& [name, json] : {std::pair<std::string, std::string>{"torn", "{"},
                                   {"null", "null"},
                                   {"empty", Descriptor("value", "")},
                                   {"holed", Descriptor("value", R"("define", "hole", "define")")},
                                   {"fieldless", R"({"files": ["define"]})"}}) {
    List(name, "x");
    AddRaw("mb/json/" + name, json);
  }
  AddTable("unknown", "x", "value", "1");
  AddTable("define", "x", "value", "503\t20");
  Load();

  EXPECT_EQ(GameDefine::CoinsDaily, 20);
  EXPECT_EQ(PkgBundleMgr::RequestCount(), 0);
  // One nil clears both names, as Lua fills the missing value with nil; no other table may be
  // left.
  Run("_PreloadMB.unknown, _PreloadMB.define = nil; assert(next(_PreloadMB) == nil)");
  EXPECT_THAT(
      TakeProblems(),
      testing::IsSupersetOf<testing::Matcher<std::string>>(
          {"MBLoadVer: failed load config : mb/json/missing",
           StartsWith("bad config file mb/json/torn \ntext{,"), "MBLoadVer: bad json format : mb/json/null",
           "MBLoadVer: json empty files : mb/json/empty", "[MBLoadAux] failed commit async file : mb/hole",
           StartsWith("failed load table : mb/json/fieldless, "),
           StartsWith("LuaToMB.RawTable failed load table : mb/json/fieldless\n"),
           "MB : bad class name unknown"}));
}

// StartLoad is not used, so the index list has its descriptor but no text. Over five frames that
// is reported once, and the load stays unfinished.
TEST_F(TableLoaderThreadTest, WithoutTheMasterListTheLoadNeverFinishes) {
  StartStoreAndScripts();
  MBLoadAux::Init(SceneObject::Create("Application")->GetTransform());
  RunFrames(5);
  EXPECT_FALSE(MBLoadAux::LoadCheck());
  EXPECT_FALSE(MBLoader::mIsForceDoReload);
  EXPECT_THAT(TakeProblems(), ElementsAre("[MBLoadAux] failed load index_list"));
}

// A hundred tables need two files each, a descriptor and a text, yet no check may see more than 40
// requests open.
TEST_F(TableLoaderThreadTest, ManyTablesAreRequestedAFewAtATime) {
  for (int i = 0; i < 100; ++i) AddTable(Format("t{0}", i), "u", "value", "1\tx");
  StartLoad();
  EXPECT_EQ(PkgBundleMgr::RequestCount(), 9);
  RunUntil([] {
    EXPECT_LE(PkgBundleMgr::RequestCount(), 40);
    return MBLoadAux::LoadCheck();
  });
  Run("for i = 0, 99 do assert(_PreloadMB['t' .. i]) end");
}

// Shutdown comes while tables are still to load. The fixture's destructor calls it a second time
// and then expects an empty Lua stack.
TEST_F(TableLoaderThreadTest, QuittingInTheMiddleOfTheLoadIsSafe) {
  for (int i = 0; i < 30; ++i) AddTable(Format("t{0}", i), "u", "value", "1\tx");
  StartLoad();
  engine::Shutdown();
  EXPECT_FALSE(MBLoadAux::IsBuilding());
}

TEST_F(TableLoaderThreadTest, OnlyTheCurrentVersionFolderStays) {
  const std::string versions = AssetBundleUri::m_dir_vers();
  files::MakeFolders(versions + AssetBundleUri::currentVersion());
  files::MakeFolders(versions + "old/deep");
  files::WriteSafely(versions + "note", "");
  Load();
  EXPECT_THAT(files::List(versions),
              testing::UnorderedElementsAre(files::Entry{AssetBundleUri::currentVersion(), true},
                                            files::Entry{"note", false}));
}

// The first load takes the packed text, and the LoadAll after it reads the overrides. It merges by
// id: 3 is updated in place, 7 and 9 stay though the new file lacks them, and 1, 8 and 10 go in at
// the front, middle and end.
TEST_F(TableLoaderThreadTest, AReloadUpdatesHeldRowsAndKeepsThemSorted) {
  AddTable("define", "c", "value", "3\told\n7\told\n9\told");
  AddTable("curve_list", "c", "Values", "1\t0,1,0,0\n2\t0,1,0,0");
  Override("mb/define.txt", "title\n1\tnew\n3\tnew\n8\tnew\n10\tnew");
  Override("mb/curve_list.txt", "title\n1\t0,5,0,0\n2\t0,5,0,0");
  StartLoad();
  MBLoader::LoadAll();
  EXPECT_THAT(TakeProblems(), ElementsAre(StartsWith("[MBLoader] reload ignored")));
  RunUntil(MBLoadAux::LoadCheck);

  const MBDataDefine* held = MBDataDefine::Find(3);
  EXPECT_EQ(held->value, "old");
  // Curve 1 is built before the reload and keeps its old value 1; curve 2 is first asked for
  // afterwards and is built from the new text, so it gives 5.
  MBDataCurveList::Find(1)->GetCurve();
  MBLoader::LoadAll();

  std::string rows;
  for (const MBDataDefine* row : MBDataDefine::GetView()) {
    EXPECT_EQ(MBDataDefine::Find(row->id), row);
    rows += Format("{0}={1} ", row->id, row->value);
  }
  EXPECT_EQ(rows, "1=new 3=new 7=old 8=new 9=old 10=new ");
  EXPECT_EQ(MBDataDefine::Find(3), held);
  EXPECT_EQ(MBDataCurveList::Find(1)->GetCurve().Evaluate(0.f), 1.f);
  EXPECT_EQ(MBDataCurveList::Find(2)->GetCurve().Evaluate(0.f), 5.f);
}

TEST_F(TableLoaderThreadTest, ScriptLoadsShareArraysUntilClearAndSurviveFailures) {
  AddRaw("mb/json/lists", R"({"fields": [{"name": "v", "type": "int[]"}], "files": ["lists"]})");
  AddRaw("mb/json/holed", Descriptor("value", R"("lists", "hole")"));
  AddRaw("mb/lists", "title\n3#4");
  StartStoreAndScripts();
  // Rows count from 1 but the elements of an int[] from 0, so 3#4 gives 4 at index 1. Until Clear,
  // loading lists again hands out the same array, even after holed has failed on its second file.
  // After Clear a new one is made, while the old stays readable.
  Run(R"(local MB = Venrik.MB
         local first = MB.Load("mb/json/lists").v[1]
         assert(MB.Load("mb/json/none") == nil and MB.Load("mb/json/holed") == nil)
         local columns, _, count = MB.Load("mb/json/lists")
         assert(count == 1 and rawequal(columns.v[1], first))
         MB.Clear()
         assert(not rawequal(MB.Load("mb/json/lists").v[1], first) and first[1] == 4))");
  EXPECT_THAT(TakeProblems(), ElementsAre(StartsWith("LuaToMB.RawTable failed LoadJson : mb/json/none\n"),
                                          "LuaToMB failed load table text : mb/hole"));
}

}  // namespace
}  // namespace zambro
