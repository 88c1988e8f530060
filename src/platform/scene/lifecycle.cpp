/*
 * Moves components through their stages and makes the calls on them. A change of activity goes
 * through UpdateActive(), which gathers the affected components, creates the new ones, and then
 * lets UpdateRunning() settle which of them run. Those that run stand in one list, which the
 * per-frame passes walk once the first-frame calls are made and the list is tidied. Destruction is
 * queued, and DestroyPending() ends components before it frees them. Callbacks may lead back into
 * these functions, so a component's state is set before the call that announces it.
 */
#include "platform/scene/lifecycle.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"

namespace zambro {
namespace {

// Callbacks append to these lists while they are walked, so they are walked by index.
struct Lists {
  std::vector<Component*> mRunning;  // Null where one has stopped since the last tidying.
  bool mIsRunningUntidy = false;
  std::vector<Ref<Component>> mAwaitingFirstFrame;
  std::vector<Ref<Component>> mChanged;  // A stack: nested activations use the part above their caller's.
  std::vector<Ref<Object>> mPendingDestruction;
};

// Never destroyed, like the scene itself.
Lists& GetLists() {
  static auto* lists = new Lists;
  return *lists;
}

}  // namespace

const SceneObject& Lifecycle::World() { return SceneObject::World(); }

template <class... Args>
void Lifecycle::Call(Component& component, void (Component::*callback)(Args...), Args... args) {
  try {
    (component.*callback)(args...);
  } catch (const std::exception& error) {
    engine_log::Exception(error,
                          std::string(component.Type().name) + " on '" + component.Owner().Path() + "'");
  }
}

void Lifecycle::PropagateActive(SceneObject& object) {
  const bool active = object.mIsActiveSelf && !object.mIsBeingDestroyed && object.mParent != nullptr &&
                      object.mParent->mIsActiveInHierarchy;
  // Descendants depend on this object only through its effective state, so the walk stops where
  // that stays the same. Switching on an object under an inactive parent, for example, ends here
  // and gathers nothing.
  if (std::exchange(object.mIsActiveInHierarchy, active) == active) return;
  for (const auto& held : object.mComponents) GetLists().mChanged.emplace_back(*held.component);
  for (const auto& child : object.mChildren) PropagateActive(*child);
}

void Lifecycle::UpdateActive(SceneObject& object) {
  std::vector<Ref<Component>>& changed = GetLists().mChanged;
  // Callbacks below may activate other objects and so enter this function again. If this call has
  // entries 0 to 2, the nested one starts at 3 and cuts the list back to 3 when it is done, so
  // this range stays intact.
  const size_t first = changed.size();
  PropagateActive(object);
  const size_t end = changed.size();

  for (size_t i = first; i < end; ++i) {
    if (!changed[i]) continue;
    // In this first loop, so routines have stopped before the second loop makes any OnDisable
    // call.
    if (!changed[i]->Owner().IsActiveInHierarchy()) changed[i]->StopAllRoutines();
    CreateIfActive(*changed[i]);
  }
  for (size_t i = first; i < end; ++i) {
    if (changed[i]) UpdateRunning(*changed[i]);
  }
  changed.resize(first);
}

void Lifecycle::CreateIfActive(Component& component) {
  if (component.mStage != Component::Stage::New || !component.Owner().IsActiveInHierarchy()) return;
  // Keeps a nested call from creating it twice, and keeps UpdateRunning() from enabling it while
  // its OnCreate is still at work.
  component.mStage = Component::Stage::Creating;
  Call(component, &Component::OnCreate);
  component.mStage = Component::Stage::Created;
}

// Works out from the present state whether the component should run, and acts only on a
// difference, so it can be called after any change. The transform is created like the others but
// never runs, which keeps one entry per object out of the per-frame list.
void Lifecycle::UpdateRunning(Component& component) {
  using enum Component::Stage;
  const bool running = component.mEnabled && component.Owner().IsActiveInHierarchy() &&
                       (component.mStage == Created || component.mStage == Started) &&
                       &component != &component.GetTransform();
  if (std::exchange(component.mIsRunning, running) == running) return;

  Lists& lists = GetLists();
  lists.mIsRunningUntidy = true;
  if (running) {
    component.mRunningIndex = lists.mRunning.size();
    lists.mRunning.push_back(&component);
    // A component that has had its first frame is in stage Started and is not queued again when it
    // is re-enabled.
    if (component.mStage == Created) lists.mAwaitingFirstFrame.emplace_back(component);
    Call(component, &Component::OnEnable);
  } else {
    // Blanked, not erased: a pass may be walking the list, and the other components' indexes must
    // stay right until TidyRunning() renews them.
    lists.mRunning[component.mRunningIndex] = nullptr;
    Call(component, &Component::OnDisable);
  }
}

void Lifecycle::Deliver(Component& component, std::string_view name, const std::string& argument) {
  // Only the object's state counts here; a disabled component still gets messages.
  if (!component.Owner().IsActiveInHierarchy()) return;
  // The argument types are spelled out because deduction would give std::string for the last one,
  // in conflict with the reference in the callback's signature.
  Call<std::string_view, const std::string&>(component, &Component::OnMessage, name, argument);
}

void Lifecycle::RunFirstFrames() {
  std::vector<Ref<Component>>& awaiting = GetLists().mAwaitingFirstFrame;
  size_t next = 0;
  while (next < awaiting.size()) {
    Component* component = awaiting[next++].Get();
    // One that was stopped before its turn is dropped, but it is still in stage Created, so
    // UpdateRunning() queues it again when it next runs. The stage also stops a second call if it
    // was queued twice.
    if (component == nullptr || !component->mIsRunning || component->mStage != Component::Stage::Created)
      continue;
    component->mStage = Component::Stage::Started;
    Call(*component, &Component::OnFirstFrame);
  }
  awaiting.clear();
}

void Lifecycle::TidyRunning() {
  if (!std::exchange(GetLists().mIsRunningUntidy, false)) return;
  std::vector<Component*>& running = GetLists().mRunning;
  // Entries with the orders 0, null, 5, 0 become 0, 0, 5; the stable sort leaves the two zeros in
  // the order in which they were enabled.
  std::erase(running, nullptr);
  const auto order = [](const Component* component) { return component->FrameOrder(); };
  if (!std::ranges::is_sorted(running, {}, order)) std::ranges::stable_sort(running, {}, order);
  // UpdateRunning() blanks the entry at this index, so an outdated one would stop a different
  // component.
  for (size_t i = 0; i < running.size(); ++i) running[i]->mRunningIndex = i;
}

// Components enabled during the pass wait for the next one, and so get their first-frame call first.
void Lifecycle::CallRunning(void (Component::*callback)()) {
  RunFirstFrames();
  // After the first-frame calls, since these may start or stop components, and before the walk,
  // which erasing or sorting would upset.
  TidyRunning();
  const std::vector<Component*>& running = GetLists().mRunning;
  for (size_t i = 0, count = running.size(); i < count; ++i) {
    // Null when a callback earlier in this pass stopped the component.
    if (running[i] != nullptr) Call(*running[i], callback);
  }
}

void Lifecycle::RunFixedStep() { CallRunning(&Component::OnFixedStep); }
void Lifecycle::RunFrame() { CallRunning(&Component::OnFrame); }
void Lifecycle::RunAnimation() { CallRunning(&Component::OnAnimate); }
void Lifecycle::RunLateFrame() { CallRunning(&Component::OnLateFrame); }

template <class... Args>
void Lifecycle::Announce(void (Component::*callback)(Args...), Args... args) {
  // Walks a list of handles made beforehand, so callbacks may change the tree. Disabled components
  // are told too, but not those below an object that is switched off.
  for (const Ref<Component>& component : World().GetComponentsInChildren<Component>()) {
    if (component && component->IsCreated()) Call(*component, callback, args...);
  }
}

void Lifecycle::AnnounceFocus(bool hasFocus) { Announce(&Component::OnFocus, hasFocus); }
void Lifecycle::AnnouncePause(bool isPaused) { Announce(&Component::OnPause, isPaused); }
void Lifecycle::AnnounceQuit() { Announce(&Component::OnQuit); }

void Lifecycle::QueueDestruction(Object& objectOrComponent) {
  GetLists().mPendingDestruction.emplace_back(objectOrComponent);
}

void Lifecycle::End(Component& component) {
  // Read before the stage changes, because IsCreated() is true of every stage but New.
  const bool wasCreated = component.IsCreated();
  component.mStage = Component::Stage::Ended;
  component.StopAllRoutines();
  // Stage Ended never counts as running, so a running component gets OnDisable here, ahead of
  // OnDestroy.
  UpdateRunning(component);
  if (wasCreated) Call(component, &Component::OnDestroy);
}

// False when nothing was left to end. Callbacks may add to the tree, or take away what is not yet reached.
bool Lifecycle::EndTree(SceneObject& object) {
  object.mIsBeingDestroyed = true;
  bool endedAny = false;
  object.ForEachComponent<Component>([&endedAny](Component& component) {
    if (component.mStage == Component::Stage::Ended) return;
    End(component);
    endedAny = true;
  });
  // The |= always makes the call; a short-circuiting || would skip the remaining children once
  // something had ended.
  for (size_t i = 0; i < object.ChildCount(); ++i) endedAny |= EndTree(object.Child(i));
  return endedAny;
}

void Lifecycle::DestroyNow(SceneObject& object) {
  object.mIsBeingDestroyed = true;
  // The mark above makes the whole tree inactive, so all its running components get OnDisable
  // before the first OnDestroy.
  UpdateActive(object);
  // A callback can add components or children where the pass has already been, so passes repeat
  // until one finds nothing to end.
  while (EndTree(object)) {
  }
  object.Detach().reset();
}

void Lifecycle::DestroyNow(Component& component) {
  End(component);
  auto& components = component.Owner().mComponents;
  const auto place =
      std::ranges::find(components, &component, [](const auto& held) { return held.component.get(); });
  // Holds the component until its entry is out of the list, so its destructor runs when the owner
  // no longer lists it.
  const std::unique_ptr<Component> owned = std::move(place->component);
  components.erase(place);
}

void Lifecycle::DestroyPending() {
  std::vector<Ref<Object>>& pending = GetLists().mPendingDestruction;
  size_t next = 0;
  while (next < pending.size()) {
    // A copy, because callbacks may queue more and so move the list's storage. What they add is
    // destroyed in this same call.
    const Ref<Object> doomed = pending[next++];
    if (const Ref<SceneObject> object = Cast<SceneObject>(doomed)) {
      DestroyNow(*object);
    } else if (const Ref<Component> component = Cast<Component>(doomed)) {
      DestroyNow(*component);
    }
  }
  pending.clear();
}

// Newest first, since later objects use the managers made before them.
void Lifecycle::DestroyEverything() {
  DestroyPending();
  while (World().ChildCount() > 0) {
    // Destroy() only queues, so the child count falls only with the DestroyPending() that follows.
    // The count is read afresh each time, as callbacks may create new top-level objects.
    World().Child(World().ChildCount() - 1).Destroy();
    DestroyPending();
  }
}

}  // namespace zambro
