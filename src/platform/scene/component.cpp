/*
 * Ties a component to its scene object, which answers for its name, transform and siblings, while
 * Lifecycle carries out enabling and destruction.
 */
#include "platform/scene/component.h"

#include <utility>

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene_object.h"
#include "platform/serial/fields.h"

namespace zambro {

Transform& Component::GetTransform() const { return mOwner->GetTransform(); }

const std::string& Component::Name() const { return mOwner->Name(); }

Ref<Component> Component::GetComponent(const TypeInfo& type) const { return mOwner->GetComponent(type); }

void Component::SetEnabled(bool enabled) {
  mEnabled = enabled;
  // Without an owner the flag is only stored.
  if (mOwner != nullptr) Lifecycle::UpdateRunning(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!mOwner->IsActiveInHierarchy() || mStage == Stage::Ended) {
    engine_log::Error(
        fmt::format("{}: no routine can start on the inactive object '{}'", Type().name, Name()));
    return {};
  }
  // Set before the start, because the first step runs at once and may already call
  // StopAllRoutines.
  mHasRoutines = true;
  return routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  // The flag spares a component that started nothing the walk over all runs.
  if (std::exchange(mHasRoutines, false)) routines::StopAllOf(*this);
}

void Component::Destroy() {
  if (this == &GetTransform()) throw std::logic_error("a transform goes only with its scene object");
  // Repeated calls queue the component only once.
  if (!std::exchange(mIsPendingDestroy, true)) Lifecycle::QueueDestruction(*this);
}

bool Component::IsPendingDestroy() const { return mIsPendingDestroy || mOwner->IsPendingDestroy(); }

void Component::VisitFields(FieldVisitor& field) { field("mEnabled", mEnabled); }

}  // namespace zambro
