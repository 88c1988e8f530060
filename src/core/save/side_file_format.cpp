/*
 * Turns the user preferences, the unfinished game and the booster stock into NRBF bytes and back.
 * The VisitMembers overloads name the stored members of each record; Encoder and Decoder both walk
 * these lists and pick an overload of Encode or Decode by each member's type, going down into
 * nested records, lists and maps. A read checks the class names in the file before it decodes
 * anything. An unfinished game is also checked as a whole before it is handed out.
 */
#include "core/save/side_file_format.h"

#include <array>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/serial/nrbf_builder.h"
#include "platform/serial/nrbf_view.h"

namespace zambro {
namespace {

using nrbf::Builder;
using nrbf::Typed;
using nrbf::View;

// An assembly name in .NET's notation, given to the Builder of each file.
constexpr std::string_view kLibrary = "Zambro, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// The stored names of the classes.

template <class T>
constexpr std::string_view kClass{};
// A type without a specialization keeps the empty name above, and that is how Record tells that it
// is not a stored class.
template <>
constexpr std::string_view kClass<UserPref> = "UserPref";
template <>
constexpr std::string_view kClass<GameInProgress> = "GameInProgress";
template <>
constexpr std::string_view kClass<BrickFeatureSerializable> = "BrickFeatureSerializable";
template <>
constexpr std::string_view kClass<PresentObject> = "Quillon.LevelItem.PresentObject";
template <>
constexpr std::string_view kClass<GameInBoosters> = "GameInBoosters";
template <>
constexpr std::string_view kClass<BoosterItem> = "BoosterItem";
template <>
constexpr std::string_view kClass<BrickTypeEnum> = "Quillon.LevelItem.BrickTypeEnum";
template <>
constexpr std::string_view kClass<BrickThemeTypeEnum> = "Quillon.LevelItem.BrickThemeTypeEnum";
// The plus sign is .NET's notation for a nested type: CollectGoal inside CollectGoalHelper.
template <>
constexpr std::string_view kClass<CollectGoal> = "CollectGoalHelper+CollectGoal";
template <>
constexpr std::string_view kClass<PresentObjectType> = "Quillon.LevelItem.PresentObjectType";
template <>
constexpr std::string_view kClass<BoosterTypeEnum> = "BoosterTypeEnum";

// The class names that Decoder::Read lets a file contain. A newly stored class needs its name here
// as well as in kClass, or files that hold it are refused on reading.
constexpr std::array kClasses{
    kClass<UserPref>,          kClass<GameInProgress>,     kClass<BrickFeatureSerializable>,
    kClass<PresentObject>,     kClass<GameInBoosters>,     kClass<BoosterItem>,
    kClass<BrickTypeEnum>,     kClass<BrickThemeTypeEnum>, kClass<CollectGoal>,
    kClass<PresentObjectType>, kClass<BoosterTypeEnum>};

// The members of each record, in their stored order. One list serves writing and reading.

void VisitMembers(UserPref& pref, auto visit) {
  // The quoted names are what the file holds and what Decoder looks up, so they must stay even if
  // a C++ member is renamed.
  visit("WatchRewardedAdLastTimeForPresent", pref.WatchRewardedAdLastTimeForPresent);
  visit("LastDisplayDayForPresentPopup", pref.LastDisplayDayForPresentPopup);
  visit("LastRewardAdWatchedTimePiggyBank", pref.LastRewardAdWatchedTimePiggyBank);
  visit("LastShopDiamondAdWatchedTime", pref.LastShopDiamondAdWatchedTime);
  visit("LastShopChestAdWatchedTime", pref.LastShopChestAdWatchedTime);
  visit("BaseCoefficient", pref.BaseCoefficient);
  visit("LastSaveDataGuid", pref.LastSaveDataGuid);
  visit("LastSkinName", pref.LastSkinName);
  visit("TutorialIsPlayed", pref.TutorialIsPlayed);
  visit("TribeTutoIsPlayed", pref.TribeTutoIsPlayed);
  visit("Counter_TotalGameStart", pref.Counter_TotalGameStart);
}

void VisitMembers(GameInProgress& game, auto visit) {
  visit("CurrentLevelNo", game.CurrentLevelNo);
  visit("CurrentScore", game.CurrentScore);
  visit("BrickCountInThisGame", game.BrickCountInThisGame);
  visit("BrickIdCounter", game.BrickIdCounter);
  visit("BoardMatrix", game.BoardMatrix);
  visit("CurrentLevelBrickFeatureList", game.CurrentLevelBrickFeatureList);
  visit("RevivalsUsedInThisGame", game.RevivalsUsedInThisGame);
  visit("NumberOfCurrentSuggestion", game.NumberOfCurrentSuggestion);
  visit("CollectIdForGoal", game.CollectIdForGoal);
  visit("NumberOfCollectIdForGoal", game.NumberOfCollectIdForGoal);
  visit("PresentIdObject", game.PresentIdObject);
}

void VisitMembers(BrickFeatureSerializable& brick, auto visit) {
  visit("mBrickType", brick.mBrickType);
  visit("mBrickColorId", brick.mBrickColorId);
  visit("mBrickThemeType", brick.mBrickThemeType);
  visit("mBrickGoalType", brick.mBrickGoalType);
  visit("X", brick.X);
  visit("Y", brick.Y);
}

void VisitMembers(PresentObject& present, auto visit) {
  visit("PresentObjectType", present.PresentObjectType);
  visit("GemAmount", present.GemAmount);
  visit("BoosterType", present.BoosterType);
}

void VisitMembers(GameInBoosters& boosters, auto visit) { visit("BoosterList", boosters.BoosterList); }

void VisitMembers(BoosterItem& item, auto visit) {
  visit("BoosterName", item.BoosterName);
  visit("RefreshCost", item.RefreshCost);
  visit("Count", item.Count);
}

// Both halves are needed: strings, vectors and optionals are classes but have no stored name,
// while the enums have a name but are no classes and go to the NamedEnum overloads.
template <class T>
concept Record = std::is_class_v<T> && !kClass<T>.empty();

// Builds one file. Plain values need no state, but texts, records and collections are made through
// mOut, so the parts of a file must come from the same Encoder.
class Encoder {
 public:
  template <Record T>
  std::string Write(const T& root) {
    return mOut.Write(Encode(root));
  }

