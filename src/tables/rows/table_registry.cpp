/*
 * Maps each table name to its row view, its column names and a function that makes a row from a
 * context. Describe derives the names and the function from the same list of columns, so a
 * position in the mapping and the read at that position belong to the same column. Find builds the
 * map on its first call and looks names up in it.
 */
#include "tables/rows/table_registry.h"

#include "platform/text/strings.h"
#include "tables/rows/row_builder.h"
#include "tables/rows/rows.h"

namespace zambro {
namespace {

// The constructor lets Row and Value be deduced, so Column("path", &MBDataSoundList::path) needs
// no template arguments. The name is a view and must outlive the map, as a string literal does.
template <class Row, class Value>
struct Column {
  Column(std::string_view columnName, Value Row::* member) : name(columnName), field(member) {}

  std::string_view name;
  Value Row::* field;
};

// The field's type picks the getter.
void Read(const MBContext& context, size_t m, int32_t& field) { field = context.GetInt32(m); }
void Read(const MBContext& context, size_t m, SharedText& field) { field = context.GetString(m); }
void Read(const MBContext& context, size_t m, SharedArray<SharedText>& field) {
  field = context.GetArrayString(m);
}

// Every table also has its "id".
template <class Row, class... Values>
MBInfo Describe(Column<Row, Values>... columns) {
  // The id comes after the given columns, so it must also be read last. For "build_list",
  // positions 0 to 3 are IconAddr, Cost, AddPct and BonusGem, and position 4 is the id.
  return {&Row::GetView(), {columns.name..., "id"}, [columns...](const MBContext& context) {
            auto row = std::make_unique<Row>();
            // The fold over the comma operator runs from left to right, so m follows the order of
            // the mapping and ends at the position of the id.
            size_t m = 0;
            (Read(context, m++, (*row).*columns.field), ...);
            Read(context, m, row->id);
            return row;
          }};
}

StringMap<MBInfo> DescribeTables() {
  using Store = MBDataStoreList;
  using Build = MBDataBuildList;
  using Tribe = MBDataTribeList;
  using Collect = MBDataCollectList;
  using Lang = MBDataLangList;
  using Rank = MBDataRankList;
  return {
      {"store_list", Describe(Column("addGold", &Store::addGold), Column("discount", &Store::discount),
                              Column("prop", &Store::prop), Column("cost", &Store::cost),
                              Column("addItem", &Store::addItem))},
      {"sound_list", Describe(Column("path", &MBDataSoundList::path))},
      {"define", Describe(Column("value", &MBDataDefine::value))},
      {"build_list", Describe(Column("IconAddr", &Build::IconAddr), Column("Cost", &Build::Cost),
                              Column("AddPct", &Build::AddPct), Column("BonusGem", &Build::BonusGem))},
      {"tribe_list", Describe(Column("Title", &Tribe::Title), Column("IconAddr", &Tribe::IconAddr),
                              Column("BuildArgs", &Tribe::BuildArgs), Column("SoundID", &Tribe::SoundID),
                              Column("Status", &Tribe::Status))},
      {"collect_list", Describe(Column("BonusGem", &Collect::BonusGem),
                                Column("GoalArgs", &Collect::GoalArgs), Column("Weight", &Collect::Weight))},
      {"curve_list", Describe(Column("Values", &MBDataCurveList::Values))},
      {"lang_list",
       Describe(Column("Show", &Lang::Show), Column("Dir", &Lang::Dir), Column("Notes", &Lang::Notes))},
      {"rank_list", Describe(Column("EXP", &Rank::EXP), Column("BonusGem", &Rank::BonusGem))},
      {"blowing_prob", Describe(Column("prob", &MBDataBlowingProb::prob))},
  };
}

}  // namespace

const MBInfo* MBInfoMgr::Find(std::string_view name) {
  // Built once and const afterwards, so a returned pointer stays valid until the statics are
  // destroyed.
  static const StringMap<MBInfo> kInfos = DescribeTables();
  const auto found = kInfos.find(name);
  return found != kInfos.end() ? &found->second : nullptr;
}

}  // namespace zambro
