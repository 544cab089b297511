/*
 * Plays a scene's plan one step at a time from a hook on the engine's input stage. Each frame
 * act() looks for a scene change, fetches the new plan through begin_scene(), then runs steps
 * until perform_step() reports one that isn't over. Holds and tool drags last several frames, so
 * hold() and drag_onto() keep their progress in holding_ and aimed_, which begin_scene() clears or
 * cancels.
 */
#include "app/autoplay_child.h"

#include "platform/core/engine.h"
#include "platform/core/touch_injector.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scripted_touches.h"
#include "scenes/scene_table.h"

namespace app {

using scenes::ChildStep;

AutoplayChild::AutoplayChild(engine::Engine& engine, const scenes::SceneTable& table) : engine_(engine), table_(table) {
  // The hook captures this, so the child must stay at its address while the engine still steps
  // frames.
  engine_.add_stage_hook(engine::FrameStage::Input, [this] { act(); });
}

void AutoplayChild::begin_scene(const std::string& scene) {
  scene_ = scene;
  plan_ = table_.child_plan(scene);
  visited_.insert(scene);
  step_ = 0;
  step_begun_ = false;
  if (holding_) {  // a finger held over the last scene comes up
    if (engine::TouchInjector* input = engine_.touch_injector()) input->lift();
    holding_ = false;
  }
  if (aimed_) aimed_->cancel();
}

void AutoplayChild::act() {
  const engine::SceneManager& scenes = engine_.scenes();
  // The count starts at ~0ul, which makes the first frame compare names too.
  if (scenes.active_changes() != seen_scene_changes_) {
    seen_scene_changes_ = scenes.active_changes();
    if (scenes.active_scene_name() != scene_) begin_scene(scenes.active_scene_name());
  }
  if (!plan_) return;
  while (step_ < plan_->size()) {
    const ChildStep& step = (*plan_)[step_];
    if (step.kind == ChildStep::Kind::SkipIfPlayed) {
      // The skip is counted from the step after this one: at step 3 with skip 2, a played target
      // leads to step 6, otherwise to step 4. A jump past the end simply ends the plan.
      step_ += 1 + (visited_.contains(step.target) ? step.skip : 0);
      continue;
    }
    if (!step_begun_) {
      step_begun_ = true;
      step_started_ = engine_.clock().time();
    }
    // Steps that end at once run on within the same frame; an unfinished one is tried again next
    // frame with its start time kept.
    if (!perform_step()) return;
    ++step_;
    step_begun_ = false;
  }
}

bool AutoplayChild::perform_step() {
  const ChildStep& step = (*plan_)[step_];
  const double elapsed = engine_.clock().time() - step_started_;
  engine::TouchInjector* input = engine_.touch_injector();
  // The epsilon keeps rounding in the summed frame times from costing one more frame.
  if (step.kind == ChildStep::Kind::Wait) return elapsed + engine::FrameClock::kEpsilon >= step.seconds;
  if (step.kind == ChildStep::Kind::WaitForObject)
    return engine_.find(step.target) != nullptr || elapsed >= step.seconds;
  if (!input) {
    if (!warned_no_input_) engine_.log().warning("The autoplay child has no touch input to play with");
    warned_no_input_ = true;
    // The step counts as over, so the plan still runs through, with only its waits taking time.
    return true;
  }
  // Comes before the busy test so that a drag under way reaches advance() every frame, whatever
  // busy() says.
  if (step.kind == ChildStep::Kind::Drag && !step.tool.empty()) return drag_onto(step);
  if (input->busy()) return false;
  if (step.kind == ChildStep::Kind::Hold) return hold(step, elapsed, *input);
  if (step.kind == ChildStep::Kind::TapIfShown) {
    if (engine_.find(step.target) == nullptr) return elapsed >= step.seconds;
    input->tap(step.target);
    return true;
  }
  switch (step.kind) {
    case ChildStep::Kind::Tap:
      if (!input->tap(step.target)) engine_.log().warning("Autoplay: nothing to tap at '" + step.target + "'");
      break;
    case ChildStep::Kind::Drag:
      if (!input->drag(step.target, step.drag_to))
        engine_.log().warning("Autoplay: can't drag '" + step.target + "' to '" + step.drag_to + "'");
      break;
    case ChildStep::Kind::BackKey: input->press_back(); break;
    default: break;
  }
  return true;
}

// The first call presses and later calls decide when to lift: once the object named in drag_to
// exists or the seconds are up. A press that fails ends the step at once.
bool AutoplayChild::hold(const ChildStep& step, double elapsed, engine::TouchInjector& input) {
  if (!holding_) {
    holding_ = input.hold(step.target);
    if (!holding_) engine_.log().warning("Autoplay: nothing to hold at '" + step.target + "'");
    return !holding_;
  }
  if (engine_.find(step.drag_to) == nullptr && elapsed < step.seconds) return false;
  input.lift();
  holding_ = false;
  return true;
}

bool AutoplayChild::drag_onto(const ChildStep& step) {
  if (aimed_ && aimed_->active()) return aimed_->advance();
  auto* events = engine_.find_system<engine::EventSystem>();
  if (!events) return true;
  if (!aimed_) aimed_.emplace(engine_, *events);
  if (events->scripted().busy()) return false;
  // A drag that has begun is not over yet: later frames carry it on through advance() above.
  if (aimed_->begin(step.target, step.tool, step.drag_to)) return false;
  engine_.log().warning("Autoplay: can't drag '" + step.target + "' to '" + step.drag_to + "'");
  return true;
}

}  // namespace app
