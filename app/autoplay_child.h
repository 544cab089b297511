#pragma once
#include <cstddef>
#include <optional>
#include <set>
#include <string>

#include "scenes/aimed_drag.h"
#include "scenes/child_plan.h"

namespace engine {
class Engine;
class TouchInjector;
}
namespace scenes {
class SceneTable;
}

namespace app {

// The scripted child: in every scene it performs the steps the scene table gives for how a child
// plays it, through the engine's touch injector, so each tap takes the path of a real touch. It
// remembers the scenes it has been in during the run, so a plan can leave out what was played.
class AutoplayChild {
 public:
  AutoplayChild(engine::Engine& engine, const scenes::SceneTable& table);
  void act();  // once per frame, at the input stage

 private:
  void begin_scene(const std::string& scene);
  bool perform_step();  // true when the current step is over
  bool hold(const scenes::ChildStep& step, double elapsed, engine::TouchInjector& input);
  bool drag_onto(const scenes::ChildStep& step);

  engine::Engine& engine_;
  const scenes::SceneTable& table_;
  std::string scene_;
  unsigned long seen_scene_changes_ = ~0ul;  // the active scene's change count when scene_ was last compared
  const scenes::ChildPlan* plan_ = nullptr;  // the plan of scene_, looked up once per scene
  std::set<std::string> visited_;
  std::size_t step_ = 0;
  double step_started_ = 0;
  bool step_begun_ = false;
  bool warned_no_input_ = false;
  bool holding_ = false;
  std::optional<scenes::AimedDrag> aimed_;  // a drag that carries a tool onto its target
};

}  // namespace app
