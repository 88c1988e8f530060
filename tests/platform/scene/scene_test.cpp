/*
 * Drives scene objects through creation, activation, frames, messages, destruction, look-up and
 * reparenting, and compares the result with an exact order of calls. A Probe turns its callbacks
 * into lines in the global gCalls, and TakeCalls hands those lines over and empties the list, so a
 * check sees what came since the last take. Actions stored in a probe run inside its callbacks,
 * which lets a test create, move or inspect objects in mid-frame. The list outlives a single test,
 * so several tests drop set-up lines with a bare TakeCalls first.
 */
#include <functional>

#include <gmock/gmock.h>

#include "platform/scene/scene_object.h"
#include "support/engine_test.h"

namespace zambro {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::vector<std::string> gCalls;
std::vector<std::string> TakeCalls() { return std::exchange(gCalls, {}); }

// Records each call as "object call", and runs the action set for it.
class Probe : public Component {
  ZAMBRO_TYPE(Probe, Component)

 public:
  std::map<std::string, std::function<void()>> mActions;

 private:
  void Note(const std::string& call) {
    // The line is recorded before the action runs, so whatever the action causes is listed after
    // it, as with "a frame" and then "b create".
    gCalls.push_back(Name() + " " + call);
    // Asking first matters: operator[] alone would add an empty std::function, and calling that
    // throws.
    if (mActions.contains(call)) mActions[call]();
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnMessage(std::string_view name, const std::string& argument) override {
    Note(std::string(name) + argument);
  }
};

// The negative order puts its frame and late calls ahead of a plain Probe's, even when it was
// created later. First-frame calls still follow creation.
class EarlyProbe : public Probe {
  ZAMBRO_TYPE(EarlyProbe, Probe)
  int FrameOrder() const override { return -1; }
};

Ref<Probe> MakeProbe(const std::string& name, Ref<SceneObject> parent = nullptr) {
  return SceneObject::Create(name, parent)->AddComponent<Probe>();
}

using Scene = test::EngineTest;

TEST_F(Scene, ATreeIsCreatedWholeWhenItFirstBecomesActive) {
  const Ref<SceneObject> parent = SceneObject::Create("a");
  parent->SetActive(false);
  parent->AddComponent<Probe>();
  MakeProbe("b", parent);
  RunFrames();
  parent->SendMessage("unheard", "");
  EXPECT_THAT(TakeCalls(), IsEmpty());

  parent->SetActive(true);
  // Delivered at once, ahead of the first frame, and to this object's components alone: b hears
  // nothing.
  parent->SendMessage("hello ", "there");
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("a create", "b create", "a enable", "b enable", "a hello there",
                                       "a first", "b first", "a frame", "b frame", "a late", "b late"));

  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "b disable", "a enable", "b enable"));
}

TEST_F(Scene, AComponentMadeInMidFrameHasItsFirstFrameBeforeAnyOtherCall) {
  const Ref<Probe> maker = MakeProbe("a");
  // b is created and enabled inside a's frame call. It gets its first-frame call before the late
  // calls begin and then joins those, but has no "b frame" in this frame.
  maker->mActions["frame"] = [] { MakeProbe("b"); };
  SceneObject::Create("early")->AddComponent<EarlyProbe>();
  TakeCalls();
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("a first", "early first", "early frame", "a frame", "b create",
                                       "b enable", "b first", "early late", "a late", "b late"));
}

TEST_F(Scene, DestructionIsDeferredAndThenHandlesAreFalseForGood) {
  const Ref<Probe> parent = MakeProbe("a");
  const Ref<Probe> child = MakeProbe("b", parent->Owner());
  const int32_t id = child->Id();
  // a's destroy call comes before b's, yet a must still answer while b is being destroyed.
  child->mActions["destroy"] = [parent] { EXPECT_EQ(parent->Name(), "a"); };
  RunFrames();
  TakeCalls();

  parent->Owner().Destroy();
  // The mark reaches the components of child objects at once, while the calls wait: the tree still
  // gets one whole frame, then is disabled throughout before the first destroy.
  EXPECT_TRUE(child->IsPendingDestroy());
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("a frame", "b frame", "a late", "b late", "a disable", "b disable",
                                       "a destroy", "b destroy"));

  // Made before the old handle is tested, to show that a new object with a greater id does not
  // bring that handle back to life.
  EXPECT_GT(MakeProbe("reuses a slot")->Id(), id);
  EXPECT_FALSE(child);
  EXPECT_EQ(child, nullptr);
  EXPECT_THROW(child->Name(), MissingObjectError);
}

