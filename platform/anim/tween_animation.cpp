/*
 * Makes one tween from the component's scene data in awake() and kills it in on_destroy(). The
 * data is read just once, so changing a field later does not alter the tween.
 */
#include "platform/anim/tween_animation.h"

#include "platform/anim/tween.h"
#include "platform/core/animatable.h"
#include "platform/core/engine.h"

namespace engine {

void TweenAnimation::awake() {
  tween_ = make_tween();
  // If make_tween() found nothing to animate, the handle is empty and these calls do nothing.
  tween_.set_delay(delay).set_ease(ease).set_loops(loops, loop_type).set_relative(relative).set_auto_kill(auto_kill);
  tween_.set_id(id);
  // The manager skips a tween in the frame it was added, so this pause comes before its first
  // step.
  if (!autoplay) tween_.pause();
}

// Without completing, the object is not moved to the end value and no completion callback runs.
void TweenAnimation::on_destroy() { tween_.kill(false); }

TweenHandle TweenAnimation::make_tween() {
  Transform& tr = transform();
  switch (type) {
    case TweenAnimationType::Move: return tween::move(tr, end_value, duration);
    case TweenAnimationType::LocalMove: return tween::local_move(tr, end_value, duration);
    case TweenAnimationType::Rotate: return tween::rotate(tr, end_value, duration, rotate_mode);
    case TweenAnimationType::LocalRotate: return tween::local_rotate(tr, end_value, duration, rotate_mode);
    case TweenAnimationType::Scale: return tween::scale(tr, end_value, duration);
    case TweenAnimationType::Fade:
      // A missing component leads to the logged error below, not to an exception.
      if (auto* alpha = get_component<AlphaAnimatable>()) return tween::fade(*alpha, end_value.x, duration);
      break;
    case TweenAnimationType::Fill:
      if (auto* fill = get_component<FillAnimatable>()) return tween::fill(*fill, end_value.x, duration);
      break;
  }
  engine().log().error("The tween animation '" + id + "' of " + name() + " finds nothing to animate");
  return {};
}

int TweenAnimation::play_by_id(std::string_view id_to_play) { return tween::play(game_object(), id_to_play); }
int TweenAnimation::pause_by_id(std::string_view id_to_pause) { return tween::pause(game_object(), id_to_pause); }
int TweenAnimation::restart_by_id(std::string_view id_to_restart) {
  return tween::restart(game_object(), id_to_restart, true);
}

}  // namespace engine
