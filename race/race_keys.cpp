/*
 * Builds the numbered key names of the race and reads or changes their ints in the shared
 * progression store. Indices read from the store pass through one clamp, so callers can use them
 * on a list that isn't empty.
 */
#include "race/race_keys.h"

#include <algorithm>

#include "platform/core/facades.h"

namespace race_keys {

std::string level_owned(int level) { return "Level" + std::to_string(level); }
std::string car_owned(int car) { return "Car" + std::to_string(car); }
std::string upgrade_level(std::string_view track, int car) { return std::string(track) + std::to_string(car); }
std::string best_distance(int level) { return "BestDistance" + std::to_string(level); }

bool is_on(std::string_view key) { return read_int(key) == kOn; }
void add_coins(int amount) { progression::add_to_int(Coins, amount); }

// Coins equal to the price are enough and leave 0. Ownership isn't looked at here, so a second
// call for the same key charges again; a caller rules that out with is_on.
bool buy(std::string_view owned_key, int price) {
  const int coins = read_int(Coins);
  if (coins < price) return false;
  write_int(Coins, coins - price);
  write_int(owned_key, kOn);
  return true;
}

int stored_index(std::string_view key, int count) { return clamped_index(key, read_int(key), count); }

int clamped_index(std::string_view what, int value, int count) {
  if (value >= 0 && value < count) return value;
  // With 3 items, 7 becomes 2 and -1 becomes 0. The inner max keeps the upper bound at 0 for an
  // empty list, since std::clamp needs bounds in order.
  const int used = std::clamp(value, 0, std::max(count - 1, 0));
  engine::Debug::log_warning(std::string(what) + " = " + std::to_string(value) + " is outside its list of " +
                             std::to_string(count) + "; " + std::to_string(used) + " is used");
  return used;
}

}  // namespace race_keys
