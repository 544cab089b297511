#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/component_types.h"
#include "platform/core/engine_system.h"
#include "platform/core/frame_clock.h"
#include "platform/core/game_object.h"
#include "platform/core/guarded_call.h"
#include "platform/core/journal.h"
#include "platform/core/log.h"
#include "platform/core/name_index.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/routine_runner.h"
#include "platform/core/scene_manager.h"
#include "platform/core/timer_queue.h"
#include "platform/core/touch_injector.h"
#include "platform/device/device.h"

namespace engine {

class KeyValueStore;

// The stages of one frame, in the order they run. This list is the frame order; nothing else is.
enum class FrameStage {
  Starts,        // start() of components enabled since the last frame
  Input,         // touches, mouse and keys become events
  FixedSteps,    // per 0.02 s of scaled time: fixed_update, then the stage's hooks (physics, contacts)
  Update,        // update()
  DelayedCalls,  // calls by name that have come due
  Routines,      // routines whose wait is over
  LateUpdate,    // late_update()
  Animation,     // tweens and animators
  EndOfFrame,    // main-thread work queued by other threads
  Destruction,   // objects and components destroyed this frame go
  SceneSwitch,   // a requested scene load takes effect
  StoreCommit,   // changed stored keys are committed
};
inline constexpr std::array kFrameOrder = {
    FrameStage::Starts,     FrameStage::Input,    FrameStage::FixedSteps, FrameStage::Update,
    FrameStage::DelayedCalls, FrameStage::Routines, FrameStage::LateUpdate, FrameStage::Animation,
    FrameStage::EndOfFrame, FrameStage::Destruction, FrameStage::SceneSwitch, FrameStage::StoreCommit};

struct EngineOptions {
  std::uint64_t seed = 1;
  std::optional<std::filesystem::path> store_file;  // none: an in-memory store
  DeviceProfile device;
  // Strict: an exception escaping a callback is rethrown where it happened (tests). Off: it fails
  // that callback alone and the frame goes on (the executable); see ErrorRule.
  bool strict_errors = true;
};

// The engine: owns the scene objects, the clock, the scenes and the services every layer reaches.
// One engine is current at a time; the facades (Time, Scenes, Prefs...) reach it.
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  [[nodiscard]] static Engine& current();
  [[nodiscard]] static bool has_current() { return current_ != nullptr; }

  // Frames.
  void step_frame();
  void run_frames(int frames);
  void run_for(double unscaled_seconds);  // whole frames until at least this much time has passed
  // Runs frames until the condition holds; false when max_seconds of unscaled time ran out first.
  bool run_until(const std::function<bool()>& condition, double max_seconds);

  // Services.
  [[nodiscard]] FrameClock& clock() { return clock_; }
  [[nodiscard]] SceneManager& scenes() { return scenes_; }
  [[nodiscard]] Resources& resources() { return resources_; }
  [[nodiscard]] KeyValueStore& store() { return *store_; }
  [[nodiscard]] Log& log() { return log_; }
  [[nodiscard]] Journal& journal() { return journal_; }
  [[nodiscard]] Random& random() { return random_; }
  [[nodiscard]] ErrorRule& error_rule() { return error_rule_; }
  [[nodiscard]] Device& device() { return device_; }
  [[nodiscard]] TimerQueue& timers() { return timers_; }
  [[nodiscard]] RoutineRunner& routines() { return routines_; }
  void record(std::string type, nlohmann::json fields);  // into the journal, stamped with the time
  [[nodiscard]] const std::vector<std::string>& store_messages() const { return store_messages_; }

  // Systems of the other engine folders, created on first use: engine.system<PhysicsWorld>().
  template <class T>
  T& system();
  template <class T>
  [[nodiscard]] T* find_system() const;
  // The input layer installs itself here; null until it exists.
  void set_touch_injector(TouchInjector* injector) { touch_injector_ = injector; }
  [[nodiscard]] TouchInjector* touch_injector() const { return touch_injector_; }
  // Work for a frame stage; FixedSteps hooks run once per fixed step, after fixed_update.
  void add_stage_hook(FrameStage stage, std::function<void()> hook);
  // Told the moment an object (component null) or one component is destroyed and reads as dead, for
  // systems that keep work for it and drop it then instead of testing it every frame.
  using DestroyObserver = std::function<void(GameObject& object, Component* component)>;
  void add_destroy_observer(DestroyObserver observer) { destroy_observers_.push_back(std::move(observer)); }

