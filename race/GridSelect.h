#pragma once
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/widgets/text.h"
#include "shell/scene_fields.h"

// What the level grid and the car grid share: a current item (set by its button or by the centre
// picker), lock icons, prices, buying with coins and selecting an owned item, which opens the next menu.
class GridSelect : public engine::Behaviour, public SceneFields {
 public:
  int id = 0;  // the current item
  engine::Ref<engine::Text> CoinsTXT;
  std::vector<int> priceList;
  std::vector<engine::Ref<engine::Text>> levelTexts;  // price labels; only the level grid fills them
  std::vector<engine::Ref<engine::GameObject>> locks;
  engine::Ref<engine::GameObject> shop;  // not enough coins
  engine::Ref<engine::GameObject> nextMenu;
  engine::Ref<engine::GameObject> currentMenu;

  // The button of item num: selects the current item when it is owned; otherwise buys item num,
  // unless that one is owned already, which costs nothing.
  void Buy(int num);
  // Selects the current item when it is owned; otherwise nothing.
  void Select();

 protected:
  GridSelect(std::string prefix, std::string selected_key);

  void hide_owned_locks();
  [[nodiscard]] std::string owned_key(int item) const { return prefix_ + std::to_string(item); }
  [[nodiscard]] bool owned(int item) const;
  // The item a press of item num's button selects while the current item is owned.
  [[nodiscard]] virtual int selection_for(int /*num*/) const { return id; }

 private:
  void choose(int item);

  std::string prefix_;
  std::string selected_key_;
};

// The level grid: "Level" + n, selecting "SelectedLevel". Level 0 is always owned.
class LevelSelect : public GridSelect {
 public:
  LevelSelect();
  void start() override;
  void SetLevelID(int num) { id = num; }
};

// The car grid: "Car" + n, selecting "SelectedCar".
class CarSelect : public GridSelect {
 public:
  CarSelect();
  void start() override { hide_owned_locks(); }
  void SetCarID(int num) { id = num; }

 protected:
  // The pressed car when it is owned, else the current one: only an owned car is ever selected.
  [[nodiscard]] int selection_for(int num) const override { return owned(num) ? num : id; }
};
