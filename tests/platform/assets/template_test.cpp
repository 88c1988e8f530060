/*
 * Checks how JSON becomes objects and assets: templates are parsed, instantiated and cloned,
 * errors say where they arose, and unused assets are swept. Two small types registered by the
 * fixture, a component and an asset, carry one field of each kind under test. The parser finds
 * them by their type names, so they must be registered before a test parses anything.
 */
#include <gmock/gmock.h>

#include "platform/assets/asset_reader.h"
#include "platform/assets/object_template.h"
#include "platform/serial/fields.h"
#include "support/engine_test.h"

namespace zambro {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// The values leave a gap, so a name cannot be mistaken for its position in the list.
enum class Mood { Calm = 1, Wild = 4 };
ZAMBRO_ENUM_NAMES(Mood, Calm, Wild)

class Note : public Asset {
  ZAMBRO_TYPE(Note, Asset)

 public:
  void VisitFields(FieldVisitor& field) override { field("mNext", mNext); }

  AssetPtr<Note> mNext;
};

class Sample : public Component {
  ZAMBRO_TYPE(Sample, Component)

 public:
  struct Link {
    void VisitFields(FieldVisitor& field) { field("mTarget", mTarget); }
    Ref<SceneObject> mTarget;
  };

  void VisitFields(FieldVisitor& field) override {
    Base::VisitFields(field);
    field("mCount", mCount);
    field("mMood", mMood);
    field("mTint", mTint);
    field("mOther", mOther);
    field("mLinks", mLinks);
    field("mNote", mNote);
  }
  // Records what the other component held at this moment. A 7 shows that fields and references
  // were filled in across the whole instance before this ran; -1 would mean that it never ran.
  void OnCreate() override { mOtherCountAtCreation = mOther ? mOther->mCount : 0; }

  uint8_t mCount = 0;
  Mood mMood = Mood::Calm;
  Color mTint;
  Ref<Sample> mOther;
  std::vector<Link> mLinks;
  AssetPtr<Note> mNote;
  int mOtherCountAtCreation = -1;
};

class Templates : public test::EngineTest {
 protected:
  Templates() { types::Register<Sample, Note>(); }
};

TEST_F(Templates, EachInstanceGetsTheFieldsWithReferencesIntoItself) {
  const AssetPtr<Note> note = MakeAsset<Note>();
  const AssetResolver resolver = [&](const std::string&) { return note; };
  // The root refers down to Lid by name, and Lid refers back to the root with a slash.
  const auto box = ParseTemplate("ui/Box", R"({
    "position": [1, 2], "layer": "Boxes",
    "components": [{"type": "Sample", "mMood": "Wild", "mTint": "#ff000080", "mOther": "Lid", "mNote": "n"}],
    "children": [{"name": "Lid", "components": [{"type": "Sample", "mCount": 7, "mLinks": [{"mTarget": "/"}]}]}]
  })",
                                 resolver);
  EXPECT_FALSE(box->Root().GetComponent<Sample>()->IsCreated());

  const Ref<SceneObject> first = box->Instantiate();
  // The third instance is cloned from a live object rather than from the template, and must point
  // into itself just the same.
  for (const Ref<SceneObject>& instance : {first, box->Instantiate(), SceneObject::Instantiate(*first)}) {
    const Ref<Sample> sample = instance->GetComponent<Sample>();
    EXPECT_EQ(instance->Name(), "Box");
    EXPECT_EQ(instance->GetTransform().LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(sample->mMood, Mood::Wild);
    EXPECT_EQ(sample->mTint, Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(sample->mNote, note);
    EXPECT_EQ(sample->mOtherCountAtCreation, 7);
    EXPECT_EQ(sample->mOther->Owner().Parent(), instance);
    // Lid sets no layer of its own and takes that of the root.
    EXPECT_EQ(sample->mOther->Owner().Layer(), instance->Layer());
    EXPECT_EQ(sample->mOther->mLinks.at(0).mTarget, instance);
  }
}

TEST_F(Templates, AnErrorNamesTheTemplateAndTheField) {
  // Each component is put on Lid, so the path of two dots leads to the root, which has no Sample.
  // The count is a byte, hence 256 is refused; enum names are matched by case; and Note is a known
  // type but not a component.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"type": "Sample", "mCount": 256})", "object 'Box/Lid', Sample: field 'mCount'"},
      {R"({"type": "Sample", "mCount": 1.5})", "field 'mCount'"},
      {R"({"type": "Sample", "mMood": "wild"})", "one of Calm, Wild"},
      {R"({"type": "Sample", "mTint": "#12345g"})", "field 'mTint'"},
      {R"({"type": "Sample", "mOther": ".."})", "there is no Sample at '..'"},
      {R"({"type": "Sample", "mLinks": [{"mTarget": "Gone"}]})", "field 'mLinks': field 'mTarget'"},
      {R"({"type": "Sample", "mNote": "lost"})", "there is no asset 'lost'"},
      {R"({"type": "Sample", "mTypo": 1})", "there is no field 'mTypo'"},
      {R"({"type": "Nothing"})", "there is no type 'Nothing'"},
      {R"({"type": "Note"})", "cannot be created"},
      {R"({"type": )", "parse error"},
  };
  for (const auto& [component, text] : cases) {
    const std::string json =
        std::string(R"({"children": [{"name": "Lid", "components": [)") + component + "]}]}";
    EXPECT_THAT([&] { ParseTemplate("ui/Box", json); },
                ThrowsMessage<DataError>(AllOf(HasSubstr("asset 'ui/Box'"), HasSubstr(text))));
  }
}

TEST_F(Templates, TheSweepFreesWhatNothingHoldsAndADestroyedAssetIsNullToAll) {
  AssetPtr<Note> outer =
      AssetCast<Note>(ParseAsset("outer", R"({"type": "Note", "mNext": {"type": "Note"}})"));
  const Ref<Note> inner = outer->mNext.Weak();
  assets::KeepUntilSweep(outer);
  assets::KeepUntilSweep(outer->mNext);
  // Nothing is freed yet, as the first note is held here and holds the second through its field.
  EXPECT_EQ(assets::SweepUnused(), 0);
  outer = nullptr;
  EXPECT_TRUE(inner);
  // Both go in one sweep, although the second note loses its holder only when the first is freed.
  EXPECT_EQ(assets::SweepUnused(), 2);
  EXPECT_FALSE(inner);

  const AssetPtr<Note> held = MakeAsset<Note>();
  // Destroying goes through another pointer, yet the strong pointer still held here turns null as
  // well.
  AssetPtr<Asset>(held)->Destroy();
  EXPECT_FALSE(held);
  EXPECT_THROW(held->Name(), MissingObjectError);
}

}  // namespace
}  // namespace zambro
