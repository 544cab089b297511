/*
 * Keeps the tree of objects: parent and child links, sibling order, active state, and the
 * components each object owns. The engine holds the list of root objects, so an object without a
 * parent sits in roots_ and is handled there as a child is in children_. Activation changes are
 * gathered over a whole subtree first and then reported to the engine in one call.
 */
#include "platform/core/game_object.h"

#include <algorithm>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::set_name(std::string name) {
  if (name == name_) return;
  // name_ isn't written here: the rename goes through the engine's names_, and assigning name_
  // directly would bypass it.
  engine_->names_.rename(*this, std::move(name));
}

// Makes sibling_slot_ match the list position from the given index on. After B is taken out of A,
// B, C, D only C and D move, so starting at 1 is enough.
void GameObject::renumber(std::vector<GameObject*>& list, std::size_t from) {
  for (std::size_t i = from; i < list.size(); ++i) list[i]->sibling_slot_ = static_cast<std::uint32_t>(i);
}

GameObject* GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

GameObject* GameObject::child(int index) const {
  if (index < 0 || index >= child_count()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

void GameObject::set_active(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  std::vector<GameObject*> changed;
  refresh_active_in_hierarchy(changed);
  engine_->activation_changed(changed);
}

void GameObject::refresh_active_in_hierarchy(std::vector<GameObject*>& changed) {
  const bool now = active_self_ && (!parent_ || parent_->active_in_hierarchy_);
  if (now != active_in_hierarchy_) {
    active_in_hierarchy_ = now;
    changed.push_back(this);
  }
  // Children come after their parent because they read its active_in_hierarchy_, so changed lists
  // parents before children.
  for (GameObject* c : children_) c->refresh_active_in_hierarchy(changed);
}

void GameObject::set_parent(GameObject* parent, bool keep_world_position) {
  if (parent == parent_) return;
  // Checked before anything is changed, so a refused move leaves the tree as it was.
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) throw EngineError("Can't make " + name_ + " a child of its own descendant");
  engine_->mark_structure_changed();
  // Read under the old parent, as the world position can differ once parent_ changes.
  const Vec3 world = transform_.position();
  const Vec3 world_euler = transform_.euler_angles();
  auto& old_list = parent_ ? parent_->children_ : engine_->roots_;
  const auto left = std::find(old_list.begin(), old_list.end(), this);
  const auto left_at = static_cast<std::size_t>(left - old_list.begin());
  if (left != old_list.end()) old_list.erase(left);
  renumber(old_list, left_at);
  parent_ = parent;
  auto& new_list = parent_ ? parent_->children_ : engine_->roots_;
  sibling_slot_ = static_cast<std::uint32_t>(new_list.size());
  new_list.push_back(this);
  // An object moved to the root keeps the flag it had.
  if (parent_) persistent_ = parent_->persistent_;
  if (keep_world_position) {
    transform_.set_position(world);
    transform_.set_euler_angles(world_euler);
  }
  std::vector<GameObject*> changed;
  refresh_active_in_hierarchy(changed);
  engine_->activation_changed(changed);
}

GameObject* GameObject::find_child(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (GameObject* c : children_) {
    // Same-named siblings are each tried: for "A/B", when the first A has no B the search goes on
    // to the next A. Inactive children match too.
    if (c->destroy_pending_ || c->name_ != head) continue;
    if (slash == std::string_view::npos) return c;
    if (GameObject* found = c->find_child(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int GameObject::sibling_index() const {
  const auto& list = parent_ ? parent_->children_ : engine_->roots_;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void GameObject::set_sibling_index(int index) {
  engine_->mark_structure_changed();
  auto& list = parent_ ? parent_->children_ : engine_->roots_;
  std::erase(list, this);
  // Clamped after the removal, so the end is the size without this object: among 4 siblings, index
  // 9 becomes 3, the last place.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  renumber(list);
}

bool GameObject::is_child_of(const GameObject& ancestor) const {
  for (const GameObject* p = this; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  if (components_.capacity() == 0) components_.reserve(kComponentsReserved);
  components_.push_back(std::move(component));
  // Stays valid if on_attached adds more components, since a growing vector moves the pointers,
  // not the objects.
  Component& added = *components_.back();
  try {
    added.on_attached();
  } catch (...) {
    // Not added after all: the object and the engine's lists stay as they were, apart from what
    // on_attached had added before it threw.
    engine_->count_out(added);
    // Found by address rather than popped, as on_attached may have added others behind it. This
    // destroys the component, so count_out has to come first.
    std::erase_if(components_, [&](const std::unique_ptr<Component>& c) { return c.get() == &added; });
    throw;
  }
  engine_->component_attached(added);
  return added;
}

void GameObject::send_message(std::string_view method) { deliver_message(method, nullptr); }

void GameObject::send_message(std::string_view method, std::any argument) { deliver_message(method, &argument); }

void GameObject::deliver_message(std::string_view method, const std::any* argument) {
  bool received = false;
  // Each behaviour with the method gets the message; having none is logged, not thrown.
  for (Behaviour* b : get_components<Behaviour>()) {
    if (!b->has_method(method)) continue;
    received = true;
    if (argument) b->call_method(method, *argument);
    else b->call_method(method);
  }
  if (!received) engine_->log().error("SendMessage " + std::string(method) + " has no receiver! (" + name_ + ")");
}

}  // namespace engine