 private:
  static Typed Encode(bool value) { return Builder::Bool(value); }
  static Typed Encode(uint8_t value) { return Builder::Byte(value); }
  static Typed Encode(int32_t value) { return Builder::Int32(value); }
  static Typed Encode(DateTime value) { return Builder::Date(value); }
  Typed Encode(const std::string& text) { return mOut.Text(text); }

  template <NamedEnum E>
  Typed Encode(E value) {
    // The number keeps the width of the enum's underlying type: one based on int32_t is written as
    // Int32, one based on uint8_t as Byte.
    return mOut.Enum(kClass<E>, Encode(static_cast<std::underlying_type_t<E>>(value)));
  }

  template <Record T>
  Typed Encode(T record) {
    // The record came in by value because VisitMembers wants a mutable reference, which Decoder
    // needs for filling members. The lambda calls Encode again for each member, so nested records
    // are finished before the one that holds them.
    nrbf::Members members;
    VisitMembers(record,
                 [&](const char* name, const auto& value) { members.emplace_back(name, Encode(value)); });
    return mOut.Record(kClass<T>, members);
  }

  template <class T>
  Typed Encode(const std::optional<T>& value) {
    // An empty value still carries the class name of what is absent.
    const Typed typed = value ? Encode(*value) : mOut.NoRecord(kClass<T>);
    // A record goes in as it is, present or not, whereas another optional value, such as an enum,
    // is wrapped by Builder::Optional.
    return Record<T> ? typed : Builder::Optional(typed);
  }

  Typed Encode(const BoardMatrix& board) {
    std::vector<int32_t> cells;
    // The rows follow one another, so with full rows the cell in row 1, column 2 lands at index
    // mBoardWidth + 2. Decoder fills the board in the same order.
    for (const BoardRow& row : board) cells.insert(cells.end(), row.begin(), row.end());
    return mOut.Grid(BrickConstants::mBoardHeight, BrickConstants::mBoardWidth, cells);
  }

  Typed Encode(const std::vector<BoosterItem>& list) {
    std::vector<Typed> items;
    items.reserve(list.size());
    for (const BoosterItem& item : list) items.push_back(Encode(item));
    return mOut.List(kClass<BoosterItem>, items);
  }

