#pragma once
#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A method called by name on the animator's object when the clip's playhead passes `time` (seconds).
struct AnimationEvent {
  double time = 0;
  std::string method;
  std::optional<std::any> argument;
};

// A state plays one clip of a given length; a looping clip starts over at its end, a non-looping one holds
// its last frame while its normalized time goes on growing past 1.
struct AnimatorState {
  std::string name;
  double length = 1;  // seconds
  bool loop = false;
  double speed = 1;
  std::vector<AnimationEvent> events;
};

enum class AnimatorParameterType { Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  bool default_value = false;
};

// A condition on a parameter: a bool true (If) or false (IfNot), or a trigger that is set (If).
struct AnimatorCondition {
  enum class Mode { If, IfNot };
  std::string parameter;
  Mode mode = Mode::If;
};

// A move from one state (or from any, when `from` is empty) to another once every condition holds and,
// with an exit time, the state's normalized time has reached it. Transitions are instant.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  std::optional<double> exit_time;
};

// The states, parameters and transitions of an animator, from the scene data; animators share it.
struct AnimatorController {
  std::string name;
  std::vector<AnimatorState> states;
  std::string default_state;  // empty: the first state
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorTransition> transitions;

  [[nodiscard]] int state_index(std::string_view state) const {
    for (std::size_t i = 0; i < states.size(); ++i)
      if (states[i].name == state) return static_cast<int>(i);
    return -1;
  }
  [[nodiscard]] int default_state_index() const {
    if (states.empty()) return -1;
    return default_state.empty() ? 0 : state_index(default_state);
  }
};

}  // namespace engine
