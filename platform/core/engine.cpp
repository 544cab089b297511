#include "platform/core/engine.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include <nlohmann/json.hpp>

#include "platform/core/behaviour.h"
#include "platform/store/key_value_store.h"

namespace engine {

Engine* Engine::current_ = nullptr;

Engine& Engine::current() {
  if (!current_) throw EngineError("No engine is running");
  return *current_;
}

Engine& current_engine() { return Engine::current(); }

std::size_t detail::new_system_slot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

EngineSystem& detail::system_of(Engine& engine, std::size_t slot, SystemFactory make) {
  if (slot < engine.systems_.size() && engine.systems_[slot]) return *engine.systems_[slot];
  return engine.make_system(slot, make);
}

EngineSystem* detail::find_system(const Engine& engine, std::size_t slot) {
  return slot < engine.systems_.size() ? engine.systems_[slot].get() : nullptr;
}

// The system's constructor may reach other systems, which are made (and listed) before it.
EngineSystem& Engine::make_system(std::size_t slot, detail::SystemFactory make) {
  std::unique_ptr<EngineSystem> made = make(*this);
  if (slot >= systems_.size()) systems_.resize(slot + 1);
  systems_[slot] = std::move(made);
  system_order_.push_back(slot);
  return *systems_[slot];
}

// The last made goes first, so a system outlives every system that reached it while being made. Each
// leaves its slot before its destructor runs: a destructor that looks for it finds nothing.
void Engine::destroy_systems() {
  while (!system_order_.empty()) {
    const std::size_t slot = system_order_.back();
    system_order_.pop_back();
    std::unique_ptr<EngineSystem> leaving = std::move(systems_[slot]);
    leaving.reset();
  }
  systems_.clear();
}

Engine::Engine(EngineOptions options) : random_(options.seed), device_(std::move(options.device)) {
  error_rule_.set_strict(options.strict_errors);
  previous_ = current_;
  current_ = this;
  device_.set_reporter([this](const std::string& type, nlohmann::json fields) { record(type, std::move(fields)); });
  device_.set_uptime_source([this] { return clock_.realtime_since_startup(); });
  store_ = options.store_file ? KeyValueStore::open_file(*options.store_file, &store_messages_)
                              : KeyValueStore::in_memory();
  for (const auto& message : store_messages_) log_.warning(message);
  store_->set_change_listener([this](const std::string& key, const std::optional<StoreValue>& value) {
    nlohmann::json stored = nullptr;
    if (value) std::visit([&](const auto& v) { stored = v; }, *value);
    record("key", {{"key", key}, {"value", stored}});
  });
}

Engine::~Engine() {
  shut_down();
  destroy_systems();
  current_ = previous_;
}

void Engine::shut_down() {
  if (shut_down_) return;
  shut_down_ = true;
  try {
    for (GameObject* root : std::vector<GameObject*>(roots_)) mark_destroy(*root);
    destroy_pending();
  } catch (const std::exception& e) {
    log_.error(std::string("While shutting down: ") + e.what());
  }
  try {
    store_->save();
  } catch (const std::exception& e) {
    record_store_failure("Preferences could not be saved at shutdown", e);
  }
}

void Engine::record(std::string type, nlohmann::json fields) {
  journal_.record(clock_.realtime_since_startup(), std::move(type), std::move(fields));
}

void Engine::add_stage_hook(FrameStage stage, std::function<void()> hook) {
  hooks_[static_cast<std::size_t>(stage)].push_back(std::make_unique<std::function<void()>>(std::move(hook)));
  hooked_stages_ |= 1u << static_cast<unsigned>(stage);
}

void Engine::run_hooks(FrameStage stage) {
  if (!(hooked_stages_ & (1u << static_cast<unsigned>(stage)))) return;
  auto& hooks = hooks_[static_cast<std::size_t>(stage)];
  for (std::size_t i = 0; i < hooks.size(); ++i) (*hooks[i])();  // hooks added meanwhile run in this pass too
}

// ---- frames ----

void Engine::step_frame() {
  clock_.begin_frame();
  for (FrameStage stage : kFrameOrder) run_stage(stage);
}

void Engine::run_frames(int frames) {
  for (int i = 0; i < frames; ++i) step_frame();
}

void Engine::run_for(double unscaled_seconds) {
  const double target = clock_.unscaled_time() + unscaled_seconds;
  while (clock_.unscaled_time() + FrameClock::kEpsilon < target) step_frame();
}

bool Engine::run_until(const std::function<bool()>& condition, double max_seconds) {
  const double deadline = clock_.unscaled_time() + max_seconds;
  while (!condition()) {
    if (clock_.unscaled_time() + FrameClock::kEpsilon >= deadline) return false;
    step_frame();
  }
  return true;
}

void Engine::run_stage(FrameStage stage) {
  switch (stage) {
    case FrameStage::Starts: run_starts(); break;
    case FrameStage::FixedSteps: run_fixed_steps(); return;  // its hooks run inside each step
    case FrameStage::Update:
      for_each_running(1, [this](Component& c) {
        guarded_call(*this, {&c, nullptr, "update"}, [&] { c.update(); });
      });
      break;
    case FrameStage::DelayedCalls:
      run_delayed_destroys();
      timers_.fire_due(clock_.time());
      break;
    case FrameStage::Routines: routines_.resume_ready(); break;
    case FrameStage::LateUpdate:
      for_each_running(2, [this](Component& c) {
        guarded_call(*this, {&c, nullptr, "late_update"}, [&] { c.late_update(); });
      });
      break;
    case FrameStage::Destruction: destroy_pending(); break;
    case FrameStage::SceneSwitch:
      if (auto name = scenes_.take_switch()) {
        const std::string site = "load of scene '" + *name + "'";
        if (!guarded_call(*this, {nullptr, nullptr, site}, [&] { switch_scene(*name); })) scenes_.abandon_completing();
      }
      break;
    case FrameStage::StoreCommit: commit_store(); break;
    case FrameStage::Input:
    case FrameStage::Animation:
    case FrameStage::EndOfFrame: break;  // hooks only
  }
  run_hooks(stage);
}

void Engine::run_starts() {
  while (!pending_start_.empty()) {
    std::vector<Component*> batch = borrow(spare_start_batch_);
    batch.swap(pending_start_);
    for (Component* c : batch) {
      if (!c || c->started_ || !c->enable_notified_ || c->destroy_pending_) continue;
      c->started_ = true;
      refresh_runs_frames(*c);
      guarded_call(*this, {c, nullptr, "start"}, [c] { c->start(); });
    }
    give_back(spare_start_batch_, batch);
  }
}

void Engine::run_fixed_steps() {
  while (clock_.take_fixed_step()) {
    for_each_running(0, [this](Component& c) {
      guarded_call(*this, {&c, nullptr, "fixed_update"}, [&] { c.fixed_update(); });
    });
    run_hooks(FrameStage::FixedSteps);
  }
  clock_.end_fixed_steps();
}

template <class Fn>
void Engine::for_each_live_component(const std::vector<Component*>& list, Fn&& fn) {
  const std::size_t count = list.size();  // components added during the pass wait for the next frame
  constexpr std::size_t kAhead = 8;       // asks early for the memory of a component a few calls on
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kAhead < count) __builtin_prefetch(list[i + kAhead]);
    Component* c = list[i];
    if (c && c->runs_frames_) fn(*c);
  }
}

