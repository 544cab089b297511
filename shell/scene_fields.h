#pragma once
// The fields a behaviour needs its scene data to set, declared where the behaviour is made, so that a
// check of the scene data can name every one the data left unset. A behaviour derives from SceneFields
// beside engine::Behaviour and declares its fields in its constructor, each under its own name:
//   REQUIRE_FIELDS(DropSide_Holder, Lifter_Sound, Sand_Sound);  // handles set, lists not empty
//   require_list("Confetti_Array", Confetti_Array, 6);           // a list of at least 6
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/spelled_names.h"

#define REQUIRE_FIELDS(...) require_spelled_fields(#__VA_ARGS__, __VA_ARGS__)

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
  // The fields under the names `spelled` gives them (see REQUIRE_FIELDS): a handle must be set, a list
  // must hold at least one element.
  template <class... Fields>
  void require_spelled_fields(std::string_view spelled, const Fields&... fields) {
    std::vector<std::string> names = engine::spelled_names(spelled);
    if (names.size() != sizeof...(fields)) throw std::invalid_argument("names do not match the fields");
    std::size_t i = 0;
    (require_any(std::move(names[i++]), fields), ...);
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
  template <class T>
  void require_any(std::string name, const engine::Ref<T>& field) { require_field(std::move(name), field); }
  template <class T>
  void require_any(std::string name, const std::vector<T>& list) { require_list(std::move(name), list); }

  std::vector<std::function<std::string()>> checks_;
};
