/*
 * Appends named arguments in call order; a repeated name stays twice.
 */
#include "platform/anim/tween_args.h"

namespace engine {

TweenArgs& TweenArgs::set(std::string name, std::any value) {
  entries_.emplace_back(std::move(name), std::move(value));
  return *this;
}

}  // namespace engine
