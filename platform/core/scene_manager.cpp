/*
 * Keeps scenes by name and build index and queues requests to switch between them. Loading only
 * records a request; take_switch() hands out at most one scene name per call, and notify_changed()
 * then completes the background load behind it and tells the listeners. completing_ carries that
 * load from one to the other. The active name must be set in between, as listeners receive it as
 * the new scene.
 */
#include "platform/core/scene_manager.h"

#include <algorithm>
#include <utility>

#include "platform/core/errors.h"
#include "platform/core/guarded_call.h"

namespace engine {

void SceneManager::register_scene(std::string name, SceneBuilder builder) {
  if (has_scene(name)) throw EngineError("Scene '" + name + "' is registered twice");
  // order_ and entries_ grow together, so one index serves both; the name is copied here before it
  // is moved below.
  order_.push_back(name);
  entries_.push_back({std::move(name), std::move(builder)});
}

bool SceneManager::has_scene(std::string_view name) const { return index_of(name) >= 0; }

int SceneManager::index_of(std::string_view name) const {
  auto it = std::find(order_.begin(), order_.end(), name);
  return it == order_.end() ? -1 : static_cast<int>(it - order_.begin());
}

// With three scenes, 0 to 2 are valid; a negative index throws just as 3 does.
const std::string& SceneManager::name_at(int build_index) const {
  if (build_index < 0 || build_index >= static_cast<int>(order_.size()))
    throw UnknownSceneError("Scene with build index " + std::to_string(build_index) +
                            " couldn't be loaded: the build has " + std::to_string(order_.size()) + " scenes");
  return order_[static_cast<std::size_t>(build_index)];
}

void SceneManager::throw_unknown(std::string_view name) const {
  std::string known;
  for (const auto& n : order_) known += (known.empty() ? "" : ", ") + ("\"" + n + "\"");
  throw UnknownSceneError("Scene '" + std::string(name) +
                          "' couldn't be loaded because it is not registered. Registered scenes: " +
                          (known.empty() ? "none" : known));
}

const SceneManager::Entry& SceneManager::entry(std::string_view name) const {
  const int index = index_of(name);
  if (index < 0) throw_unknown(name);
  return entries_[static_cast<std::size_t>(index)];
}

void SceneManager::load(std::string_view name) {
  if (!has_scene(name)) throw_unknown(name);
  // Replaces a request not yet taken, so the last load before the switch wins.
  pending_ = std::string(name);
}

void SceneManager::load(int build_index) { load(name_at(build_index)); }

std::shared_ptr<AsyncOperation> SceneManager::load_async(std::string_view name) {
  if (!has_scene(name)) throw_unknown(name);
  // The constructor is private and open to this class as a friend; std::make_shared could not call
  // it.
  auto operation = std::shared_ptr<AsyncOperation>(new AsyncOperation(std::string(name)));
  loading_.push_back(operation);
  return operation;
}

void SceneManager::reload() { load(active_); }

std::optional<std::string> SceneManager::take_switch() {
  for (auto& op : loading_) {
    ++op->frames_;
    // With kLoadFrames at 3 the steps are 0.3, 0.6 and 0.9; the cap holds it there while a
    // finished load waits its turn.
    op->progress_ = std::min(0.9f, 0.9f * static_cast<float>(op->frames_) / AsyncOperation::kLoadFrames);
  }
  // A synchronous load goes first; a background load that is ready stays in loading_ for a later
  // call.
  if (pending_) return std::exchange(pending_, std::nullopt);
  auto ready = std::find_if(loading_.begin(), loading_.end(),
                            [](const auto& op) { return op->frames_ >= AsyncOperation::kLoadFrames; });
  if (ready == loading_.end()) return std::nullopt;
  completing_.push_back(*ready);
  // Copied before erase() invalidates the iterator.
  std::string name = (*ready)->scene_;
  loading_.erase(ready);
  return name;
}

void SceneManager::on_active_scene_changed(const Object* owner,
                                           std::function<void(const std::string&, const std::string&)> fn) {
  // Holds the owner's token rather than the owner, so its life can be tested after it is gone.
  listeners_.push_back({owner ? owner->life_token() : nullptr, std::move(fn)});
}

void SceneManager::on_active_scene_changed(std::function<void(const std::string&, const std::string&)> fn) {
  on_active_scene_changed(nullptr, std::move(fn));
}

void SceneManager::notify_changed(const std::string& previous, Engine& engine) {
  const auto completing = std::exchange(completing_, {});
  for (auto& op : completing) {
    op->progress_ = 1;
    op->done_ = true;
    for (auto& callback : op->completed_) guarded_call(engine, {nullptr, nullptr, "scene load completion"}, callback);
  }
  std::erase_if(listeners_, [](const Listener& l) { return l.owner && !l.owner->alive; });
  const auto listeners = listeners_;  // a listener may subscribe another
  // Each owner is tested again, as an earlier listener may have ended its life.
  for (const auto& l : listeners)
    if (!l.owner || l.owner->alive)
      guarded_call(engine, {nullptr, nullptr, "active scene change"}, [&] { l.fn(previous, active_); });
}

}  // namespace engine
