#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace redoubt {

// What a routine can wait for: `co_await Seconds(1)`, `NextFrame()` or `EndOfFrame()`.
struct Wait {
  double seconds = 0;
  bool endOfFrame = false;
};

// Game time; always until a later frame.
constexpr Wait Seconds(double seconds) { return {seconds, false}; }
constexpr Wait NextFrame() { return {0, false}; }
// After this frame's other routines, before destruction and drawing.
constexpr Wait EndOfFrame() { return {0, true}; }

// Names a started routine, so that it can be stopped.
enum class RoutineId : uint64_t { None };

// A timed routine: a coroutine that does nothing until a component starts it, or another routine
// awaits it. Take its parameters by value, and never make one from a lambda with captures.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    std::suspend_always await_transform(Routine&& routine) {
      inner = std::exchange(routine.handle_, {});
      return {};
    }
    ~promise_type() {
      if (inner) inner.destroy();
    }

    Wait wait;
    std::coroutine_handle<promise_type> inner;  // The routine that this one is awaiting.
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class Scheduler;

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace redoubt
