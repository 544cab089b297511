#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class AsyncOperation;

// A timed step sequence: a coroutine that a behaviour starts and the engine resumes once per frame,
// after the update pass, when what it waits for has come. A Routine does nothing until started, so one
// method may make it and another start it.
class Routine {
 public:
  // What a suspended routine waits for; the runner checks it once per pass. NextFrame, ScaledTime,
  // RealTime and Condition end no earlier than the frame after `frame`; the common waits hold plain
  // values, so that waiting allocates nothing.
  struct Wait {
    enum class Until : std::uint8_t {
      NextPass,   // the next pass of the runner
      NextFrame,
      ScaledTime,  // clock time reaches `due`
      RealTime,    // real time reaches `due`
      Condition,   // `condition` holds
      ChildDone,   // `condition` holds, checked from the next pass on: an awaited routine has ended
    };
    Until until = Until::NextPass;
    long frame = 0;
    double due = 0;
    std::function<bool()> condition;
  };
  struct promise_type {
    Wait wait;  // set by the awaited wait
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  [[nodiscard]] bool valid() const { return static_cast<bool>(handle_); }
  [[nodiscard]] Handle release() { return std::exchange(handle_, {}); }

  // co_await on a routine runs it as a child of the awaiting one and resumes when it has finished.
  struct ChildAwaiter {
    Handle child;
    std::shared_ptr<bool> child_done;
    bool await_ready();
    void await_suspend(Handle parent);
    void await_resume() const {}
  };
  ChildAwaiter operator co_await() &&;

 private:
  Handle handle_;
};

// Names one started routine, so it can be stopped. Empty when the start was refused.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// What a routine may wait for.
// g++ 12 destroys some temporaries of a co_await expression twice. A condition whose captures own
// something (a shared_ptr, a string) must be a named local, not a temporary in the co_await:
//   auto done = [op] { return op->finished(); };
//   co_await wait_until(done);
struct WaitPredicate {
  Routine::Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

WaitPredicate wait_seconds(double scaled_seconds);     // scaled time; resumes no earlier than next frame
WaitPredicate wait_real_seconds(double seconds);       // unscaled time, runs on at time scale 0
WaitPredicate next_frame();
WaitPredicate wait_for(const std::shared_ptr<AsyncOperation>& operation);

namespace detail {
WaitPredicate wait_until(std::function<bool()> condition);
WaitPredicate wait_while(std::function<bool()> condition);
}  // namespace detail

// Conditions are taken by reference so that the co_await expression makes no temporary of its own.
template <class Condition>
WaitPredicate wait_until(Condition&& condition) {
  return detail::wait_until(std::function<bool()>(std::forward<Condition>(condition)));
}
template <class Condition>
WaitPredicate wait_while(Condition&& condition) {
  return detail::wait_while(std::function<bool()>(std::forward<Condition>(condition)));
}

}  // namespace engine
