#pragma once
#include <functional>
#include <string_view>
#include <vector>

// Where a skip reward goes: the scene whose skip was asked for, and the completion to call on that
// scene's live controller.
struct SkipRoute {
  std::string_view scene;
  std::function<void()> complete;  // does nothing when the controller is not alive
};

// A row for a controller class with a static `instance` handle and a completion method.
template <class Controller, auto Completion>
SkipRoute route_to(std::string_view scene) {
  return {scene, [] {
            if (Controller* live = Controller::instance.get_if_alive()) (live->*Completion)();
          }};
}

// The game's routing table, first match first.
const std::vector<SkipRoute>& skip_routes();
