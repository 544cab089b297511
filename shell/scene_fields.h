#pragma once
// The fields a behaviour needs its scene data to set, declared where the behaviour is made, so that a
// check of the scene data can name every one the data left unset. A behaviour derives from SceneFields
// beside engine::Behaviour and declares its fields in its constructor:
//   require_field("DropSide_Holder", DropSide_Holder);
//   require_fields<engine::AudioSource>({{"Lifter_Sound", Lifter_Sound}, {"Sand_Sound", Sand_Sound}});
//   require_list("Confetti_Array", Confetti_Array, 6);
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/ref.h"

class SceneFields {
 public:
  // One line for each declared field that is unset, holds a dead object, or is a list that is too short.
  [[nodiscard]] std::vector<std::string> unset_fields() const;

 protected:
  SceneFields() = default;
  ~SceneFields() = default;

  template <class T>
  void require_field(std::string name, const engine::Ref<T>& field) {
    checks_.push_back([name = std::move(name), &field]() -> std::string {
      return field.alive() ? "" : name + " is not set";
    });
  }
  template <class T>
  struct Named {
    const char* name;
    const engine::Ref<T>& field;
  };
  template <class T>
  void require_fields(std::initializer_list<Named<T>> fields) {
    for (const Named<T>& f : fields) require_field(f.name, f.field);
  }
  // A list with at least `at_least` elements; a list of handles also has every element set.
  template <class T>
  void require_list(std::string name, const std::vector<T>& list, std::size_t at_least = 1) {
    checks_.push_back([name = std::move(name), &list, at_least]() -> std::string {
      if (list.size() < at_least)
        return name + " holds " + std::to_string(list.size()) + " of at least " + std::to_string(at_least);
      if constexpr (requires(const T& element) { element.alive(); })
        for (std::size_t i = 0; i < list.size(); ++i)
          if (!list[i].alive()) return name + "[" + std::to_string(i) + "] is not set";
      return "";
    });
  }

 private:
  std::vector<std::function<std::string()>> checks_;
};
