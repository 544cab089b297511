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

// What a child does in a scene, in order: the autoplay child and the scenario tests perform these
// through the same pointer path as a real touch.
struct ChildStep {
  enum class Kind { Wait, Tap, Drag, BackKey, WaitForObject, Hold };
  Kind kind = Kind::Wait;
  double seconds = 0;        // Wait: scaled seconds; WaitForObject, Hold: give up after this many
  std::string target;        // Tap, Drag (from), WaitForObject, Hold: object name or path
  std::string drag_to;       // Drag: object name or path to drop on; Hold: let go once this one shows

  static ChildStep wait(double scaled_seconds) { return {Kind::Wait, scaled_seconds, "", ""}; }
  static ChildStep tap(std::string target) { return {Kind::Tap, 0, std::move(target), ""}; }
  static ChildStep drag(std::string from, std::string to) { return {Kind::Drag, 0, std::move(from), std::move(to)}; }
  static ChildStep back_key() { return {Kind::BackKey, 0, "", ""}; }
  static ChildStep wait_for(std::string target, double give_up_after) {
    return {Kind::WaitForObject, give_up_after, std::move(target), ""};
  }
  // Presses the target and keeps the finger down until `until` is active (or the time is up).
  static ChildStep hold(std::string target, std::string until, double give_up_after) {
    return {Kind::Hold, give_up_after, std::move(target), std::move(until)};
  }
};
using ChildPlan = std::vector<ChildStep>;

using SceneBuilder = std::function<void(Engine&)>;

// The registry of scenes by name, in build order, and the loads asked for this frame.
class SceneManager {
 public:
  void register_scene(std::string name, SceneBuilder builder, ChildPlan plan = {});
  [[nodiscard]] bool has_scene(std::string_view name) const;
  [[nodiscard]] const std::vector<std::string>& build_order() const { return order_; }
  [[nodiscard]] const std::string& name_at(int build_index) const;
  [[nodiscard]] int index_of(std::string_view name) const;  // -1 when unknown
  [[nodiscard]] const ChildPlan* child_plan(std::string_view name) const;

  // Synchronous load: the switch happens at the end of this frame. Unknown names throw.
  void load(std::string_view name);
  void load(int build_index);
  std::shared_ptr<AsyncOperation> load_async(std::string_view name);
  void reload();

  [[nodiscard]] const std::string& active_scene_name() const { return active_; }
  [[nodiscard]] int active_scene_index() const { return index_of(active_); }

  // Called with (previous, next) after every switch; a subscription whose owner has died is dropped.
  void on_active_scene_changed(const Object* owner, std::function<void(const std::string&, const std::string&)> fn);
  void on_active_scene_changed(std::function<void(const std::string&, const std::string&)> fn);

 private:
  friend class Engine;
  struct Entry {
    std::string name;
    SceneBuilder builder;
    ChildPlan plan;
  };
  struct Listener {
    std::shared_ptr<LifeToken> owner;  // null: lives as long as the engine
    std::function<void(const std::string&, const std::string&)> fn;
  };

  const Entry& entry(std::string_view name) const;
  [[noreturn]] void throw_unknown(std::string_view name) const;
  // The scene to switch to at this frame end, if any; advances background loads by one frame.
  std::optional<std::string> take_switch();
  void notify_changed(const std::string& previous);

  std::vector<Entry> entries_;
  std::vector<std::string> order_;
  std::string active_;
  std::optional<std::string> pending_;
  std::vector<std::shared_ptr<AsyncOperation>> loading_;
  std::vector<std::shared_ptr<AsyncOperation>> completing_;
  std::vector<Listener> listeners_;
};

}  // namespace engine
