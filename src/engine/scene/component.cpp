/*
 * Decides when a component's creation and enable hooks run, and passes its routines and delayed
 * calls on to the scheduler. Object calls CreateIfDue and then RunIfDue after each change of
 * activity, and both compare flags with the present state, so a needless call does nothing.
 */
#include "engine/scene/component.h"

#include "engine/content/schema.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace redoubt {
namespace {

Schema::Handler HandlerNamed(const Component& component, std::string_view name) {
  const Schema* schema = Schema::Of(typeid(component));
  const Schema::Handler handler = schema != nullptr ? schema->FindHandler(name) : nullptr;
  if (handler == nullptr) Log::Error(component.object().Path(), " has no handler ", name);
  return handler;
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RunIfDue();
}

void Component::CreateIfDue() {
  if (created_ || !object_->activeInScene()) return;
  // Set before the hook, so that a hook which toggles its own object does not cause a second
  // creation.
  created_ = true;
  OnCreate();
}

void Component::RunIfDue() {
  const bool due = created_ && enabled_ && object_->activeInScene();
  if (due == running_) return;
  // Updated before the hooks, which may call SetEnabled and come back here.
  running_ = due;
  if (due) {
    World::Get().Enlist(*this);
    OnEnable();
  } else {
    World::Get().Discharge(*this);
    OnDisable();
  }
}

RoutineId Component::Start(Routine routine) {
  if (!object_->activeInScene()) return RoutineId::None;
  return Scheduler::Get().Start(*this, std::move(routine));
}

void Component::Stop(RoutineId routine) { Scheduler::Get().Stop(routine); }

void Component::StopRoutines() {
  if (routines_ > 0) Scheduler::Get().StopAllOf(*this);
}

void Component::CallAfter(std::string_view handler, double seconds) {
  // An interval of 0 stands for a single call.
  CallRepeating(handler, seconds, 0);
}

void Component::CallRepeating(std::string_view handler, double first, double interval) {
  if (const auto found = HandlerNamed(*this, handler)) {
    Scheduler::Get().Call(*this, found, first, interval);
  }
}

void Component::CancelCalls(std::string_view handler) {
  Scheduler::Get().CancelCalls(*this, HandlerNamed(*this, handler));
}

}  // namespace redoubt
