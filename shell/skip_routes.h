#pragma once
#include <string>
#include <vector>

// Where a skip reward goes: the scene whose skip was asked for, and the completion to call on that
// scene's live controller. The shell names no controller: the scene table gives one route per scene
// that a rewarded skip completes, and installs them when it registers the scenes.
struct SkipRoute {
  std::string scene;
  void (*complete)() = nullptr;  // does nothing when the controller is not alive
};

// The completion of a route: calls Completion on Controller's static `instance` when it is alive.
template <class Controller, auto Completion>
void on_live_instance() {
  if (Controller* live = Controller::instance.get_if_alive()) (live->*Completion)();
}

// The game's routing table, first match first; empty until the scenes are registered.
const std::vector<SkipRoute>& skip_routes();
void install_skip_routes(std::vector<SkipRoute> routes);