  Typed Encode(const SavedBrickMap& bricks) {
    // Each brick is stored under its id from the map, which Decoder uses as the key again.
    std::vector<std::pair<int32_t, Typed>> entries;
    for (const auto& [id, brick] : bricks) entries.emplace_back(id, Encode(brick));
    return mOut.Map(kClass<BrickFeatureSerializable>, entries);
  }

  Builder mOut{kLibrary};
};

// The mirror of Encoder: each overload fills the member that it is given instead of returning a
// value. Members that the file holds as null texts or empty optionals keep what the
// default-constructed record gave them.
class Decoder {
 public:
  template <Record T>
  static T Read(std::string_view bytes) {
    const nrbf::Graph graph = nrbf::Read(bytes);
    // Comes before the decoding, so a file with a foreign class is turned down before any record
    // is filled.
    nrbf::RequireOnlyClasses(graph, kClasses);
    T root;
    Decode(View(graph), root);
    return root;
  }

 private:
  static void Decode(const View& in, bool& value) { value = in.Bool(); }
  static void Decode(const View& in, uint8_t& value) { value = in.Byte(); }
  static void Decode(const View& in, int32_t& value) { value = in.Int32(); }
  static void Decode(const View& in, DateTime& value) { value = in.Date(); }

  // A null text leaves the member at its default.
  static void Decode(const View& in, std::string& text) {
    if (!in.IsNull()) text = in.Text();
  }

  template <NamedEnum E>
  static void Decode(const View& in, E& value) {
    // Read through the overload for the underlying type, so the stored width must match the one
    // that Encoder wrote.
    std::underlying_type_t<E> number = 0;
    Decode(in.Enum(kClass<E>), number);
    value = static_cast<E>(number);
    // The cast takes any number that the type can hold, so a number that belongs to no named value
    // has to be caught here.
    if (EnumName(value).empty()) in.Refuse("is out of range");
  }

  template <Record T>
  static void Decode(const View& in, T& record) {
    const View members = in.Record(kClass<T>);
    // Members are fetched by name, not by their place in the list.
    VisitMembers(record, [&](const char* name, auto& value) { Decode(members[name], value); });
  }

  template <class T>
  static void Decode(const View& in, std::optional<T>& value) {
    // The value is made with its defaults first and then filled in place. A null leaves the
    // optional untouched, which is empty in a fresh record unless its type says otherwise.
    if (!in.IsNull()) Decode(in, value.emplace());
  }

  static void Decode(const View& in, BoardMatrix& board) {
    const std::vector<View> cells = in.Grid(BrickConstants::mBoardHeight, BrickConstants::mBoardWidth);
    auto next = cells.begin();
    for (BoardRow& row : board) {
      // The iterator is not compared with the end, so this relies on Grid giving one cell for each
      // place on the board.
      for (int32_t& cell : row) Decode(*next++, cell);
    }
  }

  static void Decode(const View& in, std::vector<BoosterItem>& list) {
    // Appends to what the list already holds and does not clear it first.
    for (const View& item : in.List()) Decode(item, list.emplace_back());
  }

  static void Decode(const View& in, SavedBrickMap& bricks) {
    for (const auto& [key, value] : in.Map()) {
      // Without this check, a second entry for id 7 would be decoded over the first, because the
      // index operator returns the brick already there.
      if (bricks.contains(key.Int32())) in.Refuse("has a key twice");
      Decode(value, bricks[key.Int32()]);
    }
  }
};

}  // namespace

std::string EncodeUserPref(const UserPref& userPref) { return Encoder().Write(userPref); }
std::string EncodeGameInProgress(const GameInProgress& game) { return Encoder().Write(game); }
std::string EncodeBoosters(const GameInBoosters& boosters) { return Encoder().Write(boosters); }

UserPref DecodeUserPref(std::string_view bytes) { return Decoder::Read<UserPref>(bytes); }
GameInBoosters DecodeBoosters(std::string_view bytes) { return Decoder::Read<GameInBoosters>(bytes); }

GameInProgress DecodeGameInProgress(std::string_view bytes) {
  auto game = Decoder::Read<GameInProgress>(bytes);
  // Goes first, so that FindFlaw judges the game as the caller will get it.
  DropBricksNotOnBoard(game);
  // Thrown as the same error as unreadable bytes, so LoadGameInProgress sets such a file aside in
  // the same way.
  if (const std::optional<std::string> flaw = FindFlaw(game)) throw nrbf::Error(*flaw);
  return game;
}

}  // namespace zambro