  // Objects.
  GameObject& create_object(std::string name, GameObject* parent = nullptr);
  GameObject* instantiate(std::string_view template_path, GameObject* parent = nullptr);
  void destroy(GameObject& object, double delay = 0);
  void destroy(Component& component);
  void dont_destroy_on_load(GameObject& object);
  // The first active object in hierarchy order (roots in their order, each before its children,
  // children in sibling order, skipping objects being destroyed and all below them) with this name;
  // "A/B" is the active B below the first such A that has one. A leading '/' is ignored.
  [[nodiscard]] GameObject* find(std::string_view name_or_path) const;
  [[nodiscard]] GameObject* find_with_tag(std::string_view tag) const;
  [[nodiscard]] std::vector<GameObject*> find_all_with_tag(std::string_view tag) const;
  template <class T>
  [[nodiscard]] std::vector<T*> find_objects_of_type(bool include_inactive = false) const;
  template <class T>
  [[nodiscard]] T* find_object_of_type(bool include_inactive = false) const;
  // The lookup both of the above make: calls `visit` with each component of type T of the objects
  // not being destroyed (active ones only, unless told otherwise), in the order find() walks them
  // and each object's components in the order added, until `visit` returns true. `visit` adds and
  // removes no components. When no live component is of T, it walks nothing.
  template <class T, class Visit>
  void visit_objects_of_type(Visit&& visit, bool include_inactive = false) const;
  // The same for a type known by its query: `visit` takes each such component as a Component&.
  template <class Visit>
  void visit_components_matching(const ComponentTypeQuery& query, Visit&& visit, bool include_inactive = false) const;
  // The first component that visit_components_matching would give; null when none.
  [[nodiscard]] Component* first_component_matching(const ComponentTypeQuery& query, bool include_inactive = false) const;
  [[nodiscard]] const std::vector<GameObject*>& root_objects() const { return roots_; }
  [[nodiscard]] std::size_t object_count() const { return objects_.size(); }
  // Grows whenever objects are made, destroyed or moved in the hierarchy, components come or go or are
  // switched on or off, or something marks a change that lookups up the hierarchy depend on; caches of
  // such lookups (the UI's canvas, draw order and raycast blocking) compare it.
  [[nodiscard]] unsigned long structure_revision() const { return structure_revision_; }
  void mark_structure_changed() { ++structure_revision_; }

  // Objects made inside a build scope awake together when the outermost scope ends, so a builder
  // can set every field before any awake() runs. Scene loads and instantiation open one. A scope left
  // by an exception wakes nothing: what was made inside it is destroyed unwoken.
  class BuildScope {
   public:
    explicit BuildScope(Engine& engine);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Engine& engine_;
    std::size_t first_made_;
    int exceptions_;
  };

  // The application going to the background and back.
  void set_application_paused(bool paused);
  void set_application_focus(bool focused);

  // Loads the first scene of the build order, or the named one, at once (before the first frame).
  void boot(std::optional<std::string> first_scene = std::nullopt);
  // Ends the run: destroys every object, persistent ones too, then commits the store, waiting for
  // another process's lock as KeyValueStore::save() does. A failed commit is journaled as "error";
  // store().dirty() then tells that changes are left unsaved. The destructor does this when it was
  // not called. Nothing may be done with the engine afterwards but reading it.
  void shut_down();

 private:
  friend class GameObject;
  friend class Component;
  friend EngineSystem& detail::system_of(Engine& engine, std::size_t slot, detail::SystemFactory make);
  friend EngineSystem* detail::find_system(const Engine& engine, std::size_t slot);
  friend void detail::count_component(Engine& engine, Component& component, std::uint32_t slot);

  void run_stage(FrameStage stage);
  void run_starts();
  void run_fixed_steps();
  template <class Fn>
  void for_each_live_component(const std::vector<Component*>& list, Fn&& fn);
  template <class Fn>
  void for_each_running(const std::size_t stage, Fn&& fn);
  void run_hooks(FrameStage stage);
  // Sets whether the component runs frames, in it and beside it in the frame lists it is in.
  void refresh_runs_frames(Component& component);

