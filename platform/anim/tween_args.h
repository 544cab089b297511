#pragma once
#include <any>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/errors.h"

namespace engine {

// A bad argument table: an unknown name, or a value of the wrong type. The message names the argument.
class TweenArgumentError : public EngineError {
 public:
  using EngineError::EngineError;
};

// The named arguments of an argument-table tween: {{"x", 1.2f}, {"time", 0.5}, {"easetype", "linear"}}.
// Names are matched without regard to case, as scene data writes them either way.
class TweenArgs {
 public:
  using Entry = std::pair<std::string, std::any>;

  TweenArgs() = default;
  TweenArgs(std::initializer_list<Entry> entries) : entries_(entries) {}

  TweenArgs& set(std::string name, std::any value);
  [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
