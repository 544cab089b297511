#include "missions/mission_steps.h"

#include "platform/anim/tween.h"

using namespace engine;

namespace mission_steps {

void show_working_art(GameObject& static_art, GameObject& animated_art, bool working) {
  static_art.set_active(!working);
  animated_art.set_active(working);
}

void move_x(GameObject& object, float x, double seconds, double delay, std::function<void()> done) {
  TweenHandle move = tween::local_move_x(object.transform(), x, seconds).set_ease(Ease::Linear).set_delay(delay);
  if (done) move.on_complete(std::move(done));
}

}  // namespace mission_steps
