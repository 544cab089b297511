#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace scenes {

// What a child does in a scene, in order: the autoplay child and the scenario tests perform these
// through the same pointer path as a real touch.
struct ChildStep {
  enum class Kind { Wait, Tap, Drag, BackKey, WaitForObject, Hold, TapIfShown, SkipIfPlayed };
  Kind kind = Kind::Wait;
  double seconds = 0;   // Wait: scaled seconds; WaitForObject, Hold, TapIfShown: give up after this many
  std::string target;   // Tap, Drag (from), WaitForObject, Hold, TapIfShown: object name or path;
                        // SkipIfPlayed: a scene name
  std::string drag_to;  // Drag: object name or path to drop on; Hold: let go once this one shows
  std::size_t skip = 0;  // SkipIfPlayed: how many of the following steps to leave out
  std::string tool = {};  // Drag: the part of the dragged object that has to end over the target;
                          // empty: the finger itself ends there

  static ChildStep wait(double scaled_seconds) { return {Kind::Wait, scaled_seconds, "", ""}; }
  static ChildStep tap(std::string target) { return {Kind::Tap, 0, std::move(target), ""}; }
  static ChildStep drag(std::string from, std::string to) { return {Kind::Drag, 0, std::move(from), std::move(to)}; }
  // Drags `from` and aims by eye so that `tool`, which the dragged object carries, ends over `to`.
  static ChildStep drag_onto(std::string from, std::string tool, std::string to) {
    return {Kind::Drag, 0, std::move(from), std::move(to), 0, std::move(tool)};
  }
  static ChildStep back_key() { return {Kind::BackKey, 0, "", ""}; }
  static ChildStep wait_for(std::string target, double give_up_after) {
    return {Kind::WaitForObject, give_up_after, std::move(target), ""};
  }
  // Presses the target and keeps the finger down until `until` is active (or the time is up).
  static ChildStep hold(std::string target, std::string until, double give_up_after) {
    return {Kind::Hold, give_up_after, std::move(target), std::move(until)};
  }
  // Waits for the target to show and taps it; when it has not shown in time, goes on without a tap.
  static ChildStep tap_if_shown(std::string target, double give_up_after) {
    return {Kind::TapIfShown, give_up_after, std::move(target), ""};
  }
  // Leaves out the next `steps` steps when the child has already been in `scene` in this run.
  static ChildStep skip_if_played(std::string scene, std::size_t steps) {
    return {Kind::SkipIfPlayed, 0, std::move(scene), "", steps};
  }
};
using ChildPlan = std::vector<ChildStep>;

}  // namespace scenes