  void count_in(Component& component, std::uint32_t slot);  // as it joins its object, before on_attached
  void component_attached(Component& component);
  void count_out(Component& component);  // as it leaves the lists, or when its on_attached threw
  void wake(Component& component);
  void sleep(Component& component);
  void activation_changed(const std::vector<GameObject*>& changed);
  void enabled_changed(Component& component);
  void mark_destroy(GameObject& object);
  void destroy_pending();
  void destroy_now(GameObject& object);
  static void collect_subtree(GameObject& object, std::vector<GameObject*>& out);
  void destroy_component_now(Component& component);
  void unlist(Component& component);
  void compact_lists();
  void prune_destroyed_children();
  void run_delayed_destroys();
  void switch_scene(const std::string& name);
  void unload_scene(const std::vector<GameObject*>& staying = {});
  std::vector<GameObject*> build_unwoken(const std::function<void()>& build);
  void discard_made(std::size_t first);
  void wake_pending();
  void commit_store();
  void record_store_failure(const std::string& what, const std::exception& failure);
  void for_each_object(const std::function<void(GameObject&)>& fn) const;
  static int live_depth(const GameObject& object);
  static bool precedes(const GameObject& a, int a_depth, const GameObject& b, int b_depth);
  // Up to this many live candidates are put in order directly (or scanned for the first); more are
  // found by walking.
  static constexpr std::size_t kFewCandidates = 16;
  static constexpr std::size_t kCandidatesScannedForTheFirst = 256;
  struct PlacedComponent {
    Component* component;
    int depth;  // of its object
  };
  static std::optional<PlacedComponent> place(Component& component, bool include_inactive);
  static bool walks_before(const PlacedComponent& a, const PlacedComponent& b);
  template <class Fn>
  void for_each_placed(const ComponentTypeIndex::Candidates& candidates, bool include_inactive, Fn&& fn) const;
  std::size_t few_candidates_in_order(const ComponentTypeIndex::Candidates& candidates, bool include_inactive,
                                      std::array<Component*, kFewCandidates>& out) const;
  template <class Visit>
  static bool visit_candidates_of(const GameObject& object, bool include_inactive, const ComponentTypeIndex& index,
                                  const ComponentTypeIndex::Candidates& candidates, std::size_t& unseen, Visit& visit);
  EngineSystem& make_system(std::size_t slot, detail::SystemFactory make);
  void destroy_systems();

  // Marks the objects that stay through an unload for as long as it lives.
  class StayingFlags {
   public:
    explicit StayingFlags(const std::vector<GameObject*>& staying);
    ~StayingFlags();
    StayingFlags(const StayingFlags&) = delete;
    StayingFlags& operator=(const StayingFlags&) = delete;

   private:
    const std::vector<GameObject*>& staying_;
  };

  // The batches of the start, wake and destruction passes keep their memory for the next pass: a pass
  // borrows the spare list (empty), and gives it back emptied. A pass that runs while an outer one holds
  // the list borrows an empty one of no size; the last given back is kept.
  template <class T>
  static std::vector<T> borrow(std::vector<T>& spare) {
    return std::move(spare);
  }
  template <class T>
  static void give_back(std::vector<T>& spare, std::vector<T>& used) {
    used.clear();
    spare = std::move(used);
  }

  static Engine* current_;
  Engine* previous_ = nullptr;

  FrameClock clock_;
  Random random_;
  ErrorRule error_rule_;
  Log log_;
  Journal journal_;
  Device device_;
  SceneManager scenes_;
  Resources resources_;
  TimerQueue timers_;
  RoutineRunner routines_;
  std::unique_ptr<KeyValueStore> store_;
  std::vector<std::string> store_messages_;
  TouchInjector* touch_injector_ = nullptr;

