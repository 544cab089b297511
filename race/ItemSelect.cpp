/*
 * Steps an index through the icon list and redraws the carousel round it. PrevCar, NextCar and the
 * opening all go through step, which moves the index, sets the three images and ends in refresh
 * for lock and price. Position and selection have separate keys in the store: stepping saves the
 * first, SelectCurrent the second. Ownership is read from the store whenever it is needed, so no
 * copy of it has to be kept up to date here.
 */
#include "race/ItemSelect.h"

#include "platform/core/facades.h"
#include "race/race_keys.h"

using namespace engine;

namespace {
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kClear{0, 0, 0, 0};
}  // namespace

ItemSelect::ItemSelect() {
  EXPOSE_METHODS(&ItemSelect::PrevCar, &ItemSelect::NextCar, &ItemSelect::SelectCurrent, &ItemSelect::Buy);
  REQUIRE_FIELDS(currentItemImage, prevItemImage, nextItemImage, CurentValue, coinsTXT, shopOffer, lockIcon, nextMen,
                 currentAnimator, audioSource);
  // The opening moves one item away and back, which needs a second item.
  require_list("itemIcons", itemIcons, 2);
}

std::string ItemSelect::owned_key() const {
  return itemType == ItemType::Level ? race_keys::level_owned(id) : race_keys::car_owned(id);
}

// The opening lays the images out by one move away and back, ending where the carousel was left; the
// stored position is only read here, so a bad one stays as it was.
void ItemSelect::start() {
  coinsTXT->set_text(std::to_string(race_keys::read_int(race_keys::Coins)));
  id = race_keys::stored_index(itemType == ItemType::Level ? race_keys::LevelID : race_keys::CarID, count());
  currentItemImage->set_sprite(itemIcons.at(static_cast<std::size_t>(id)));
  // Position 3 goes to 2 and back to 3; position 0 has nothing before it, so it goes to 1 and
  // back. canAnim is still false, so neither move animates or flips animaState.
  const int away = id != 0 ? -1 : 1;
  step(away, false);
  step(-away, false);
  canAnim = true;
  refresh();
}

void ItemSelect::PrevCar() { step(-1, true); }
void ItemSelect::NextCar() { step(1, true); }

void ItemSelect::step(int direction, bool remember) {
  const int to = id + direction;
  // At an end the index stays: with 5 items, a step of 1 from 4 gives 5, which is refused without
  // sound or animation. Images, lock and price are redrawn all the same.
  if (to >= 0 && to < count()) {
    id = to;
    animate();
    audioSource->play_one_shot(okClip);
  }
  currentItemImage->set_sprite(itemIcons.at(static_cast<std::size_t>(id)));
  show_neighbours();
  if (remember) race_keys::write_int(itemType == ItemType::Level ? race_keys::LevelID : race_keys::CarID, id);
  refresh();
}

void ItemSelect::show_neighbours() {
  auto show = [this](Image& image, int item) {
    if (item < 0 || item >= count()) {
      image.set_sprite(std::nullopt);
      // An empty neighbour is made transparent as well, so the white has to be put back when an
      // item appears there again.
      image.set_color(kClear);
      return;
    }
    image.set_color(kWhite);
    image.set_sprite(itemIcons[static_cast<std::size_t>(item)]);
  };
  show(*prevItemImage, id - 1);
  show(*nextItemImage, id + 1);
}

void ItemSelect::animate() {
  if (!canAnim) return;
  // The two states take turns from move to move, whichever way the carousel goes.
  currentAnimator->cross_fade(animaState ? "Prev" : "Next", 0.003);
  animaState = !animaState;
}

void ItemSelect::refresh() {
  lockIcon->set_active(!race_keys::is_on(owned_key()));
  CurentValue->set_text(std::to_string(itemsPrice.at(static_cast<std::size_t>(id))));
}

void ItemSelect::SelectCurrent() {
  if (!race_keys::is_on(owned_key())) {
    audioSource->play_one_shot(errorClip);
    return;
  }
  game_object().set_active(false);
  nextMen->set_active(true);
  race_keys::write_int(itemType == ItemType::Level ? race_keys::SelectedLevel : race_keys::SelectedCar, id);
}

void ItemSelect::Buy() {
  // A second press on an owned item must not charge again.
  if (race_keys::is_on(owned_key())) return;
  if (!race_keys::buy(owned_key(), itemsPrice.at(static_cast<std::size_t>(id)))) {
    shopOffer->set_active(true);
    return;
  }
  lockIcon->set_active(false);
  coinsTXT->set_text(std::to_string(race_keys::read_int(race_keys::Coins)));
}
