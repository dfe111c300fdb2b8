#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

// Everything that waits for its time: routines, delayed calls and delayed destruction.
class Scheduler {
 public:
  using Handler = void (*)(Component&);

  static Scheduler& Get();

  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAllOf(const Component& owner);

  // An interval of 0 calls once.
  void Call(Component& target, Handler handler, double first, double interval);
  void CancelCalls(const Component& target, Handler handler);
  void DestroyAfter(Object& object, double seconds);

  void RunCalls();
  void ResumeTimed() { ResumeWaiting(false); }
  void ResumeAtEndOfFrame() { ResumeWaiting(true); }

 private:
  struct Task {
    RoutineId id;
    Component* owner;  // None once the task has ended.
    Routine routine;
    double due = 0;
    uint64_t frame = 0;  // In which it began to wait.
    bool endOfFrame = false;
  };

  struct DelayedCall {
    Ref<Component> target;
    Handler handler;
    double due;
    double interval;
  };

  struct Doom {
    Ref<Object> object;
    double due;
  };

  static void Resume(Task& task);
  static void End(Task& task);
  void ResumeWaiting(bool end_of_frame);

  std::vector<std::unique_ptr<Task>> tasks_;
  std::vector<DelayedCall> calls_;
  std::vector<Doom> dooms_;
  uint64_t last_id_ = 0;
};

}  // namespace redoubt