// As above for one frame method's list, by its flags: a component the pass reaches is read only when it
// runs. The lists may grow meanwhile (and move), so each turn reads them afresh.
template <class Fn>
void Engine::for_each_running(const std::size_t stage, Fn&& fn) {
  const StageList& list = stage_lists_[stage];
  const std::size_t count = list.components.size();  // components added during the pass wait for the next frame
  constexpr std::size_t kAhead = 8;
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kAhead < count && list.runs[i + kAhead]) __builtin_prefetch(list.components[i + kAhead]);
    if (list.runs[i]) fn(*list.components[i]);
  }
}

void Engine::refresh_runs_frames(Component& c) {
  c.runs_frames_ = c.enable_notified_ && c.started_ && !c.destroy_pending_;
  for (std::size_t stage = 0; stage < frame_methods::kCount; ++stage) {
    if (!(c.frame_methods_ & (1u << stage))) continue;
    StageList& list = stage_lists_[stage];
    const std::uint32_t slot = c.stage_slots_[stage];
    if (slot < list.components.size() && list.components[slot] == &c) list.runs[slot] = c.runs_frames_;
  }
}

// ---- lifecycle ----

Engine::BuildScope::BuildScope(Engine& engine)
    : engine_(engine), first_made_(engine.made_in_build_.size()), exceptions_(std::uncaught_exceptions()) {
  ++engine_.build_depth_;
}

