/*
 * Provides the missions' shared helpers for switching art, reporting progress, spinning wheels and
 * moving or scaling objects. The timed ones return at once and report their end through a
 * callback; a chain of scale steps runs by having each tween's completion start the next step.
 */
#include "missions/mission_steps.h"

#include <memory>

#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "services/analytics/AnalyticsManager.h"

using namespace engine;

namespace mission_steps {

void show_working_art(GameObject& static_art, GameObject& animated_art, bool working) {
  static_art.set_active(!working);
  animated_art.set_active(working);
}

namespace {

GAProgressionStatus progression_status(std::string_view status) {
  if (status == "Start") return GAProgressionStatus::Start;
  if (status == "Complete") return GAProgressionStatus::Complete;
  // "Back" ends up here, and so does any status spelled differently, without an error.
  return GAProgressionStatus::Fail;
}

// The closures share one step list but refer to the object itself, which must therefore outlive
// the chain.
void run_step(GameObject& object, std::shared_ptr<const std::vector<ScaleStep>> steps, std::size_t next,
              std::function<void()> done) {
  if (next == steps->size()) {
    if (done) done();
    return;
  }
  const ScaleStep& step = (*steps)[next];
  // Read before the step's delay begins. Two By steps of 0.2 from size 1 lead to 1.2 and then 1.4.
  const Vec3 now = object.transform().local_scale();
  const Vec3 to = step.kind == ScaleStep::Kind::Own ? Vec3{now.x, now.y, 1}
                  : step.kind == ScaleStep::Kind::To ? Vec3{step.amount, step.amount, 1}
                                                     : Vec3{now.x + step.amount, now.y + step.amount, 1};
  tween::scale(object.transform(), to, step.seconds)
      .set_delay(step.delay)
      .on_complete([&object, steps = std::move(steps), next, done = std::move(done)] {
        run_step(object, steps, next + 1, done);
      });
}

}  // namespace

void report(std::string_view mode, std::string_view status) {
  const std::string scene = Scenes::active_name();
  AnalyticsManager::ReportCustomEvent(AnalyticsType::GameData, {std::string(mode), scene, std::string(status)});
  AnalyticsManager::ReportProgressionEvent(progression_status(status), scene + "_GamePlay");
}

void scale_steps(GameObject& object, std::vector<ScaleStep> steps, std::function<void()> done) {
  run_step(object, std::make_shared<const std::vector<ScaleStep>>(std::move(steps)), 0, std::move(done));
}

void pause_steps(GameObject& object, double first_delay, std::function<void()> done) {
  using K = ScaleStep::Kind;
  // These add up to 0.45 s, so with a first delay of 1 s `done` runs after 1.45 s.
  scale_steps(object, {{K::Own, 0, 0.08, first_delay}, {K::Own, 0, 0.1}, {K::Own, 0, 0.12}, {K::Own, 0, 0.15}},
              std::move(done));
}

void play_burst(ParticleSystem& burst) {
  burst.game_object().set_active(true);
  burst.play();
}

void spin_wheel(GameObject& wheel, float degrees) {
  constexpr double kTurnSeconds = 1.5;
  tween::local_rotate(wheel.transform(), {0, 0, degrees}, kTurnSeconds, RotateMode::FastBeyond360)
      .set_ease(Ease::Linear)
      .set_loops(-1, LoopType::Restart);
}

// Found by its transform, so callers need not keep a handle to the endless spin.
void stop_wheel(GameObject& wheel) { tween::kill(wheel.transform()); }

void move_x(GameObject& object, float x, double seconds, double delay, std::function<void()> done) {
  TweenHandle move = tween::local_move_x(object.transform(), x, seconds).set_ease(Ease::Linear).set_delay(delay);
  // An empty function is not attached, since calling one would throw.
  if (done) move.on_complete(std::move(done));
}

}  // namespace mission_steps
