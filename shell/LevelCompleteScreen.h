#pragma once
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

// The level-complete screen's balloon shower: fifty balloons, one every 0.75 s after a second, rising
// from both sides of the screen, twice as often from the right.
class LevelCompleteScreen : public engine::Behaviour {
 public:
  static constexpr int kBalloons = 50;
  std::vector<std::string> balloonTemplates;  // resource paths of the stored balloon templates
  engine::Ref<engine::GameObject> balloonsParent;

  void start() override;

 private:
  engine::Routine balloon_shower();
  void release_balloon();
};