Engine::BuildScope::~BuildScope() {
  --engine_.build_depth_;
  if (std::uncaught_exceptions() > exceptions_) {  // the build failed: what it made never wakes
    engine_.discard_made(first_made_);
    return;
  }
  if (engine_.build_depth_ > 0) return;
  engine_.made_in_build_.clear();
  engine_.wake_pending();
}

void Engine::wake_pending() {
  while (!pending_wake_.empty()) {
    std::vector<Ref<Component>> batch = borrow(spare_wake_batch_);
    batch.swap(pending_wake_);
    for (auto& c : batch)
      if (Component* live = c.get_if_alive()) wake(*live);
    give_back(spare_wake_batch_, batch);
  }
}

std::vector<GameObject*> Engine::build_unwoken(const std::function<void()>& build) {
  const std::size_t first = made_in_build_.size();
  ++build_depth_;
  try {
    build();
  } catch (...) {
    --build_depth_;
    discard_made(first);
    throw;
  }
  --build_depth_;
  std::vector<GameObject*> made(made_in_build_.begin() + static_cast<std::ptrdiff_t>(first), made_in_build_.end());
  if (build_depth_ == 0) made_in_build_.clear();
  return made;
}

// Objects made by a build that failed go as they are: marked destroyed at once, never woken.
void Engine::discard_made(std::size_t first) {
  const auto from = made_in_build_.begin() + static_cast<std::ptrdiff_t>(first);
  for (auto it = from; it != made_in_build_.end(); ++it)
    if (!(*it)->destroy_pending_) mark_destroy(**it);
  made_in_build_.erase(from, made_in_build_.end());
  std::erase_if(pending_wake_, [](const Ref<Component>& c) { return !c.alive(); });
}

void detail::count_component(Engine& engine, Component& component, std::uint32_t slot) {
  engine.count_in(component, slot);
}

void Engine::count_in(Component& component, std::uint32_t slot) {
  component.type_entry_ = component_types_.count_in(slot, component);
}

void Engine::component_attached(Component& component) {
  mark_structure_changed();
  component.slot_ = static_cast<std::uint32_t>(components_.size());
  components_.push_back(&component);
  for (std::size_t stage = 0; stage < frame_methods::kCount; ++stage) {
    if (!(component.frame_methods_ & (1u << stage))) continue;
    StageList& list = stage_lists_[stage];
    component.stage_slots_[stage] = static_cast<std::uint32_t>(list.components.size());
    list.components.push_back(&component);
    list.runs.push_back(component.runs_frames_);
  }
  if (build_depth_ > 0) pending_wake_.emplace_back(component);
  else wake(component);
}

void Engine::count_out(Component& component) {
  if (component.type_entry_ == 0) return;
  component_types_.count_out(component.type_entry_);
  component.type_entry_ = 0;
}

