/*
 * Sells upgrades through one shared path for four tracks. A Track ties a store key to its price
 * list and, through member pointers, to its two labels, so level_of, show_price and buy need no
 * case for each kind. LoadUpgrade has to run first, since it sets the car id that is part of every
 * level key. Coins and levels live in the store and are read again for each purchase.
 */
#include "race/Upgrade.h"

#include <string>

#include "platform/core/facades.h"
#include "race/race_keys.h"
#include "race/track_level.h"

using namespace engine;

namespace {
// Level 2 of 5 with the prefix "Level: " becomes "Level: 2 / 5".
std::string levels(int level, std::size_t top, const char* prefix) {
  return prefix + std::to_string(level) + " / " + std::to_string(top);
}
}  // namespace

Upgrade::Upgrade() {
  EXPOSE_METHODS(&Upgrade::LoadUpgrade, &Upgrade::EngineUpgrade, &Upgrade::SuspensionUpgrade, &Upgrade::FuelUpgrade,
                 &Upgrade::SpeedUpgrade, &Upgrade::StartGame, &Upgrade::SetControll);
  REQUIRE_FIELDS(CoinsTXT, TorqueTXT, SuspensionTXT, FuelTXT, SpeedTXT, priceTorqueTXT, priceSuspensionTXT,
                 priceFuelTXT, priceSpeedTXT, Shop, Loading, audioSource, ControllAsist);
}

// In the order the garage refreshes them.
std::vector<Upgrade::Track> Upgrade::tracks() const {
  // The purchase handlers pick their track by its place in this list, so a new order here must be
  // matched there. The price pointers refer to this object's own lists.
  return {{"Engine", &enginePrice, &Upgrade::TorqueTXT, &Upgrade::priceTorqueTXT},
          {"Suspension", &suspensionPrice, &Upgrade::SuspensionTXT, &Upgrade::priceSuspensionTXT},
          {"Fuel", &fuelPrice, &Upgrade::FuelTXT, &Upgrade::priceFuelTXT},
          {"Speed", &speedPrice, &Upgrade::SpeedTXT, &Upgrade::priceSpeedTXT}};
}

// A car can stand at any level from 0 to the track's top; a stored level outside that is used clamped.
int Upgrade::level_of(const Track& track) const {
  const int top = static_cast<int>(track.prices->size());
  // One more than the number of prices, because the top level counts too: 3 prices allow levels 0
  // to 3.
  return race_keys::stored_index(race_keys::upgrade_level(track.key, id), top + 1);
}

void Upgrade::LoadUpgrade() {
  id = race_keys::read_int(race_keys::SelectedCar);
  for (const Track& track : tracks()) {
    const int level = level_of(track);
    (this->*track.level_label)->set_text(levels(level, track.prices->size(), "Level: "));
    show_price(track, level);
  }
  CoinsTXT->set_text(std::to_string(race_keys::read_int(race_keys::Coins)));
}

void Upgrade::show_price(const Track& track, int level) {
  const auto& prices = *track.prices;
  // At the top level there is no next price to read; with 3 prices, level 3 shows "Completed".
  const bool more = static_cast<std::size_t>(level) < prices.size();
  (this->*track.price_label)->set_text(more ? std::to_string(prices[static_cast<std::size_t>(level)]) + " $" : "Completed");
}

// The temporary list lives until the whole call has finished, so the reference passed to buy stays
// valid.
void Upgrade::EngineUpgrade() { buy(tracks()[0]); }
void Upgrade::SuspensionUpgrade() { buy(tracks()[1]); }
void Upgrade::FuelUpgrade() { buy(tracks()[2]); }
void Upgrade::SpeedUpgrade() { buy(tracks()[3]); }

void Upgrade::buy(const Track& track) {
  const auto& prices = *track.prices;
  const int level = level_of(track);
  // A finished track has nothing left to sell, and the price lookup below relies on this check.
  if (static_cast<std::size_t>(level) >= prices.size()) return;
  const int price = prices[static_cast<std::size_t>(level)];
  const int coins = race_keys::read_int(race_keys::Coins);
  // Having exactly the price is enough. With prices 100, 200, 300, level 1 and 250 coins, the
  // purchase costs 200, leaves 50 coins, stores level 2 and then shows 300 as the next price.
  if (coins < price) {
    Shop->set_active(true);
    audioSource->play_one_shot(Caution);
    return;
  }
  audioSource->play_one_shot(Buy);
  race_keys::write_int(race_keys::Coins, coins - price);
  race_keys::write_int(race_keys::upgrade_level(track.key, id), level + 1);
  CoinsTXT->set_text(std::to_string(coins - price));
  (this->*track.level_label)->set_text(levels(level + 1, prices.size(), "Level : "));
  show_price(track, level + 1);
}

void Upgrade::StartGame() {
  Loading->set_active(true);
  // Keeps the coin balance as it stood before the race.
  race_keys::write_int(race_keys::AllScoreTemp, race_keys::read_int(race_keys::Coins));
  // The stored level is brought into the range of existing tracks before it is turned into a
  // scene.
  const int level = race_keys::clamped_index(race_keys::SelectedLevel, race_keys::read_int(race_keys::SelectedLevel),
                                             race_track_count());
  Scenes::load_async(race_track_scene(level));
  // The garage hides itself only after the load has been requested.
  game_object().set_active(false);
}

void Upgrade::SetControll() { start_routine(StoreAssistance()); }

Routine Upgrade::StoreAssistance() {
  co_await next_frame();  // the toggle has its new state by then
  race_keys::write_int(race_keys::Assistance, ControllAsist->is_on() ? race_keys::kOn : 0);
}
