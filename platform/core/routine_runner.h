#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace engine {

class Behaviour;

// Owns every started routine and resumes them once per frame. A routine ends when it returns, when it
// is stopped, or when its behaviour's object is deactivated or destroyed. Stopping one routine or all of
// an owner's costs what that owner has.
class RoutineRunner {
 public:
  ~RoutineRunner();

  RoutineHandle start(Behaviour& owner, Routine routine);
  // Starts a child routine whose end sets *done; used when one routine awaits another.
  void start_child(Behaviour& owner, Routine::Handle child, std::shared_ptr<bool> done);
  void stop(RoutineHandle handle);
  void stop_all(const Behaviour& owner);
  void resume_ready();
  [[nodiscard]] std::size_t running_count() const;
  [[nodiscard]] bool running(RoutineHandle handle) const;
  [[nodiscard]] std::uint64_t started_count() const { return next_id_ - 1; }
  [[nodiscard]] RoutineHandle last_started() const { return {next_id_ - 1}; }

  // The behaviour whose routine is resuming right now (children inherit it).
  [[nodiscard]] Behaviour* current_owner() const { return current_owner_; }

 private:
  struct Entry {
    std::uint64_t id;
    Routine::Handle handle;
    Ref<Behaviour> owner;
    const Behaviour* owner_address;
    std::shared_ptr<bool> done;
    bool running = false;
    bool stop_requested = false;
    bool finished = false;
  };

  Entry& add(Entry entry);
  [[nodiscard]] static bool wait_over(const Routine::Wait& wait);
  void resume(Entry& entry);
  void finish(Entry& entry);
  void compact();

  std::vector<std::unique_ptr<Entry>> entries_;  // in the order started; finished ones go at compaction
  std::unordered_map<std::uint64_t, Entry*> by_id_;
  std::unordered_map<const Behaviour*, std::vector<Entry*>> by_owner_;
  std::size_t running_ = 0;
  std::size_t finished_since_compaction_ = 0;
  std::uint64_t next_id_ = 1;
  Behaviour* current_owner_ = nullptr;
  int resume_depth_ = 0;
};

}  // namespace engine
