#pragma once
#include <any>
#include <functional>
#include <vector>

#include "platform/ui/widgets/method_binding.h"

namespace engine {

class GameObject;

// A widget event (a click, a value change). Bindings by method name from the scene data run first, in
// the order they were added, then the listeners added by code. remove_all_listeners leaves the bindings,
// as the engine does. An exception from a call reaches the caller of invoke.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void add_listener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void remove_all_listeners() { listeners_.clear(); }
  void add_binding(MethodBinding binding) { bindings_.push_back(std::move(binding)); }
  [[nodiscard]] std::size_t listener_count() const { return listeners_.size(); }
  [[nodiscard]] const std::vector<MethodBinding>& bindings() const { return bindings_; }

  void invoke(const GameObject& source, Args... args) const {
    const auto bindings = bindings_;    // copies: a call may add or remove calls
    const auto listeners = listeners_;
    for (const MethodBinding& b : bindings) {
      if constexpr (sizeof...(Args) == 1) {
        const std::any value(args...);
        b.invoke(&value, source);
      } else {
        b.invoke(nullptr, source);
      }
    }
    for (const Listener& l : listeners) l(args...);
  }

 private:
  std::vector<MethodBinding> bindings_;
  std::vector<Listener> listeners_;
};

}  // namespace engine