void Engine::wake(Component& c) {
  if (c.destroy_pending_ || !c.owner_->active_in_hierarchy()) return;
  if (!c.awakened_) {
    c.awakened_ = true;
    guarded_call(*this, {&c, nullptr, "awake"}, [&] { c.awake(); });
  }
  if (c.enabled_ && !c.enable_notified_ && !c.destroy_pending_ && c.owner_->active_in_hierarchy()) {
    c.enable_notified_ = true;
    refresh_runs_frames(c);
    guarded_call(*this, {&c, nullptr, "on_enable"}, [&] { c.on_enable(); });
    if (!c.started_) {
      c.pending_start_slot_ = static_cast<std::uint32_t>(pending_start_.size());
      pending_start_.push_back(&c);
    }
  }
}

void Engine::sleep(Component& c) {
  if (!c.enable_notified_) return;
  c.enable_notified_ = false;
  refresh_runs_frames(c);
  guarded_call(*this, {&c, nullptr, "on_disable"}, [&] { c.on_disable(); });
}

// Each object's components as they were when its turn came: callbacks may add more meanwhile.
void Engine::activation_changed(const std::vector<GameObject*>& changed) {
  std::vector<Component*> components;
  for (GameObject* o : changed) {
    if (o->destroy_pending_) continue;
    components.clear();
    for (auto& c : o->components_) components.push_back(c.get());
    for (Component* c : components) {
      if (o->active_in_hierarchy_) {
        if (build_depth_ > 0 && !c->awakened_) pending_wake_.emplace_back(*c);
        else wake(*c);
      } else {
        sleep(*c);
        if (auto* b = c->as_behaviour()) routines_.stop_all(*b);
      }
    }
  }
}

void Engine::enabled_changed(Component& c) {
  mark_structure_changed();
  if (!c.owner_->active_in_hierarchy() || (build_depth_ > 0 && !c.awakened_)) return;
  if (c.enabled_) wake(c);
  else sleep(c);
}

// ---- objects ----

GameObject& Engine::create_object(std::string name, GameObject* parent) {
  mark_structure_changed();
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *objects_.back();
  names_.add(object);
  if (build_depth_ > 0) made_in_build_.push_back(&object);
  if (parent) {
    object.parent_ = parent;
    object.persistent_ = parent->persistent_;
    object.active_in_hierarchy_ = parent->active_in_hierarchy_;
    object.sibling_slot_ = static_cast<std::uint32_t>(parent->children_.size());
    if (parent->children_.capacity() == 0) parent->children_.reserve(GameObject::kChildrenReserved);
    parent->children_.push_back(&object);
  } else {
    object.sibling_slot_ = static_cast<std::uint32_t>(roots_.size());
    roots_.push_back(&object);
  }
  return object;
}

GameObject* Engine::instantiate(std::string_view template_path, GameObject* parent) {
  const Resources::TemplateBuilder* builder = resources_.find(template_path);
  if (!builder) throw EngineError("No template is stored at resource path '" + std::string(template_path) + "'");
  BuildScope scope(*this);
  GameObject& root = create_object(Resources::template_name(template_path) + "(Clone)", parent);
  (*builder)(root);
  return &root;
}

void Engine::destroy(GameObject& object, double delay) {
  if (delay > 0) delayed_destroys_.push_back({Ref<GameObject>(object), clock_.time() + delay});
  else mark_destroy(object);
}

void Engine::destroy(Component& component) {
  if (component.destroy_pending_) return;
  mark_structure_changed();
  component.destroy_pending_ = true;
  refresh_runs_frames(component);
  component.mark_dead();
  component_destroy_queue_.push_back(&component);
  for (const auto& observer : destroy_observers_) observer(*component.owner_, &component);
}

void Engine::run_delayed_destroys() {
  if (delayed_destroys_.empty()) return;
  const double now = clock_.time();
  std::vector<DelayedDestroy> due;
  std::erase_if(delayed_destroys_, [&](const DelayedDestroy& d) {
    if (!d.object) return true;
    if (d.due > now + FrameClock::kEpsilon) return false;
    due.push_back(d);
    return true;
  });
  for (auto& d : due)
    if (GameObject* o = d.object.get_if_alive()) mark_destroy(*o);
}

