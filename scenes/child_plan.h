#pragma once
#include <string>
#include <vector>

namespace scenes {

// What a child does in a scene, in order: the autoplay child and the scenario tests perform these
// through the same pointer path as a real touch.
struct ChildStep {
  enum class Kind { Wait, Tap, Drag, BackKey, WaitForObject, Hold };
  Kind kind = Kind::Wait;
  double seconds = 0;   // Wait: scaled seconds; WaitForObject, Hold: give up after this many
  std::string target;   // Tap, Drag (from), WaitForObject, Hold: object name or path
  std::string drag_to;  // Drag: object name or path to drop on; Hold: let go once this one shows

  static ChildStep wait(double scaled_seconds) { return {Kind::Wait, scaled_seconds, "", ""}; }
  static ChildStep tap(std::string target) { return {Kind::Tap, 0, std::move(target), ""}; }
  static ChildStep drag(std::string from, std::string to) { return {Kind::Drag, 0, std::move(from), std::move(to)}; }
  static ChildStep back_key() { return {Kind::BackKey, 0, "", ""}; }
  static ChildStep wait_for(std::string target, double give_up_after) {
    return {Kind::WaitForObject, give_up_after, std::move(target), ""};
  }
  // Presses the target and keeps the finger down until `until` is active (or the time is up).
  static ChildStep hold(std::string target, std::string until, double give_up_after) {
    return {Kind::Hold, give_up_after, std::move(target), std::move(until)};
  }
};
using ChildPlan = std::vector<ChildStep>;

}  // namespace scenes
