/*
 * Runs what waits for game time: routines, delayed calls and delayed destruction. Whatever ends or
 * is cancelled is only marked, because a list may be in the middle of a walk, and is erased when a
 * pass is over. A pass covers the entries that were there when it began, so what a handler or
 * routine adds waits for a later one.
 */
#include "engine/scene/scheduler.h"

#include "engine/contact/contacts.h"
#include "engine/engine.h"
#include "engine/system/clock.h"

namespace redoubt {
namespace {

bool IsDoomed(const Object& object) {
  return object.destroyed() || (object.parent() != nullptr && IsDoomed(*object.parent()));
}

// The slack absorbs rounding: what is due at 1.0 already runs at 0.99995.
bool IsDue(double time) { return Clock::Get().game() >= time - Clock::kRoundingSlack; }

}  // namespace

Scheduler& Scheduler::Get() { return Engine::Local<Scheduler>(); }

// The routine runs up to its first wait before this returns, so it may have ended by then. Ids
// count from 1, which keeps 0 for None.
RoutineId Scheduler::Start(Component& owner, Routine routine) {
  const auto id = static_cast<RoutineId>(++last_id_);
  // Counted before the routine runs, since End takes the count back if it finishes at once.
  ++owner.routines_;
  Resume(*tasks_.emplace_back(std::make_unique<Task>(Task{id, &owner, std::move(routine)})));
  return id;
}

void Scheduler::Stop(RoutineId id) {
  for (const auto& task : tasks_) {
    if (task->id == id) End(*task);
  }
}

void Scheduler::StopAllOf(const Component& owner) {
  for (const auto& task : tasks_) {
    if (task->owner == &owner) End(*task);
  }
}

// The coroutine may be the one that is executing, so it is only marked here, and freed later.
void Scheduler::End(Task& task) {
  // Clearing the owner marks the end, and makes a second call harmless: the count drops only once.
  if (task.owner != nullptr) --std::exchange(task.owner, nullptr)->routines_;
}

// Runs the innermost routine of a task until one of them waits for time, or the outermost ends.
void Scheduler::Resume(Task& task) {
  // The owner is checked on every turn, as the routine may have stopped its own task.
  while (task.owner != nullptr) {
    Routine::Handle outer;
    Routine::Handle current = task.routine.handle_;
    while (current.promise().inner) outer = std::exchange(current, current.promise().inner);

    current.resume();
    if (current.done() && outer) {
      // With the finished inner routine gone, the next turn resumes the one that awaited it,
      // without waiting for another frame.
      std::exchange(outer.promise().inner, {}).destroy();
    } else if (current.done()) {
      End(task);
    } else if (!current.promise().inner) {
      const Wait wait = current.promise().wait;
      task.due = Clock::Get().game() + wait.seconds;
      task.frame = Clock::Get().frame();
      task.endOfFrame = wait.endOfFrame;
      return;
    }
  }
}

// Goes by index because a resumed routine may start others and grow the list. The reference to the
// task survives that, as each task has its own allocation.
void Scheduler::ResumeWaiting(bool end_of_frame) {
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
    Task& task = *tasks_[i];
    if (task.owner == nullptr || task.endOfFrame != end_of_frame) continue;
    // NextFrame is due at once by its time; only the frame number keeps it from running again in
    // the same frame.
    if (!end_of_frame && (task.frame == Clock::Get().frame() || !IsDue(task.due))) continue;
    Resume(task);
    Contacts::Get().DeliverExits();
  }
  std::erase_if(tasks_, [](const auto& task) { return task->owner == nullptr; });
}

void Scheduler::Call(Component& target, Handler handler, double first, double interval) {
  calls_.push_back({&target, handler, Clock::Get().game() + first, interval});
}

void Scheduler::CancelCalls(const Component& target, Handler handler) {
  for (DelayedCall& call : calls_) {
    if (call.target == &target && call.handler == handler) call.target = nullptr;
  }
}

void Scheduler::DestroyAfter(Object& object, double seconds) {
  dooms_.push_back({&object, Clock::Get().game() + seconds});
}

void Scheduler::RunCalls() {
  // By index, and from copies: a handler may add to the lists.
  for (size_t i = 0, count = calls_.size(); i < count; ++i) {
    const DelayedCall call = calls_[i];
    if (!call.target || !IsDue(call.due) || IsDoomed(call.target->object())) continue;
    // Counted from the due time and not from now, so lateness doesn't add up: a call due at 1 with
    // an interval of 0.5 is next due at 1.5, even if it ran at 1.02. Done before the handler,
    // which may cancel the call.
    calls_[i].due += call.interval;
    if (call.interval <= 0) calls_[i].target = nullptr;
    call.handler(*call.target);
    Contacts::Get().DeliverExits();
  }
  for (size_t i = 0, count = dooms_.size(); i < count; ++i) {
    const Doom doom = dooms_[i];
    if (doom.object && IsDue(doom.due)) doom.object->Destroy();
    Contacts::Get().DeliverExits();
  }
  std::erase_if(calls_, [](const DelayedCall& call) { return !call.target; });
  std::erase_if(dooms_, [](const Doom& doom) { return !doom.object; });
}

}  // namespace redoubt
