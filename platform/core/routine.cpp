#include "platform/core/routine.h"

#include "platform/core/engine.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

Routine::ChildAwaiter Routine::operator co_await() && {
  return ChildAwaiter{release(), std::make_shared<bool>(false)};
}

bool Routine::ChildAwaiter::await_ready() { return !child; }

void Routine::ChildAwaiter::await_suspend(Handle parent) {
  RoutineRunner& runner = Engine::current().routines();
  Behaviour* owner = runner.current_owner();
  if (!owner) throw EngineError("A routine can only await another routine while it runs");
  auto done = child_done;
  parent.promise().ready = [done] { return *done; };
  runner.start_child(*owner, std::exchange(child, {}), done);
}

namespace {

WaitPredicate after_frame(std::function<bool()> condition) {
  const FrameClock& clock = Engine::current().clock();
  const long frame = clock.frame_count();
  return {[&clock, frame, condition = std::move(condition)] { return clock.frame_count() > frame && condition(); }};
}

}  // namespace

WaitPredicate wait_seconds(double scaled_seconds) {
  const FrameClock& clock = Engine::current().clock();
  const double due = clock.time() + scaled_seconds;
  return after_frame([&clock, due] { return clock.time() + FrameClock::kEpsilon >= due; });
}

WaitPredicate wait_real_seconds(double seconds) {
  const FrameClock& clock = Engine::current().clock();
  const double due = clock.realtime_since_startup() + seconds;
  return after_frame([&clock, due] { return clock.realtime_since_startup() + FrameClock::kEpsilon >= due; });
}

namespace detail {

WaitPredicate wait_until(std::function<bool()> condition) { return after_frame(std::move(condition)); }

WaitPredicate wait_while(std::function<bool()> condition) {
  return after_frame([condition = std::move(condition)] { return !condition(); });
}

}  // namespace detail

WaitPredicate next_frame() {
  return after_frame([] { return true; });
}

WaitPredicate wait_for(const std::shared_ptr<AsyncOperation>& operation) {
  return after_frame([operation] { return !operation || operation->is_done(); });
}

}  // namespace engine
