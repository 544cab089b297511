#pragma once
#include <string_view>

namespace engine {

// Touches made by a program rather than a finger: the autoplay child and scenario tests. The input
// layer implements it so that an injected tap takes exactly the path of a real one.
class TouchInjector {
 public:
  virtual ~TouchInjector() = default;
  // Presses and releases over the named object's screen position; false when it is not on screen.
  virtual bool tap(std::string_view target) = 0;
  // Presses on one object, moves over frames to the other and releases there.
  virtual bool drag(std::string_view from, std::string_view to) = 0;
  virtual void press_back() = 0;
  // Presses over the named object and keeps the finger down until lift(); false when it is not on screen.
  virtual bool hold(std::string_view target) = 0;
  virtual void lift() = 0;
  // True while an injected gesture is still being played out over frames.
  [[nodiscard]] virtual bool busy() const = 0;
};

}  // namespace engine
