/*
 * Picks each drive number from its track's list by the car's stored level, through one lookup that
 * clamps a level outside the list. The car controller is filled before the run manager is looked
 * up, so a scene without one still gets a tuned car.
 */
#include "race/UpgradeLoader.h"

#include "platform/core/facades.h"
#include "race/GameManager_racingGame.h"
#include "race/race_keys.h"

using namespace engine;

void UpgradeLoader::awake() {
  carController->motorPower = at_level(engineUpgrade, "Engine");
  carController->maxSpeed = at_level(speedUpgrade, "Speed");
  carController->RotateForce = at_level(rotateUpgrade, "Suspension");
  manager = Objects::find_object_of_type<GameManager_racingGame>();
  if (!manager) return Debug::log_warning("A car made without a run manager: its fuel upgrade has no tank to set");
  manager->FuelTime = at_level(fuelUpgrade, "Fuel");
}

float UpgradeLoader::at_level(const std::vector<float>& values, std::string_view track) const {
  // For car 2 the "Engine" track reads key "Engine2"; an absent key reads 0 and takes the first
  // entry. On an empty list the index is still 0, and at() throws.
  const int level = race_keys::stored_index(race_keys::upgrade_level(track, carID), static_cast<int>(values.size()));
  return values.at(static_cast<std::size_t>(level));
}
