#pragma once
#include <array>
#include <string_view>

#include "race/race_manager_base.h"

// One distance milestone of a track: paid once per level, in order, while the car is in its range.
struct RaceMilestone {
  std::string_view key;     // stored followed by the level number; 3 once paid
  float from, to;           // x range [from, to)
  int coins;
  std::string_view banner;  // the milestone banner's text
  std::string_view record;  // the record label
};

// The run manager of a track scene: shows coins, fuel and distance, drains the tank on a fixed tick,
// pays the distance milestones once per level, and ends the run as won at levelLength or as lost when
// the roof stays on the ground or the tank stays empty for 3 s. The pickups and the roof sensor
// report to it. It also holds the repair game's flags that the truck service mini-games read.
class GameManager_racingGame : public RaceManagerBase {
 public:
  static constexpr std::array<RaceMilestone, 8> kMilestones = {{
      {"c500", 500, 1000, 1000, "1000 Coins Awarded", "Record:500"},
      {"c1000", 1000, 1500, 2000, "2000 Coins Awarded", "Record:1000"},
      {"c1500", 1500, 2000, 3000, "3000 Coins Awarded", "Record:1500"},
      {"c2000", 2000, 2500, 4000, "4000 Coins Awarded", "Record:2000"},
      {"c2500", 2500, 3000, 5000, "5000 Coins Awarded", "Record:2500"},
      {"c3000", 3000, 3500, 6000, "6000 Coins Awarded", "Record:3000"},
      {"c3500", 3500, 4000, 7000, "7000 Coins Awarded", "Record:3500"},
      {"c4000", 3700, 4500, 8000, "8000 Coins Awarded", "Record:4000"},  // the last one starts at 3700
  }};

  float levelLength = 3700;  // x at which the run is won

  // The repair game's flags: nothing in this game sets them to other values.
  static inline bool isGameOpenFirstTime = true;
  static inline bool isSelectionNotFirstTime = false;
  static inline bool isAssembleFirstTime = true;
  static inline int noOfGameIterations = 0;
  static inline bool isAirPlaneVideoWatched = false;
  static inline bool isDroneVideoWatched = false;
  static inline int currentLevelClicked = 0;
  static inline int clickedLevel = 0;
  static inline int repairingSelectionIndex = 1;
  static inline bool IsRepairThe1stScene = false;
  static inline bool IsRepairThe2ndScene = false;
  static inline bool IsRepairTheWires = false;
  static inline bool IsRepairFuelScene = false;
  static inline bool isNavigateFromSelection = false;
  static inline bool isTruckRepairGame = false;
  static void resetAllBools() {}
  static void resetRepairingBools() { IsRepairTheWires = false; }

  GameManager_racingGame();
  void start() override;
  void update() override;

  // Adds coins, shows and stores the balance, pops the readout and plays the coin sound.
  void AddCoin(int value);

  [[nodiscard]] bool milestone_reached(std::size_t index) const { return reached_.at(index); }

 private:
  engine::Routine RunStart();
  engine::Routine FuelTicks();
  engine::Routine BannerRoutine();
  engine::Routine PopRoutine();
  void fuel_tick();
  void pay_milestones(float x);
  void pay(std::size_t index);
  void win();

  int level_ = 0;
  std::array<bool, kMilestones.size()> reached_{};
};
