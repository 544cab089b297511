#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/component_types.h"
#include "platform/core/name_index.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace engine {

class Engine;

// A scene object: a name, a tag, an active flag, a transform, children and components.
// Create objects through Engine::create_object (or a scene builder); the engine owns them.
class GameObject : public Object {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject() override;

  static void* operator new(std::size_t size) { return ComponentPool::allocate_object(size); }
  static void operator delete(void* memory, std::size_t size) noexcept { ComponentPool::release_object(memory, size); }

  [[nodiscard]] const std::string& name() const { return name_; }
  void set_name(std::string name);
  [[nodiscard]] const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  [[nodiscard]] bool compare_tag(std::string_view tag) const { return tag_ == tag; }
  [[nodiscard]] int layer() const { return layer_; }
  void set_layer(int layer) { layer_ = layer; }

  [[nodiscard]] bool active_self() const { return active_self_; }
  [[nodiscard]] bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool active);

  [[nodiscard]] Transform& transform() { return transform_; }
  [[nodiscard]] const Transform& transform() const { return transform_; }
  [[nodiscard]] Engine& engine() const { return *engine_; }

  // Hierarchy. set_parent keeps the world position unless told otherwise; null makes a root object.
  [[nodiscard]] GameObject* parent() const { return parent_; }
  [[nodiscard]] GameObject* root();
  [[nodiscard]] const std::vector<GameObject*>& children() const { return children_; }
  [[nodiscard]] int child_count() const { return static_cast<int>(children_.size()); }
  [[nodiscard]] GameObject* child(int index) const;
  void set_parent(GameObject* parent, bool keep_world_position = true);
  // A descendant by path ("Panel/Button"), active or not; null when there is none.
  [[nodiscard]] GameObject* find_child(std::string_view path) const;
  [[nodiscard]] int sibling_index() const;
  void set_sibling_index(int index);
  [[nodiscard]] bool is_child_of(const GameObject& ancestor) const;

  // Components.
  template <class T, class... Args>
  T& add_component(Args&&... args);
  template <class T>
  [[nodiscard]] T* get_component() const;
  template <class T>
  [[nodiscard]] std::vector<T*> get_components() const;
  template <class T>
  [[nodiscard]] T* get_component_in_children(bool include_inactive = false) const;
  template <class T>
  [[nodiscard]] std::vector<T*> get_components_in_children(bool include_inactive = false) const;
  template <class T>
  [[nodiscard]] T* get_component_in_parent() const;
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named method on every behaviour of this object; logs an error when none has it.
  void send_message(std::string_view method);
  void send_message(std::string_view method, std::any argument);

  [[nodiscard]] bool persistent() const { return persistent_; }
  [[nodiscard]] bool destroy_pending() const { return destroy_pending_; }

 private:
  friend class Engine;
  friend class NameIndex;

  // Room made at the first component (and first child): most objects have a few, and growing one
  // by one would allocate at each.
  static constexpr std::size_t kComponentsReserved = 4;
  static constexpr std::size_t kChildrenReserved = 4;

  Component& attach(std::unique_ptr<Component> component);
  // Numbers the objects of a child list (or the root list) by position, from `from` on.
  static void renumber(std::vector<GameObject*>& list, std::size_t from = 0);
  void refresh_active_in_hierarchy(std::vector<GameObject*>& changed);
  void deliver_message(std::string_view method, const std::any* argument);

  Engine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool persistent_ = false;
  bool destroy_pending_ = false;
  bool destroyed_ = false;  // its on_destroy has run; freed at the end of the destruction stage
  bool staying_ = false;    // made by the scene being loaded, while the old one unloads
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;  // owned by the engine's object table
  std::uint32_t sibling_slot_ = 0;     // its position in its parent's child list or in the root list
  std::uint32_t name_slot_ = NameIndex::kUnlisted;
  std::vector<GameObject*>* name_list_ = nullptr;  // its name's list in the index while listed
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& GameObject::add_component(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "add_component takes a Component type");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *component;
  static_cast<Component&>(ref).frame_methods_ = frame_methods::of<T>();
  static_cast<Component&>(ref).contact_methods_ = contact_methods::of<T>();
  detail::count_component(*engine_, ref, detail::component_type_slot<T>());
  attach(std::move(component));
  return ref;
}

namespace detail {
template <class T>
T* component_as(Component* c) {
  if constexpr (std::is_same_v<T, Behaviour>) return c->as_behaviour();
  else return dynamic_cast<T*>(c);
}
}  // namespace detail

template <class T>
T* GameObject::get_component() const {
  for (const auto& c : components_)
    if (!c->destroy_pending_)
      if (auto* t = detail::component_as<T>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::get_components() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (!c->destroy_pending_)
      if (auto* t = detail::component_as<T>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::get_component_in_children(bool include_inactive) const {
  if (!include_inactive && !active_in_hierarchy_) return nullptr;
  if (T* own = get_component<T>()) return own;
  for (const GameObject* c : children_)
    if (T* found = c->get_component_in_children<T>(include_inactive)) return found;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::get_components_in_children(bool include_inactive) const {
  std::vector<T*> out;
  if (!include_inactive && !active_in_hierarchy_) return out;
  for (T* own : get_components<T>()) out.push_back(own);
  for (const GameObject* c : children_)
    for (T* found : c->get_components_in_children<T>(include_inactive)) out.push_back(found);
  return out;
}

template <class T>
T* GameObject::get_component_in_parent() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (T* found = o->get_component<T>()) return found;
  return nullptr;
}

template <class T>
T* Component::get_component() const {
  return owner_->get_component<T>();
}

}  // namespace engine
