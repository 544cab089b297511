#pragma once
#include <vector>

#include "platform/core/engine_system.h"

namespace engine {

class Animator;

// Advances the enabled animators at FrameStage::Animation, in the order they were enabled.
class AnimatorSystem : public EngineSystem {
 public:
  explicit AnimatorSystem(Engine& engine);

  void add(Animator& animator);
  void remove(Animator& animator);
  [[nodiscard]] std::size_t size() const { return live_; }

 private:
  void update();

  Engine& engine_;
  std::vector<Animator*> animators_;  // null slots are removed after each pass
  std::size_t live_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
