#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"

namespace engine {

class Engine;

// Loading a scene in the background. Progress climbs over a few frames; the switch itself happens at
// the end of the frame in which it completes, like a synchronous load.
class AsyncOperation {
 public:
  static constexpr int kLoadFrames = 3;

  [[nodiscard]] const std::string& scene_name() const { return scene_; }
  [[nodiscard]] float progress() const { return progress_; }
  [[nodiscard]] bool is_done() const { return done_; }
  void on_completed(std::function<void()> callback) { completed_.push_back(std::move(callback)); }

 private:
  friend class SceneManager;
  explicit AsyncOperation(std::string scene) : scene_(std::move(scene)) {}
  std::string scene_;
  float progress_ = 0;
  int frames_ = 0;
  bool done_ = false;
  std::vector<std::function<void()>> completed_;
};

using SceneBuilder = std::function<void(Engine&)>;

// The registry of scenes by name, in build order, and the loads asked for this frame.
class SceneManager {
 public:
  void register_scene(std::string name, SceneBuilder builder);
  [[nodiscard]] bool has_scene(std::string_view name) const;
  [[nodiscard]] const std::vector<std::string>& build_order() const { return order_; }
  [[nodiscard]] const std::string& name_at(int build_index) const;
  [[nodiscard]] int index_of(std::string_view name) const;  // -1 when unknown

  // Synchronous load: the switch happens at the end of this frame. Unknown names throw.
  void load(std::string_view name);
  void load(int build_index);
  std::shared_ptr<AsyncOperation> load_async(std::string_view name);
  void reload();

  [[nodiscard]] const std::string& active_scene_name() const { return active_; }
  [[nodiscard]] int active_scene_index() const { return index_of(active_); }
  // Grows whenever the active scene's name is set, even to the name it had; while it stands, the name
  // has not changed, so a caller that follows the active scene every frame compares a number instead.
  [[nodiscard]] unsigned long active_changes() const { return active_changes_; }

  // Called with (previous, next) after every switch; a subscription whose owner has died is dropped.
  void on_active_scene_changed(const Object* owner, std::function<void(const std::string&, const std::string&)> fn);
  void on_active_scene_changed(std::function<void(const std::string&, const std::string&)> fn);

 private:
  friend class Engine;
  struct Entry {
    std::string name;
    SceneBuilder builder;
  };
  struct Listener {
    std::shared_ptr<LifeToken> owner;  // null: lives as long as the engine
    std::function<void(const std::string&, const std::string&)> fn;
  };

  const Entry& entry(std::string_view name) const;
  [[noreturn]] void throw_unknown(std::string_view name) const;
  // The scene to switch to at this frame end, if any; advances background loads by one frame.
  std::optional<std::string> take_switch();
  // Completes the background load that switched and tells the listeners, each under the error rule.
  void notify_changed(const std::string& previous, Engine& engine);
  // The switch of a completed background load failed: the load never completes.
  void abandon_completing() { completing_.clear(); }
  void set_active(const std::string& name) {
    active_ = name;
    ++active_changes_;
  }

  std::vector<Entry> entries_;
  std::vector<std::string> order_;
  std::string active_;
  unsigned long active_changes_ = 0;
  std::optional<std::string> pending_;
  std::vector<std::shared_ptr<AsyncOperation>> loading_;
  std::vector<std::shared_ptr<AsyncOperation>> completing_;
  std::vector<Listener> listeners_;
};

}  // namespace engine
