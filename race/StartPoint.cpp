/*
 * Reads the stored car number, bounded by the length of the list, and creates that template; an
 * empty list makes the lookup throw.
 */
#include "race/StartPoint.h"

#include "platform/core/facades.h"
#include "race/race_keys.h"

using namespace engine;

void StartPoint::start() {
  const int car = race_keys::stored_index(race_keys::SelectedCar, static_cast<int>(cars.size()));
  GameObject* placed = Objects::instantiate(cars.at(static_cast<std::size_t>(car)));
  placed->transform().set_position(transform().position());
  placed->transform().set_euler_angles(transform().euler_angles());
}
