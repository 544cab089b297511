/*
 * Shows distance, fuel and coins on a track and keeps its best distance. start() fills the display
 * and launches FindCar, which sets Started a frame later; until then update() draws only the fuel.
 * The best distance is written when the car reaches targetDistance, or by the base class through
 * on_roof_loss().
 */
#include "race/GameManager.h"

#include <cmath>
#include <string>

#include "platform/core/facades.h"
#include "race/race_keys.h"
#include "race/track_level.h"

using namespace engine;

namespace {
constexpr float kIconRow = 21;  // the car icon's height on the distance bar
}

GameManager::GameManager() : RaceManagerBase(1, 0.35f, 1, 0.1) {
  REQUIRE_FIELDS(FuelBar_Zorvane, DistanceBar_Zorvane);
}

void GameManager::start() {
  if (GameObject* icon = Objects::find("MovingCar")) icon->transform().set_local_position({-100, kIconRow, 0});
  _instance = this;
  Winning_Coins_Zorvane = 0;
  Time::set_target_frame_rate(60);
  DitanceSlider->game_object().set_active(true);
  DitanceSlider->set_max_value(static_cast<float>(targetDistance));
  Coins = race_keys::read_int(race_keys::Coins);
  CoinTXT->set_text(std::to_string(Coins));
  start_routine(FindCar());
}

Routine GameManager::FindCar() {
  co_await next_frame();
  // The search comes before Started is set, because update() reads the player's position as soon
  // as that flag is true.
  player = Objects::find_with_tag("Car");
  Started = true;
}

void GameManager::update() {
  if (Started) {
    const float x = player->transform().position().x;
    // Finished lets the recording and the hiding of the car happen once, although x stays past the
    // target.
    if (x >= static_cast<float>(targetDistance) && !Finished) {
      Finished = true;
      record_best_distance();
      if (GameObject* body = Objects::find_with_tag("Player"); body && body->parent())
        body->parent()->set_active(false);  // the car leaves the screen
    }
    if (show_furthest(x)) {
      // With a divisor of 1000, x = 500 gives a fill of 0.5 and puts the icon at 100.
      const float fill = x / DistanceBar_Dividing_Zorvane;
      DistanceBar_Zorvane->set_fill_amount(fill);
      if (GameObject* icon = Objects::find("MovingCar")) icon->transform().set_local_position({fill * 200, kIconRow, 0});
    }
  }
  FuelBar_Zorvane->set_fill_amount(TotalFuel / 100);
}

void GameManager::AddCoin(int value) {
  play_coin_sound();
  Coins = progression::saturating_add(Coins, value);  // read from the store, which may hold any int
  CoinTXT->set_text(std::to_string(Coins));
}

// Keeps the best: a shorter run leaves the stored distance as it is.
void GameManager::record_best_distance() {
  // Rounds up, so 1234.2 is kept as 1235.
  const int distance = static_cast<int>(std::ceil(player->transform().position().x));
  const std::string key = race_keys::best_distance(race_track_level());
  // The key test lets a first run store its distance even when it is zero or less.
  if (!Prefs::has_key(key) || distance > race_keys::read_int(key)) race_keys::write_int(key, distance);
}
