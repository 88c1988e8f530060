// The row classes of the host's tables. A field is named exactly like its column.
//
//   if (const auto* sound = MBDataSoundList::Find(id)) Play("Sounds/" + sound->path);
#pragma once

#include <cstdint>
#include <memory>

#include "tables/rows/row_view.h"
#include "tables/rows/shared_values.h"

namespace zambro {

class Curve;

// "store_list": the shop's offers.
struct MBDataStoreList : MBDefineBase<MBDataStoreList> {
  int32_t addGold = 0;
  SharedText discount;  // The sprite of the offer's badge.
  SharedText prop;      // The sprite of the badge's text.
  SharedText cost;      // The product's name, which is also the key of its price text.
  int32_t addItem = 0;
};

// "sound_list"
struct MBDataSoundList : MBDefineBase<MBDataSoundList> {
  SharedText path;  // Below "Sounds/".
};

// "define": the game's constants.
struct MBDataDefine : MBDefineBase<MBDataDefine> {
  SharedText value;
};

// "build_list": one row for each level of each building.
struct MBDataBuildList : MBDefineBase<MBDataBuildList> {
  SharedText IconAddr;
  int32_t Cost = 0;
  int32_t AddPct = 0;
  int32_t BonusGem = 0;
};

// "tribe_list"
struct MBDataTribeList : MBDefineBase<MBDataTribeList> {
  SharedText Title;
  SharedText IconAddr;
  SharedArray<SharedText> BuildArgs;  // Each a building and its highest level: "110100-3".
  int32_t SoundID = 0;
  int32_t Status = 0;
};

// "collect_list": the goal sets that a game draws from.
struct MBDataCollectList : MBDefineBase<MBDataCollectList> {
  int32_t BonusGem = 0;
  SharedArray<SharedText> GoalArgs;  // Each a goal and its count: "Blue 12".
  int32_t Weight = 0;
};

// "curve_list"
struct MBDataCurveList : MBDefineBase<MBDataCurveList> {
  MBDataCurveList() = default;
  MBDataCurveList(const MBDataCurveList&) = default;
  // Takes the columns only: a curve that is already built outlasts a reload.
  MBDataCurveList& operator=(const MBDataCurveList& other);
  ~MBDataCurveList() override = default;

  // Built on first use. Throws when an element of `Values` is not four numbers.
  const Curve& GetCurve() const;

  SharedArray<SharedText> Values;  // Each a key: "time,value,inTangent,outTangent".

 private:
  mutable std::shared_ptr<const Curve> mCurve;
};

// "lang_list"
struct MBDataLangList : MBDefineBase<MBDataLangList> {
  SharedText Show;
  SharedText Dir;
  SharedText Notes;
};

// "rank_list"
struct MBDataRankList : MBDefineBase<MBDataRankList> {
  int32_t EXP = 0;  // What it takes to leave this rank.
  int32_t BonusGem = 0;
};

// "blowing_prob": by level, the percentage of new bricks that are electric.
struct MBDataBlowingProb : MBDefineBase<MBDataBlowingProb> {
  int32_t prob = 0;
};

}  // namespace zambro