void Engine::mark_destroy(GameObject& object) {
  if (object.destroy_pending_) return;
  mark_structure_changed();
  object.destroy_pending_ = true;
  object.mark_dead();
  for (auto& c : object.components_) {
    c->destroy_pending_ = true;
    refresh_runs_frames(*c);
    c->mark_dead();
  }
  for (const auto& observer : destroy_observers_) observer(object, nullptr);
  for (GameObject* child : object.children_) mark_destroy(*child);
  if (!object.parent_ || !object.parent_->destroy_pending_) destroy_queue_.push_back(&object);
}

void Engine::destroy_pending() {
  while (!destroy_queue_.empty() || !component_destroy_queue_.empty()) {
    std::vector<Component*> components = borrow(spare_component_batch_);
    components.swap(component_destroy_queue_);
    for (Component* c : components)
      if (!c->owner_->destroy_pending_) destroy_component_now(*c);
    give_back(spare_component_batch_, components);
    std::vector<GameObject*> objects = borrow(spare_object_batch_);
    objects.swap(destroy_queue_);
    for (GameObject* o : objects) destroy_now(*o);
    give_back(spare_object_batch_, objects);
    prune_destroyed_children();
  }
  if (components_dirty_) {
    compact_lists();
    components_dirty_ = false;
  }
  if (objects_dirty_) {
    std::erase_if(objects_, [this](const std::unique_ptr<GameObject>& o) {
      if (o->destroyed_) names_.remove(*o);
      return o->destroyed_;
    });
    objects_dirty_ = false;
  }
}

// Destroyed objects leave their parents' child lists (and the root list) once per pass, so that
// destroying many siblings costs what they are, not their number times the list's length.
void Engine::prune_destroyed_children() {
  auto destroyed = [](const GameObject* o) { return o->destroyed_; };
  if (roots_to_prune_) {
    std::erase_if(roots_, destroyed);
    GameObject::renumber(roots_);
    roots_to_prune_ = false;
  }
  std::sort(parents_to_prune_.begin(), parents_to_prune_.end());
  parents_to_prune_.erase(std::unique(parents_to_prune_.begin(), parents_to_prune_.end()), parents_to_prune_.end());
  for (GameObject* parent : parents_to_prune_) {
    std::erase_if(parent->children_, destroyed);
    GameObject::renumber(parent->children_);
  }
  parents_to_prune_.clear();
}

void Engine::unlist(Component& c) {
  count_out(c);
  components_[c.slot_] = nullptr;
  for (std::size_t stage = 0; stage < frame_methods::kCount; ++stage)
    if (c.frame_methods_ & (1u << stage)) {
      stage_lists_[stage].components[c.stage_slots_[stage]] = nullptr;
      stage_lists_[stage].runs[c.stage_slots_[stage]] = 0;
    }
  if (c.pending_start_slot_ < pending_start_.size() && pending_start_[c.pending_start_slot_] == &c)
    pending_start_[c.pending_start_slot_] = nullptr;
  components_dirty_ = true;
}

void Engine::compact_lists() {
  std::erase(components_, nullptr);
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = static_cast<std::uint32_t>(i);
  for (std::size_t stage = 0; stage < frame_methods::kCount; ++stage) {
    StageList& list = stage_lists_[stage];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.components.size(); ++i) {
      Component* c = list.components[i];
      if (!c) continue;
      list.components[kept] = c;
      list.runs[kept] = list.runs[i];
      c->stage_slots_[stage] = static_cast<std::uint32_t>(kept++);
    }
    list.components.resize(kept);
    list.runs.resize(kept);
  }
  std::erase(pending_start_, nullptr);
  for (std::size_t i = 0; i < pending_start_.size(); ++i)
    pending_start_[i]->pending_start_slot_ = static_cast<std::uint32_t>(i);
}

