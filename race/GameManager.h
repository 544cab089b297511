#pragma once
#include "platform/core/ref.h"
#include "platform/ui/widgets/image.h"
#include "race/race_manager_base.h"

// The finish-line manager of a track: a distance bar with a moving car icon ("MovingCar"), a fuel
// bar, and the best distance, recorded once the finish line has set targetDistance to where the car
// crossed it, or when the roof check ends the run. It drains no fuel.
class GameManager : public RaceManagerBase {
 public:
  engine::Ref<engine::GameObject> carController;  // not used
  static inline engine::Ref<GameManager> _instance;
  engine::Ref<engine::Text> CoinTXT_Total;
  engine::Ref<engine::Image> FuelBar_Zorvane;
  engine::Ref<engine::Image> DistanceBar_Zorvane;
  float DistanceBar_Dividing_Zorvane = 1;  // the distance that fills the bar
  engine::Ref<engine::GameObject> Moving_Car;  // not used: the icon is found by name
  engine::Ref<engine::GameObject> Flag;        // not used
  bool Finished = false;
  static inline int Winning_Coins_Zorvane = 0;
  int targetDistance = 0;  // x at which the finish is recorded; the finish line sets it

  GameManager();
  void start() override;
  void update() override;

  // Adds to the coins shown; nothing is stored.
  void AddCoin(int value);

  [[nodiscard]] engine::GameObject* tracked_car() const { return player.get_if_alive(); }

 protected:
  void on_roof_loss() override { record_best_distance(); }

 private:
  engine::Routine FindCar();
  void record_best_distance();
};
