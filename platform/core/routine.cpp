/*
 * Owns coroutine frames and builds the waits that suspend them. Each wait is a plain record stored
 * in the promise of the suspended routine, with time limits worked out when the wait is made.
 * Awaiting another routine hands its frame to the runner and leaves the parent waiting on a shared
 * flag.
 */
#include "platform/core/routine.h"

#include "platform/core/engine.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    // The frame held so far is destroyed first, or overwriting the handle would leak it.
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

Routine::ChildAwaiter Routine::operator co_await() && {
  // Releasing the handle keeps this Routine's destructor from destroying the frame the awaiter now
  // carries.
  return ChildAwaiter{release(), std::make_shared<bool>(false)};
}

// An empty routine has nothing to run, so the parent continues without suspending.
bool Routine::ChildAwaiter::await_ready() { return !child; }

void Routine::ChildAwaiter::await_suspend(Handle parent) {
  RoutineRunner& runner = Engine::current().routines();
  Behaviour* owner = runner.current_owner();
  if (!owner) throw EngineError("A routine can only await another routine while it runs");
  auto done = child_done;
  // The parent's condition and the runner share this flag, which outlives the awaiter through its
  // copies.
  parent.promise().wait = {Wait::Until::ChildDone, 0, 0, [done] { return *done; }};
  runner.start_child(*owner, std::exchange(child, {}), done);
}

namespace {

WaitPredicate after_frame(Routine::Wait::Until until, double due = 0, std::function<bool()> condition = {}) {
  // Stamps the current frame, which the wait must get past before it can end.
  return {{until, Engine::current().clock().frame_count(), due, std::move(condition)}};
}

}  // namespace

WaitPredicate wait_seconds(double scaled_seconds) {
  // At clock time 12.5, a wait of 2 is due at 14.5.
  return after_frame(Routine::Wait::Until::ScaledTime, Engine::current().clock().time() + scaled_seconds);
}

WaitPredicate wait_real_seconds(double seconds) {
  return after_frame(Routine::Wait::Until::RealTime, Engine::current().clock().realtime_since_startup() + seconds);
}

namespace detail {

WaitPredicate wait_until(std::function<bool()> condition) {
  return after_frame(Routine::Wait::Until::Condition, 0, std::move(condition));
}

WaitPredicate wait_while(std::function<bool()> condition) {
  return after_frame(Routine::Wait::Until::Condition, 0, [condition = std::move(condition)] { return !condition(); });
}

}  // namespace detail

WaitPredicate next_frame() { return after_frame(Routine::Wait::Until::NextFrame); }

WaitPredicate wait_for(const std::shared_ptr<AsyncOperation>& operation) {
  // The captured pointer keeps the operation alive during the wait; a null one counts as done.
  return after_frame(Routine::Wait::Until::Condition, 0, [operation] { return !operation || operation->is_done(); });
}

}  // namespace engine
