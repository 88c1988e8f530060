/*
 * Checks what becomes of a value on its way between Lua and C++, type by type. Eval turns a script
 * expression into a C++ value; Shown sends a C++ value the other way and reports its Lua type and
 * text. Suits asks IsType whether a value would pass as a type, which is a separate question from
 * what reading it yields, and the two can differ. ErrorReading does the read inside a host
 * function, so that a failure comes back as the script error's text.
 */
#include <cstdint>
#include <stdexcept>

#include <gmock/gmock.h>

#include "platform/assets/object_template.h"
#include "platform/text/format.h"
#include "support/script_test.h"

namespace zambro {
namespace {

// Not marked as flags, unlike Edges, so the unnamed value 3 crosses as "3" here and as "Left,
// Right" there.
enum class Side { Left = 1, Right = 2, Top = 4 };
ZAMBRO_ENUM_NAMES(Side, Left, Right, Top)
enum class Edges { Left = 1, Right = 2 };
ZAMBRO_ENUM_NAMES(Edges, Left, Right)

}  // namespace

// The unnamed namespace is closed around this because a specialisation has to stand in a namespace
// that encloses its template. It must also precede the first conversion of Edges that uses it.
template <>
constexpr bool kIsFlagsEnum<Edges> = true;

namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

class Marker final : public Component {
  ZAMBRO_TYPE(Marker, Component)
};

struct Ticket {};

class ConverterTest : public test::ScriptTest {
 protected:
  // Reads the value of an expression inside a host function.
  template <class T>
  static std::string ErrorReading(const std::string& expression) {
    // The comma drops the value that was read and returns 0, the number of results for Lua. A read
    // that succeeds therefore gives an empty error text.
    SafeCall::Push([](lua_State*) { return Get<T>(1), 0; });
    lua_setglobal(CurrentState(), "Read");
    return ErrorOf("Read(" + expression + ")");
  }

  template <class T>
  static bool Suits(const char* expression) {
    const auto guard = LuaToAddonMgr::MakeGuard();
    // Read as LuaBase, the value keeps its Lua type. It must be the last thing pushed, as IsType
    // looks at the top of the stack.
    Put(Eval<LuaBase>(expression));
    return IsType<T>(-1);
  }