  std::vector<std::unique_ptr<EngineSystem>> systems_;  // by system slot; null where none was made
  std::vector<std::size_t> system_order_;               // slots in the order their systems were made
  // Each hook on its own: a hook may add hooks while it runs, and the running one must stay where it is.
  std::array<std::vector<std::unique_ptr<std::function<void()>>>, kFrameOrder.size()> hooks_;
  std::uint32_t hooked_stages_ = 0;  // a bit per stage that has hooks, by its place in FrameStage
  std::vector<DestroyObserver> destroy_observers_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  NameIndex names_;  // every object in objects_, by its name
  std::vector<GameObject*> roots_;
  std::vector<Component*> components_;  // in the order added; null slots are removed at frame end
  mutable ComponentTypeIndex component_types_;  // lookups by type learn the types asked for
  // Per frame method (fixed_update, update, late_update), the components whose type overrides it, in
  // the order added (null where one has left until the lists are compacted), and beside each whether
  // it runs frames now, so that a pass reads flags side by side and touches only the components it calls.
  struct StageList {
    std::vector<Component*> components;
    std::vector<std::uint8_t> runs;  // runs[i] is components[i] && components[i]->runs_frames_
  };
  std::array<StageList, frame_methods::kCount> stage_lists_;
  std::vector<Component*> pending_start_;
  std::vector<Ref<Component>> pending_wake_;
  int build_depth_ = 0;
  std::vector<GameObject*> made_in_build_;  // objects made since the outermost build scope opened
  std::vector<GameObject*> destroy_queue_;
  std::vector<GameObject*> parents_to_prune_;  // live parents of objects destroyed in this pass
  bool roots_to_prune_ = false;
  std::vector<Component*> component_destroy_queue_;
  struct DelayedDestroy {
    Ref<GameObject> object;
    double due;
  };
  std::vector<DelayedDestroy> delayed_destroys_;
  std::vector<Component*> spare_start_batch_;
  std::vector<Ref<Component>> spare_wake_batch_;
  std::vector<Component*> spare_component_batch_;
  std::vector<GameObject*> spare_object_batch_;
  std::vector<GameObject*> spare_subtree_;
  bool components_dirty_ = false;
  bool objects_dirty_ = false;
  bool shut_down_ = false;
  unsigned long structure_revision_ = 0;
};

template <class T>
T& Engine::system() {
  return system_of<T>(*this);
}

template <class T>
T* Engine::find_system() const {
  return find_system_of<T>(*this);
}

// The candidate components of an object and all below it, in the order find() walks, until `visit`
// returns true or the last of the `unseen` counted candidates has gone by (then true). Objects being
// destroyed are skipped with all below them; their candidates stay unseen.
template <class Visit>
bool Engine::visit_candidates_of(const GameObject& object, bool include_inactive, const ComponentTypeIndex& index,
                                 const ComponentTypeIndex::Candidates& candidates, std::size_t& unseen, Visit& visit) {
  if (object.destroy_pending_) return false;
  const bool looked_at = include_inactive || object.active_in_hierarchy_;
  for (const auto& c : object.components_) {
    if (!candidates.includes(index.type_of(c->type_entry_))) continue;
    if (looked_at && !c->destroy_pending_ && visit(*c)) return true;
    if (--unseen == 0) return true;
  }
  for (const GameObject* child : object.children_)
    if (visit_candidates_of(*child, include_inactive, index, candidates, unseen, visit)) return true;
  return false;
}

template <class Visit>
void Engine::visit_components_matching(const ComponentTypeQuery& query, Visit&& visit, bool include_inactive) const {
  const ComponentTypeIndex::Candidates& candidates = component_types_.candidates(query);
  std::size_t unseen = component_types_.live(candidates);
  if (unseen == 0) return;
  if (unseen <= kFewCandidates) {
    std::array<Component*, kFewCandidates> few{};
    const std::size_t count = few_candidates_in_order(candidates, include_inactive, few);
    for (std::size_t i = 0; i < count; ++i)
      if (visit(*few[i])) return;
    return;
  }
  for (const GameObject* root : roots_)
    if (visit_candidates_of(*root, include_inactive, component_types_, candidates, unseen, visit)) return;
}

template <class T, class Visit>
void Engine::visit_objects_of_type(Visit&& visit, bool include_inactive) const {
  visit_components_matching(detail::component_type_query<T>(), [&visit](Component& c) {
    T* t = detail::component_as<T>(&c);
    return t && visit(t);
  }, include_inactive);
}

template <class T>
std::vector<T*> Engine::find_objects_of_type(bool include_inactive) const {
  std::vector<T*> out;
  visit_objects_of_type<T>([&out](T* t) {
    out.push_back(t);
    return false;
  }, include_inactive);
  return out;
}

template <class T>
T* Engine::find_object_of_type(bool include_inactive) const {
  Component* first = first_component_matching(detail::component_type_query<T>(), include_inactive);
  return first ? detail::component_as<T>(first) : nullptr;
}

}  // namespace engine
