#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/core/component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Plays the states of its controller at FrameStage::Animation while enabled and active; a disabled
// animator neither advances nor fires events. Enabling it starts over from the default state with the
// parameters at their defaults, as rebind() does. A state entered during a frame first advances in the
// next one, so an event at clip time t fires on the frame t seconds after the state was entered.
class Animator : public Component {
 public:
  AnimatorUpdateMode update_mode = AnimatorUpdateMode::Normal;
  double speed = 1;

  void set_controller(std::shared_ptr<const AnimatorController> controller);  // starts over in its default state
  [[nodiscard]] const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  // Enters the state; without a normalized time a state that is already playing goes on undisturbed.
  void play(std::string_view state);
  void play(std::string_view state, double normalized_time);
  void cross_fade(std::string_view state, double duration);  // blending is not modelled: an instant switch
  void rebind();

  void set_bool(std::string_view name, bool value);
  [[nodiscard]] bool get_bool(std::string_view name) const;
  void set_trigger(std::string_view name);
  void reset_trigger(std::string_view name);

  [[nodiscard]] std::string_view current_state() const;  // empty when there is none
  [[nodiscard]] bool is_in_state(std::string_view state) const { return current_state() == state; }
  [[nodiscard]] double normalized_time() const;
  [[nodiscard]] double state_time() const { return time_; }

  void advance(double dt);  // the animation system's step

  void on_enable() override;
  void on_disable() override;

 private:
  struct Parameter {
    const AnimatorParameter* definition;
    bool value;
  };

  void enter(int state, double time);
  void fire_events(double from, double to, bool inclusive_from);
  bool take_transition();
  [[nodiscard]] bool conditions_hold(const AnimatorTransition& transition) const;
  [[nodiscard]] Parameter* parameter(std::string_view name, AnimatorParameterType type);
  [[nodiscard]] const AnimatorState* state() const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Parameter> parameters_;
  int state_ = -1;
  double time_ = 0;
  bool fresh_ = true;        // no advance since the state was entered: events at the entry time fire too
  long entered_frame_ = -1;  // entered in this frame: it first advances in the next one
  unsigned entries_ = 0;     // grows at every entry, so events of a left state stop firing
  std::size_t slot_ = 0;
  bool registered_ = false;

  friend class AnimatorSystem;
};

}  // namespace engine