void Engine::destroy_now(GameObject& object) {
  if (object.destroyed_) return;
  mark_structure_changed();
  std::vector<GameObject*> subtree = borrow(spare_subtree_);
  collect_subtree(object, subtree);
  for (GameObject* o : subtree) o->destroyed_ = true;
  for (GameObject* o : subtree)
    for (auto& c : o->components_) sleep(*c);
  for (GameObject* o : subtree) {
    for (auto& c : o->components_) {
      if (auto* b = c->as_behaviour()) {
        timers_.cancel_all(*b);
        routines_.stop_all(*b);
      }
      if (c->awakened_) guarded_call(*this, {c.get(), nullptr, "on_destroy"}, [&] { c->on_destroy(); });
    }
  }
  if (object.parent_) parents_to_prune_.push_back(object.parent_);
  else roots_to_prune_ = true;
  for (GameObject* o : subtree)
    for (auto& c : o->components_) unlist(*c);
  objects_dirty_ = true;
  give_back(spare_subtree_, subtree);
}

// The object, then each child's subtree in sibling order. A child destroyed earlier in the same pass
// (asked for before its parent) is still listed until the pass prunes it; it is over already.
void Engine::collect_subtree(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (GameObject* c : object.children_)
    if (!c->destroyed_) collect_subtree(*c, out);
}

