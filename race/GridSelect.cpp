/*
 * Runs buying and selecting over ownership flags in the store, each named by the grid's prefix and
 * an item number. Everything turns on id: while item id is owned, a button press selects;
 * otherwise it tries to buy the pressed item. Both routes to a selection end in choose, which
 * stores the number and swaps the menus.
 */
#include "race/GridSelect.h"

#include "platform/core/facades.h"
#include "race/race_keys.h"

using namespace engine;

GridSelect::GridSelect(std::string prefix, std::string selected_key)
    : prefix_(std::move(prefix)), selected_key_(std::move(selected_key)) {
  EXPOSE_METHODS(&GridSelect::Buy, &GridSelect::Select);
  REQUIRE_FIELDS(CoinsTXT, shop, nextMenu, currentMenu, locks);
}

bool GridSelect::owned(int item) const { return race_keys::is_on(owned_key(item)); }

void GridSelect::hide_owned_locks() {
  for (std::size_t i = 0; i < locks.size(); ++i)
    if (owned(static_cast<int>(i))) locks[i]->set_active(false);
}

void GridSelect::Buy(int num) {
  // With car 0 current and owned, pressing car 2 chooses car 2 if that is owned and car 0 if not;
  // the level grid keeps id either way.
  if (owned(id)) return choose(selection_for(num));
  if (owned(num)) {
    Debug::log(owned_key(num) + " is owned already; nothing is charged");
    return;
  }
  if (!race_keys::buy(owned_key(num), priceList.at(static_cast<std::size_t>(num)))) {
    shop->set_active(true);
    return;
  }
  locks.at(static_cast<std::size_t>(num))->set_active(false);
  CoinsTXT->set_text(std::to_string(race_keys::read_int(race_keys::Coins)));
}

void GridSelect::Select() {
  if (owned(id)) choose(id);
}

void GridSelect::choose(int item) {
  race_keys::write_int(selected_key_, item);
  nextMenu->set_active(true);
  currentMenu->set_active(false);
}

LevelSelect::LevelSelect() : GridSelect("Level", std::string(race_keys::SelectedLevel)) {
  EXPOSE_METHODS(&LevelSelect::SetLevelID);
}

void LevelSelect::start() {
  // Written before the locks are hidden, so level 0 loses its lock on the first visit too.
  race_keys::write_int(race_keys::level_owned(0), race_keys::kOn);
  hide_owned_locks();
  for (std::size_t i = 0; i < levelTexts.size() && i < priceList.size(); ++i)
    levelTexts[i]->set_text(std::to_string(priceList[i]));
}

CarSelect::CarSelect() : GridSelect("Car", std::string(race_keys::SelectedCar)) {
  EXPOSE_METHODS(&CarSelect::SetCarID);
}
