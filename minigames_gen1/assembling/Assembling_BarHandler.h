#pragma once
#include <vector>

#include "minigames_gen1/FirstGenerationGame.h"

// The first generation's "Assembling": the level's truck stands on a lifting stand with its parts
// missing, and a bar beside it offers the parts a few at a time. Each part the child drags out and
// lets go is fitted to its slot on the truck (MainCollider_Assembling) and the next waiting part slides
// into the bar. When the bar is empty it slides away, the stand lowers the truck, the truck drives off
// and the game goes on to "Fueling". Two seconds after the start the scene runs at time scale 5.
class Assembling_BarHandler : public FirstGenerationGame {
 public:
  static inline engine::Ref<Assembling_BarHandler> instance;

  // Each truck's children are its part slots; each bar's children are slots whose child 0 is a part
  // named as the truck slot it fits; the driving pictures are used for the drive-off.
  std::vector<engine::Ref<engine::GameObject>> Construction_Bar_Array, Destruction_Bar_Array;
  std::vector<engine::Ref<engine::GameObject>> Construction_TruckAnimation_Array, Destruction_TruckAnimation_Array;
  engine::Ref<engine::GameObject> Stand, Bar_Holder, Hand_Indication;
  engine::Ref<engine::AudioSource> Part_Placed_Sound;
  engine::Ref<engine::AudioSource> Lets_Assemble_Sound, Drag_the_Part_Sound;
  engine::Ref<engine::AudioSource> Lifter_Sound;

  Assembling_BarHandler();
  void start() override;

  engine::Routine Show_Truck();
  // The bar is empty: the truck leaves its stand, once per visit.
  void Move_Truck_Out();
  engine::Routine Move_Truck_Out_02();

  // The chosen truck, bar and driving picture; null with no category.
  [[nodiscard]] engine::GameObject* chosen_bar() const;
  [[nodiscard]] engine::GameObject* chosen_driving_picture() const;
  [[nodiscard]] bool truck_left() const { return truck_left_; }

 private:
  void fit_to_screen(engine::GameObject& object);

  bool truck_left_ = false;
};
