#include "platform/anim/animator_system.h"

#include <algorithm>

#include "platform/anim/animator.h"
#include "platform/core/engine.h"

namespace engine {

AnimatorSystem::AnimatorSystem(Engine& engine) : engine_(engine) {
  engine_.add_stage_hook(FrameStage::Animation, [this] { update(); });
}

void AnimatorSystem::add(Animator& animator) {
  if (animator.registered_) return;
  animator.registered_ = true;
  animator.slot_ = animators_.size();
  animators_.push_back(&animator);
  ++live_;
}

void AnimatorSystem::remove(Animator& animator) {
  if (!animator.registered_) return;
  animator.registered_ = false;
  animators_[animator.slot_] = nullptr;
  --live_;
  dirty_ = true;
}

void AnimatorSystem::update() {
  const FrameClock& clock = engine_.clock();
  const double scaled = clock.delta_time();
  const double unscaled = clock.unscaled_delta_time();
  const std::size_t count = animators_.size();  // animators enabled during the pass start next frame
  for (std::size_t i = 0; i < count; ++i) {
    Animator* a = animators_[i];
    if (!a || !a->alive()) continue;
    a->advance(a->update_mode == AnimatorUpdateMode::Normal ? scaled : unscaled);
  }
  if (!dirty_) return;
  std::erase(animators_, nullptr);
  for (std::size_t i = 0; i < animators_.size(); ++i) animators_[i]->slot_ = i;
  dirty_ = false;
}

}  // namespace engine