  template <class T>
  static std::string Shown(const T& value) {
    // The global stays set after the call, so a test can read the same value back under the name
    // "value".
    SetGlobal("value", value);
    return Eval("type(value) .. ' ' .. tostring(value)");
  }
};

// Narrow types keep the low bits: 300 - 256 is 44, 200 - 256 is -56 and 40000 - 65536 is -25536.
// The 32-bit types stop at their limits instead, so 5e9 gives UINT32_MAX, yet -1 still wraps for
// uint32_t. NaN and a table read as 0.
TEST_F(ConverterTest, IntegersTruncateSaturateAndKeepTheirLowBits) {
  const std::pair<const char*, int32_t> kInts[] = {{"3.9", 3},         {"-3.9", -3}, {"'42'", 42},
                                                   {"{}", 0},          {"0/0", 0},   {"1e12", INT32_MAX},
                                                   {"-1/0", INT32_MIN}};
  for (const auto& [code, value] : kInts) EXPECT_EQ(Eval<int32_t>(code), value) << code;
  EXPECT_EQ(Eval<uint8_t>("-1"), 255);
  EXPECT_EQ(Eval<uint8_t>("300"), 44);
  EXPECT_EQ(Eval<int8_t>("200"), -56);
  EXPECT_EQ(Eval<int16_t>("40000"), -25536);
  EXPECT_EQ(Eval<uint32_t>("-1"), UINT32_MAX);
  EXPECT_EQ(Eval<uint32_t>("5e9"), UINT32_MAX);
  EXPECT_EQ(Eval<uint32_t>("3e9"), 3'000'000'000U);
  EXPECT_EQ(Shown(UINT32_MAX), "number 4294967295");
}

TEST_F(ConverterTest, WideIntegersCrossAsUnsignedText) {
  EXPECT_EQ(Shown(int64_t{0}), "string 0");
  EXPECT_EQ(Shown(int64_t{-1}), "string 18446744073709551615");
  // "value" is still the text 18446744073709551615 from the line above, and reads back as -1. Text
  // skips spaces, stops at the first other character and takes no minus sign, so '-5' gives 0,
  // while the number -5.7 is truncated to -5.
  const std::pair<const char*, int64_t> kCases[] = {{"value", -1}, {"'12 34'", 1234}, {"'12x3'", 12},
                                                    {"'-5'", 0},   {"-5.7", -5},      {"1e30", INT64_MAX},
                                                    {"nil", 0},    {"true", 0}};
  for (const auto& [code, value] : kCases) EXPECT_EQ(Eval<int64_t>(code), value) << code;
}

TEST_F(ConverterTest, TextsKeepEveryByteAndChecksDifferByKind) {
  // The length 3 is needed: without it the expected string would end at the zero byte.
  EXPECT_EQ(Eval("'a\\0b'"), std::string("a\0b", 3));
  EXPECT_EQ(Eval<std::optional<std::string>>("12"), "12");
  EXPECT_EQ(Eval<std::optional<std::string>>("{}"), std::nullopt);
  EXPECT_EQ(Shown(std::optional<std::string>()), "nil nil");
  EXPECT_EQ(Shown(std::string_view()), "string ");
  EXPECT_TRUE(Eval<bool>("0"));

  // A number passes as std::string but not as LuaStringBuffer, and for int64_t even 'abc' passes,
  // so a match does not promise a meaningful number. io.stdout is a userdata that the host did not
  // make, and must not be taken for one of its handles.
  EXPECT_TRUE(Suits<std::string>("1"));
  EXPECT_FALSE(Suits<LuaStringBuffer>("1"));
  EXPECT_FALSE(Suits<bool>("1"));
  EXPECT_TRUE(Suits<float>("'1.5'"));
  EXPECT_FALSE(Suits<float>("'abc'"));
  EXPECT_TRUE(Suits<int64_t>("'abc'"));
  EXPECT_FALSE(Suits<Marker>("nil"));
  EXPECT_FALSE(Suits<Marker>("{}"));
  EXPECT_FALSE(Suits<Marker>("io.stdout"));
}

// Fields left out of the table get defaults: 0 for a coordinate or a colour channel, 1 for alpha.
// A value that is no table raises an error.
TEST_F(ConverterTest, VectorsAndColoursAreTables) {
  SetGlobal("v", Vec3{1.f, 2.f, 3.f});
  EXPECT_EQ(Eval<Vec3>("{x = v.z, y = v.y}"), Vec3(3.f, 2.f, 0.f));
  EXPECT_EQ(Eval<Color>("{r = 0.5, b = 1}"), (Color{0.5f, 0.f, 1.f, 1.f}));
  EXPECT_THAT(ErrorReading<Vec3>("1"), StartsWith("[SafeCall] : exception \n"));
}

TEST_F(ConverterTest, EnumsCrossByName) {
  EXPECT_EQ(Shown(Side::Right), "string Right");
  EXPECT_EQ(Shown(Variant(Side{3})), "string 3");
  EXPECT_EQ(Shown(Edges{3}), "string Left, Right");
  // 5 is 1 + 4, and Edges has no name for 4, so the whole value is shown as a number rather than
  // as "Left" with a remainder.
  EXPECT_EQ(Shown(Edges{5}), "string 5");
  // Reading is more generous than writing: numbers are truncated, spaces are skipped, and names
  // joined by commas are combined (1 | 4 = 5) even though Side is not a flags type.
  for (const char* code : {"5.7", "' +5 '", "'Left , Top'"}) EXPECT_EQ(Eval<Side>(code), Side{5}) << code;
  for (const char* code : {"'left'", "''", "nil", "{}"}) {
    EXPECT_FALSE(Suits<Side>(code)) << code;
    EXPECT_THAT(ErrorReading<Side>(code), StartsWith("[SafeCall] : exception \n")) << code;
  }
  // A bad result from a script function is logged, not raised, and the caller gets the zero value,
  // which is none of the enumerators.
  EXPECT_EQ(RCall<Side>(Eval<LuaFunction>("function() return 'Up' end")), Side{});
  EXPECT_THAT(mLog.TakeErrors(), ElementsAre(StartsWith("ConverterE : ")));
}

TEST_F(ConverterTest, BadFunctionsAndTypesAreRaisedOrLogged) {
  // An explicit nil is accepted as no function, but the empty expression calls Read() with no
  // argument at all, and that is an error.
  EXPECT_EQ(ErrorReading<LuaFunction>("nil"), "");
  EXPECT_EQ(ErrorReading<LuaFunction>(""), "Converter : bad function");
  EXPECT_EQ(ErrorReading<LuaFunction>("5"), "Converter : bad function");
  EXPECT_EQ(ErrorReading<const TypeInfo*>("'Nope'"), "bad type name : Nope");
  EXPECT_EQ(ErrorReading<const TypeInfo*>("io.stdout"), "null type");
  EXPECT_EQ(ErrorReading<const TypeInfo*>("Engine.GameObject('a')"), "need Type, got SceneObject");
  EXPECT_EQ(Eval<const TypeInfo*>("5"), nullptr);
  for (const char* code : {"'Transform'", "'Engine.Transform'", "Engine.Transform.GetClassType()"}) {
    EXPECT_EQ(Eval<const TypeInfo*>(code), &Transform::StaticType()) << code;
  }

  // The name that raised an error as an argument is logged here, because it arrives as a
  // function's result: tostring hands "Nope" back unchanged.
  EXPECT_EQ(RCall<const TypeInfo*>(Eval<LuaFunction>("tostring"), "Nope"), nullptr);
  EXPECT_THAT(mLog.TakeErrors(), ElementsAre("bad type name : Nope"));
}

TEST_F(ConverterTest, ComponentsAreReadLenientlyAndCheckedStrictly) {
  const Ref<SceneObject> object = SceneObject::Create("a");
  object->AddComponent<Marker>();
  // With two markers on the object, the test can tell a handle's own component from the first one
  // that a lookup on the object finds.
  const Ref<Marker> second = object->AddComponent<Marker>();
  const AssetPtr<ObjectTemplate> asset = MakeAsset<ObjectTemplate>(SceneObject::CreateDormant("t"));
  SetGlobal("object", object);
  SetGlobal("second", second);
  SetGlobal("asset", asset);

  EXPECT_EQ(Eval<Marker>("second"), second);
  // Reading goes from the object, or from another component, to the wanted one; Suits below
  // accepts none of these detours. A template is the exception: it both reads and passes as a
  // SceneObject, its root.
  EXPECT_EQ(Eval<Marker>("object"), object->GetComponent<Marker>());
  EXPECT_EQ(Eval<Marker>("object.transform"), object->GetComponent<Marker>());
  EXPECT_EQ(Eval<SceneObject>("second"), object);
  EXPECT_FALSE(Eval<Marker>("asset"));
  EXPECT_TRUE(Suits<Component>("second"));
  EXPECT_FALSE(Suits<Marker>("object"));
  EXPECT_FALSE(Suits<SceneObject>("second"));

  EXPECT_EQ(Eval<AssetPtr<ObjectTemplate>>("asset"), asset);
  EXPECT_EQ(Eval<SceneObject>("asset"), Ref(&asset->Root()));
  EXPECT_TRUE(Suits<SceneObject>("asset"));
  EXPECT_THAT(ErrorReading<AssetPtr<Asset>>("object"), StartsWith("[SafeCall] : exception \n"));
}

TEST_F(ConverterTest, EngineHandlesAreWeakAndNewEachTime) {
  AssetPtr<ObjectTemplate> asset = MakeAsset<ObjectTemplate>(SceneObject::CreateDormant("t"));
  const int32_t handles = LuaToAddonMgr::mTranslator->Count();
  SetGlobal("a", asset);
  SetGlobal("b", asset);
  // Each push makes a new userdata, so == fails and Equals has to compare what the handles refer
  // to.
  Run("assert(a ~= b and a:Equals(b))");
  EXPECT_EQ(LuaToAddonMgr::Weak::weakPush, 2);
  EXPECT_EQ(LuaToAddonMgr::mTranslator->Count(), handles + 2);

  const Ref<ObjectTemplate> weak = asset.Weak();
  // This drops the last strong reference while the script still holds a and b. Reading a finds it
  // dead and frees its entry, hence one handle less; the entry of b goes with the garbage
  // collection.
  asset = nullptr;
  EXPECT_EQ(Shown(weak), "nil nil");
  EXPECT_TRUE(Eval<Variant>("a").IsNull());
  EXPECT_EQ(LuaToAddonMgr::mTranslator->Count(), handles + 1);
  Run("a, b = nil collectgarbage()");
  EXPECT_EQ(LuaToAddonMgr::mTranslator->Count(), handles);
}

TEST_F(ConverterTest, PlainHandlesShareTheirObjectAndKeepTheirIdentity) {
  const auto ticket = std::make_shared<Ticket>();
  SetGlobal("a", ticket);
  SetGlobal("b", Variant(ticket));
  // Unlike engine handles, the second push gives the same userdata, even from inside a Variant, so
  // == holds.
  Run("assert(a == b and tostring(a) == 'Ticket')");
  EXPECT_EQ(Eval<std::shared_ptr<Ticket>>("a"), ticket);
  EXPECT_FALSE(Eval<SceneObject>("a"));
  EXPECT_THAT(ErrorReading<std::shared_ptr<HostArray>>("a"), StartsWith("[SafeCall] : exception \n"));

  // The first call gives up the script's share of the ticket and the second must do nothing,
  // leaving the count at 1. The push after it has to make a working handle instead of finding the
  // finished one again.
  Run("a:__gc() a:__gc()");
  EXPECT_EQ(ticket.use_count(), 1);
  SetGlobal("b", ticket);
  EXPECT_EQ(Eval<std::shared_ptr<Ticket>>("b"), ticket);
}

TEST_F(ConverterTest, HostArraysCountFromZero) {
  SetGlobal("bytes", std::make_shared<HostArray>("\x01\xFF\x03"));
  // 1.7 is truncated to index 1, and 255 shows that bytes are unsigned. Keys that are not numbers,
  // the text '0' included, give nil instead of an error.
  Run("assert(bytes[0] == 1 and bytes[1.7] == 255 and bytes.Length == 3)");
  Run("assert(bytes.Count == nil and bytes['0'] == nil and bytes[true] == nil)");
  // The message gives the index and then the length.
  EXPECT_EQ(ErrorOf("return bytes[3]"), "array index out of bounds: 3 3");
  EXPECT_EQ(ErrorOf("return bytes[-1]"), "array index out of bounds: -1 3");
  EXPECT_EQ(ErrorOf("getmetatable(bytes).__index({}, 0)"), "Trying to index an invalid Array reference");
  EXPECT_EQ(Eval<int>("coroutine.wrap(function() return bytes[2] end)()"), 3);
}

// The kind of the Lua value picks the kind of the Variant, so 3 and '3' stay different, and a
// table becomes null. In formatted text null is empty and true is written "True".
TEST_F(ConverterTest, VariantsReadByTheSlotsType) {
  EXPECT_EQ(Eval<Variant>("3"), Variant(3));
  EXPECT_EQ(Eval<Variant>("'3'"), Variant("3"));
  EXPECT_EQ(Eval<Variant>("false"), Variant(false));
  EXPECT_TRUE(Eval<Variant>("{}").IsNull());
  EXPECT_TRUE(Eval<Variant>("print").GetIf<LuaFunction>());
  EXPECT_EQ(Format("{0:F2} {1} [{2}] {3}", Eval<Variant>("1.5").ToFormatArg(), Eval<Variant>("true"),
                   Eval<Variant>("nil"), Eval<Variant>("Engine.GameObject('a')")),
            "1.50 True [] a (SceneObject)");
}

}  // namespace
}  // namespace zambro
