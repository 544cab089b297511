#pragma once
#include "platform/core/animatable.h"
#include "platform/core/component.h"

namespace engine {

class GameObject;

// Settings shared by a UI subtree: its alpha multiplies the alphas below, interactable off makes every
// button, slider and toggle below refuse input, blocks_raycasts off lets pointers pass through every
// element below. A group that ignores parent groups starts the chain afresh; a disabled group counts
// for nothing. Alpha does not stop pointers (an invisible element still takes taps, as on the phone).
class CanvasGroup : public Component, public AlphaAnimatable {
 public:
  [[nodiscard]] float alpha() const override { return alpha_; }
  void set_alpha(float alpha) override;  // clamped to 0..1
  [[nodiscard]] bool interactable() const { return interactable_; }
  void set_interactable(bool on) { interactable_ = on; }
  [[nodiscard]] bool blocks_raycasts() const { return blocks_raycasts_; }
  void set_blocks_raycasts(bool on);
  [[nodiscard]] bool ignore_parent_groups() const { return ignore_parent_groups_; }
  void set_ignore_parent_groups(bool on);

  // What the groups on and above an object make of it.
  [[nodiscard]] static float alpha_for(const GameObject& object);
  [[nodiscard]] static bool interactable_for(const GameObject& object);
  [[nodiscard]] static bool blocks_raycasts_for(const GameObject& object);

  ~CanvasGroup() override;
  void on_attached() override;  // lists the group among the object's UI parts

 private:
  template <class Fn>
  static bool all_groups(const GameObject& object, Fn&& test);

  float alpha_ = 1;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
  bool ignore_parent_groups_ = false;
};

}  // namespace engine
