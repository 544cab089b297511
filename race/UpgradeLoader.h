#pragma once
#include <vector>

#include "minigames/vehicle/CarController.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "shell/scene_fields.h"

class GameManager_racingGame;

// On each car template: when the car is made, turns its stored upgrade levels into its drive numbers
// (before the vehicle's own start copies them) and the run manager's fuel tick, when the scene has one.
class UpgradeLoader : public engine::Behaviour, public SceneFields {
 public:
  int carID = 0;
  engine::Ref<CarController> carController;
  // Indexed by upgrade level: one entry more than the garage's price list of the same track.
  std::vector<float> engineUpgrade, speedUpgrade, rotateUpgrade, fuelUpgrade;
  bool debug = false;  // not read

  UpgradeLoader() {
    REQUIRE_FIELDS(carController, engineUpgrade, speedUpgrade, rotateUpgrade, fuelUpgrade);
  }
  void awake() override;

 private:
  [[nodiscard]] float at_level(const std::vector<float>& values, std::string_view track) const;
  engine::Ref<GameManager_racingGame> manager;
};