void Engine::destroy_component_now(Component& c) {
  mark_structure_changed();
  sleep(c);
  if (auto* b = c.as_behaviour()) {
    timers_.cancel_all(*b);
    routines_.stop_all(*b);
  }
  if (c.awakened_) guarded_call(*this, {&c, nullptr, "on_destroy"}, [&] { c.on_destroy(); });
  unlist(c);
  std::erase_if(c.owner_->components_, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void Engine::dont_destroy_on_load(GameObject& object) {
  std::function<void(GameObject&)> mark = [&](GameObject& o) {
    o.persistent_ = true;
    for (GameObject* c : o.children_) mark(*c);
  };
  mark(*object.root());
}

namespace {

// Depth first, parents before children, skipping objects on their way out with all below them.
template <class Visit>
void visit_live(GameObject& o, Visit& visit) {
  if (o.destroy_pending()) return;
  visit(o);
  for (GameObject* c : o.children()) visit_live(*c, visit);
}

// The first live object, in the order above, that `matches`; the walk stops there.
template <class Matches>
GameObject* first_live(GameObject& o, const Matches& matches) {
  if (o.destroy_pending()) return nullptr;
  if (matches(o)) return &o;
  for (GameObject* c : o.children())
    if (GameObject* found = first_live(*c, matches)) return found;
  return nullptr;
}

}  // namespace

void Engine::for_each_object(const std::function<void(GameObject&)>& fn) const {
  for (GameObject* root : roots_) visit_live(*root, fn);
}

// How deep the object sits (0 for a root), or -1 when it or an object above it is being destroyed.
int Engine::live_depth(const GameObject& object) {
  int depth = -1;
  for (const GameObject* o = &object; o; o = o->parent_) {
    if (o->destroy_pending_) return -1;
    ++depth;
  }
  return depth;
}

// Whether live object a comes before live object b in the order find() walks: an object before
// those below it, otherwise the order of their lines' first differing siblings (roots included).
bool Engine::precedes(const GameObject& a, int a_depth, const GameObject& b, int b_depth) {
  const GameObject* x = &a;
  const GameObject* y = &b;
  for (int d = a_depth; d > b_depth; --d) x = x->parent_;
  for (int d = b_depth; d > a_depth; --d) y = y->parent_;
  if (x == y) return a_depth < b_depth;  // one is the other's ancestor (or they are the same)
  while (x->parent_ != y->parent_) {
    x = x->parent_;
    y = y->parent_;
  }
  return x->sibling_slot_ < y->sibling_slot_;
}

// A live candidate a walk would give (not being destroyed, on an object not being destroyed nor below
// one, active unless asked otherwise), with its object's depth.
std::optional<Engine::PlacedComponent> Engine::place(Component& c, bool include_inactive) {
  if (c.destroy_pending_) return std::nullopt;
  if (!include_inactive && !c.owner_->active_in_hierarchy_) return std::nullopt;
  const int depth = live_depth(*c.owner_);
  if (depth < 0) return std::nullopt;
  return PlacedComponent{&c, depth};
}

// The walk's order: by hierarchy order of their objects, then by order on their object.
bool Engine::walks_before(const PlacedComponent& a, const PlacedComponent& b) {
  const GameObject& owner = *a.component->owner_;
  if (&owner != b.component->owner_) return precedes(owner, a.depth, *b.component->owner_, b.depth);
  for (const auto& c : owner.components_) {
    if (c.get() == a.component) return true;
    if (c.get() == b.component) return false;
  }
  return false;
}

// Each live candidate a walk would give, placed, in no particular order.
template <class Fn>
void Engine::for_each_placed(const ComponentTypeIndex::Candidates& candidates, bool include_inactive, Fn&& fn) const {
  for (std::uint32_t slot : candidates.matching())
    component_types_.for_each_of(slot, [&](Component& c) {
      if (const std::optional<PlacedComponent> placed = place(c, include_inactive)) fn(*placed);
    });
}

std::size_t Engine::few_candidates_in_order(const ComponentTypeIndex::Candidates& candidates, bool include_inactive,
                                            std::array<Component*, kFewCandidates>& out) const {
  std::array<PlacedComponent, kFewCandidates> placed{};
  std::size_t count = 0;
  for_each_placed(candidates, include_inactive, [&](const PlacedComponent& next) {
    std::size_t i = count++;
    for (; i > 0 && walks_before(next, placed[i - 1]); --i) placed[i] = placed[i - 1];
    placed[i] = next;
  });
  for (std::size_t i = 0; i < count; ++i) out[i] = placed[i].component;
  return count;
}

// Up to a few hundred candidates, the first of them costs less to find among them than by a walk.
Component* Engine::first_component_matching(const ComponentTypeQuery& query, bool include_inactive) const {
  const ComponentTypeIndex::Candidates& candidates = component_types_.candidates(query);
  const std::size_t live = component_types_.live(candidates);
  if (live == 0) return nullptr;
  if (live > kCandidatesScannedForTheFirst) {
    Component* first = nullptr;
    visit_components_matching(query, [&first](Component& c) {
      first = &c;
      return true;
    }, include_inactive);
    return first;
  }
  std::optional<PlacedComponent> best;
  for_each_placed(candidates, include_inactive, [&](const PlacedComponent& next) {
    if (!best || walks_before(next, *best)) best = next;
  });
  return best ? best->component : nullptr;
}

// Called by name every frame by scripts and drivers: it looks only at the objects with the first
// name of the path and orders them among themselves, so a name only one object has costs no walk.
GameObject* Engine::find(std::string_view name_or_path) const {
  std::string_view path = name_or_path;
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const auto slash = path.find('/');
  const std::vector<GameObject*>* named = names_.named(path.substr(0, slash));
  if (!named) return nullptr;
  const GameObject* first = nullptr;  // the earliest object with the name that gives a result
  int first_depth = 0;
  GameObject* found = nullptr;
  for (GameObject* o : *named) {
    if (!o->active_in_hierarchy_) continue;
    const int depth = live_depth(*o);
    if (depth < 0 || (first && !precedes(*o, depth, *first, first_depth))) continue;
    GameObject* result = o;
    if (slash != std::string_view::npos) {
      result = o->find_child(path.substr(slash + 1));
      if (!result || !result->active_in_hierarchy_) continue;
    }
    first = o;
    first_depth = depth;
    found = result;
  }
  return found;
}

GameObject* Engine::find_with_tag(std::string_view tag) const {
  const auto matches = [tag](const GameObject& o) { return o.active_in_hierarchy() && o.tag() == tag; };
  for (GameObject* root : roots_)
    if (GameObject* found = first_live(*root, matches)) return found;
  return nullptr;
}

std::vector<GameObject*> Engine::find_all_with_tag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for_each_object([&](GameObject& o) {
    if (o.active_in_hierarchy() && o.tag() == tag) out.push_back(&o);
  });
  return out;
}

// ---- scenes and application ----

void Engine::boot(std::optional<std::string> first_scene) {
  if (!first_scene && scenes_.build_order().empty()) throw EngineError("No scenes are registered");
  const std::string name = first_scene ? *first_scene : scenes_.build_order().front();
  if (!scenes_.has_scene(name)) scenes_.throw_unknown(name);
  switch_scene(name);
}

// The staying objects are flagged for the walk over the roots and unflagged before anything is freed.
void Engine::unload_scene(const std::vector<GameObject*>& staying) {
  {
    StayingFlags flags(staying);
    for (GameObject* root : std::vector<GameObject*>(roots_))
      if (!root->persistent_ && !root->staying_) mark_destroy(*root);
  }
  destroy_pending();
}

Engine::StayingFlags::StayingFlags(const std::vector<GameObject*>& staying) : staying_(staying) {
  for (GameObject* o : staying_) o->staying_ = true;
}

Engine::StayingFlags::~StayingFlags() {
  for (GameObject* o : staying_) o->staying_ = false;
}

// The new scene is built before the old one goes, with every awake held back, so a builder that
// throws leaves the old scene as it was (what the builder made is destroyed unwoken). Then the old
// scene unloads and the new one wakes: old on_destroy calls still come before new awake calls.
void Engine::switch_scene(const std::string& name) {
  const SceneBuilder& builder = scenes_.entry(name).builder;  // an unknown name throws before anything changes
  const std::string previous = scenes_.active_;
  scenes_.set_active(name);  // the builder sees the scene it builds as the active one
  std::vector<GameObject*> made;
  try {
    made = build_unwoken([&] { builder(*this); });
  } catch (...) {
    scenes_.set_active(previous);
    destroy_pending();
    throw;
  }
  std::vector<Ref<Component>> to_wake;
  to_wake.swap(pending_wake_);
  scenes_.set_active(previous);  // the old scene is still the active one while it unloads
  unload_scene(made);
  scenes_.set_active(name);
  if (pending_wake_.empty()) pending_wake_.swap(to_wake);
  else pending_wake_.insert(pending_wake_.begin(), to_wake.begin(), to_wake.end());
  wake_pending();
  record("scene", {{"name", name}});
  scenes_.notify_changed(previous, *this);
}

// A failed commit keeps its changes pending for the next frame end. The first failure of a streak and
// the recovery are journaled; the frames between retry without a word.
void Engine::commit_store() {
  const int failures = store_->consecutive_failures();
  try {
    if (!store_->commit_if_dirty() || failures == 0) return;
    const std::string message = "Preferences saved again after " + std::to_string(failures) + " failed attempt" +
                                (failures == 1 ? "" : "s");
    log_.warning(message);
    record("store", {{"message", message}});
  } catch (const std::exception& e) {
    if (failures == 0) record_store_failure("Preferences could not be saved; they stay pending and are retried at every frame end", e);
  }
}

void Engine::record_store_failure(const std::string& what, const std::exception& failure) {
  const std::string message = what + ": " + failure.what();
  log_.error(message);
  record("error", {{"source", "store"}, {"message", message}});
}

void Engine::set_application_paused(bool paused) {
  for_each_live_component(components_, [this, paused](Component& c) {
    guarded_call(*this, {&c, nullptr, "on_application_pause"}, [&] { c.on_application_pause(paused); });
  });
}

void Engine::set_application_focus(bool focused) {
  for_each_live_component(components_, [this, focused](Component& c) {
    guarded_call(*this, {&c, nullptr, "on_application_focus"}, [&] { c.on_application_focus(focused); });
  });
}

}  // namespace engine
