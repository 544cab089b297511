/*
 * Runs coroutines on behalf of behaviours: a new routine is resumed at once up to its first
 * suspension, and resume_ready() later resumes those whose wait is over. finish() marks an entry
 * as ended and destroys its frame unless that frame is running. Entries leave the containers in
 * compact(), at the end of a pass, so Entry pointers stay valid while routines stop or start one
 * another.
 */
#include "platform/core/routine_runner.h"

#include <algorithm>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/guarded_call.h"

namespace engine {

RoutineRunner::~RoutineRunner() {
  for (auto& e : entries_)
    if (e->handle) e->handle.destroy();
}

RoutineRunner::Entry& RoutineRunner::add(Entry entry) {
  entries_.push_back(std::make_unique<Entry>(std::move(entry)));
  Entry& added = *entries_.back();
  by_id_.emplace(added.id, &added);
  by_owner_[added.owner_address].push_back(&added);
  ++running_;
  return added;
}

// The body runs before this returns, so the handle may name a routine that has already ended;
// running() is then false. An empty routine uses up no id.
RoutineHandle RoutineRunner::start(Behaviour& owner, Routine routine) {
  Routine::Handle handle = routine.release();
  if (!handle) return {};
  Entry& entry = add(Entry{next_id_++, handle, Ref<Behaviour>(owner), &owner, nullptr});
  const std::uint64_t id = entry.id;
  resume(entry);  // runs at once up to its first wait, as the engine does
  return {id};
}

void RoutineRunner::start_child(Behaviour& owner, Routine::Handle child, std::shared_ptr<bool> done) {
  resume(add(Entry{next_id_++, child, Ref<Behaviour>(owner), &owner, std::move(done)}));
}

void RoutineRunner::resume(Entry& entry) {
  if (entry.finished) return;
  Behaviour* previous_owner = current_owner_;
  current_owner_ = entry.owner.get_if_alive();
  entry.running = true;
  Routine::Wait& wait = entry.handle.promise().wait;
  // Set before the body runs: a suspension that leaves the wait untouched is then due at the next
  // pass.
  wait.until = Routine::Wait::Until::NextPass;
  if (wait.condition) wait.condition = nullptr;
  ++resume_depth_;
  entry.handle.resume();
  --resume_depth_;
  entry.running = false;
  current_owner_ = previous_owner;
  // Copied out first, because finish() may destroy the frame that holds the promise.
  std::exception_ptr error = entry.handle.promise().error;
  if (entry.handle.done() || entry.stop_requested || error) finish(entry);
  if (error) report_callback_failure(Engine::current(), {entry.owner.get_if_alive(), nullptr, "routine"}, error);
}

void RoutineRunner::finish(Entry& entry) {
  if (entry.finished) return;
  entry.finished = true;
  --running_;
  ++finished_since_compaction_;
  // Set for a stopped or failed routine too, so whoever watches the flag is not left waiting.
  if (entry.done) *entry.done = true;
  // A frame cannot be destroyed while it is executing; it keeps its handle, and compact() destroys
  // it later.
  if (!entry.running) {
    entry.handle.destroy();
    entry.handle = {};
  } else {
    entry.stop_requested = true;  // destroyed once it gets back to us
  }
}

void RoutineRunner::stop(RoutineHandle handle) {
  if (auto it = by_id_.find(handle.id); it != by_id_.end()) finish(*it->second);
}

void RoutineRunner::stop_all(const Behaviour& owner) {
  auto it = by_owner_.find(&owner);
  if (it == by_owner_.end()) return;
  const std::vector<Entry*> owned = it->second;  // a copy: finishing may start routines of this owner
  for (Entry* e : owned) finish(*e);
}

bool RoutineRunner::running(RoutineHandle handle) const {
  auto it = by_id_.find(handle.id);
  return it != by_id_.end() && !it->second->finished;
}

std::size_t RoutineRunner::running_count() const { return running_; }

void RoutineRunner::resume_ready() {
  const std::size_t count = entries_.size();  // routines started during this pass wait for the next
  for (std::size_t i = 0; i < count; ++i) {
    // Starting a routine can reallocate entries_, but each Entry has its own allocation, so this
    // reference holds.
    Entry& e = *entries_[i];
    if (e.finished) continue;
    if (!e.owner) {
      finish(e);
      continue;
    }
    const Routine::Wait& wait = e.handle.promise().wait;
    bool due = wait.until == Routine::Wait::Until::NextPass;
    // A wait condition that throws fails its routine, as the routine's own code would.
    const CallSite site{e.owner.unchecked(), nullptr, "routine wait"};  // alive, as tested above
    if (!due && !guarded_call(Engine::current(), site, [&] { due = wait_over(wait); })) finish(e);
    if (due) resume(e);
  }
  compact();
}

bool RoutineRunner::wait_over(const Routine::Wait& wait) {
  using Until = Routine::Wait::Until;
  // Comes before the frame test, so a parent may go on even in the frame in which its wait began.
  if (wait.until == Until::ChildDone) return wait.condition();
  const FrameClock& clock = Engine::current().clock();
  // A wait noted in frame 10 is not over before frame 11, even if its due time has passed.
  if (clock.frame_count() <= wait.frame) return false;
  switch (wait.until) {
    case Until::ScaledTime: return clock.time() + FrameClock::kEpsilon >= wait.due;
    case Until::RealTime: return clock.realtime_since_startup() + FrameClock::kEpsilon >= wait.due;
    case Until::Condition: return wait.condition();
    case Until::NextPass:
    case Until::NextFrame:
    case Until::ChildDone: break;
  }
  return true;
}

void RoutineRunner::compact() {
  // While a resume is in progress, an entry may still be in use further up the stack.
  if (resume_depth_ > 0 || finished_since_compaction_ == 0) return;
  finished_since_compaction_ = 0;
  std::erase_if(entries_, [this](const auto& e) {
    if (!e->finished) return false;
    if (e->handle) e->handle.destroy();
    by_id_.erase(e->id);
    // The stored address serves only as a key here, since the owner itself may be gone.
    auto owned = by_owner_.find(e->owner_address);
    std::erase(owned->second, e.get());
    if (owned->second.empty()) by_owner_.erase(owned);
    return true;
  });
}

}  // namespace engine