TEST_F(Scene, ADyingTreeCanLoseAndGainChildren) {
  const Ref<Probe> parent = MakeProbe("a");
  const Ref<Probe> saved = MakeProbe("saved", parent->Owner());
  Ref<Probe> late;
  parent->mActions["destroy"] = [&] {
    // Moved to the top level while its parent is being destroyed, saved survives; late joins the
    // dying tree and goes with it in the same RunFrames.
    saved->Owner().SetParent(nullptr);
    late = MakeProbe("late", parent->Owner());
  };
  parent->Owner().Destroy();
  RunFrames();
  EXPECT_TRUE(saved->IsRunning());
  EXPECT_FALSE(late);
}

TEST_F(Scene, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
  // Name() through an empty Ref throws inside the frame call. The logged problem names the
  // component type and the object's path.
  MakeProbe("bad", SceneObject::Create("top"))->mActions["frame"] = [] { Ref<Probe>()->Name(); };
  MakeProbe("good");
  RunFrames();
  EXPECT_THAT(TakeCalls(), ::testing::Contains("good frame"));
  EXPECT_THAT(TakeEngineProblems(), ElementsAre(HasSubstr("Probe on 'top/bad'")));
}

TEST_F(Scene, PathsReachInactiveObjectsButSearchesOfTheSceneDoNot) {
  const Ref<SceneObject> root = SceneObject::Create("root");
  // Two siblings share a name and just the first gets a leaf, so the path "twin/leaf" must go
  // through the one that is later inactive.
  const Ref<SceneObject> hidden = SceneObject::Create("twin", root);
  const Ref<SceneObject> shown = SceneObject::Create("twin", root);
  const Ref<Probe> leaf = MakeProbe("leaf", hidden);
  for (const auto& object : {hidden, shown}) object->SetTag("Brick");
  EXPECT_THAT(scene::FindAllWithTag("Brick"), ElementsAre(hidden, shown));

  hidden->SetActive(false);
  EXPECT_EQ(root->Find("twin/leaf").Get(), &leaf->Owner());
  EXPECT_EQ(leaf->Owner().Find("../.."), root);
  EXPECT_FALSE(root->Find("twin/none"));
  EXPECT_FALSE(scene::Find("root/twin/leaf"));
  EXPECT_EQ(scene::FindWithTag("Brick"), shown);
  EXPECT_FALSE(root->GetComponentInChildren<Probe>());
  EXPECT_EQ(root->GetComponentInChildren<Probe>(Inactive::Include), leaf);
  EXPECT_THROW(root->SetParent(shown), std::invalid_argument);
}

TEST_F(Scene, ALookUpByTypeFindsSubclassesAndNothingElse) {
  const Ref<SceneObject> object = SceneObject::Create("object");
  const Ref<Probe> probe = object->AddComponent<Probe>();
  EXPECT_FALSE(object->GetComponent<EarlyProbe>());
  const Ref<EarlyProbe> early = object->AddComponent<EarlyProbe>();
  EXPECT_EQ(object->GetComponent<Probe>(), probe);
  EXPECT_EQ(object->GetComponent<EarlyProbe>(), early);
  EXPECT_THAT(object->GetComponents<Probe>(), ElementsAre(probe, early));

  probe->Destroy();
  RunFrames();
  TakeCalls();
  EXPECT_EQ(object->GetComponent<Probe>(), early);
  EXPECT_EQ(&object->ComponentTypeAt(1), &EarlyProbe::StaticType());
}

TEST_F(Scene, ReparentingKeepsTheChosenPlacement) {
  const Ref<SceneObject> parent = SceneObject::Create("parent");
  parent->GetTransform().SetLocalPosition({10, 0, 0});
  parent->GetTransform().SetLocalEulerAngles({0, 0, 90});
  // A flat scale has no inverse along z, so the child's scale there is expected to be 0 and not
  // the result of a division by zero.
  parent->GetTransform().SetLocalScale({2, 2, 0});
  const Ref<SceneObject> child = SceneObject::Create("child");
  Transform& transform = child->GetTransform();
  transform.SetLocalPosition({10, 4, 0});
  const auto near = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-4f; };

  // World placement is kept by default. The offset (10, 4) - (10, 0) = (0, 4) turned back by 90
  // degrees is (4, 0), and halved for the scale of 2 it is (2, 0).
  child->SetParent(parent);
  EXPECT_TRUE(near(transform.LocalPosition(), {2, 0, 0}));
  EXPECT_TRUE(near(transform.LocalScale(), {0.5f, 0.5f, 0}));
  EXPECT_TRUE(near(transform.TransformPoint({1, 0, 0}), {11, 4, 0}));
  EXPECT_TRUE(near(transform.InverseTransformPoint({11, 4, 0}), {1, 0, 0}));

  const uint32_t version = transform.Version();
  parent->GetTransform().SetLocalPosition({0, 0, 0});
  EXPECT_NE(transform.Version(), version);
  EXPECT_TRUE(near(transform.Position(), {0, 4, 0}));

  child->SetParent(nullptr, Keep::Local);
  EXPECT_TRUE(near(transform.Position(), {2, 0, 0}));
}

}  // namespace
}  // namespace zambro
