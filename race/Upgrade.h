#pragma once
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/media/audio_clip.h"
#include "platform/media/audio_source.h"
#include "platform/ui/widgets/text.h"
#include "platform/ui/widgets/toggle.h"
#include "shell/scene_fields.h"

// The garage: sells the selected car's four upgrade tracks (engine, shown as torque; suspension;
// fuel; speed), level by level at rising prices, stores the assistance switch and starts the race.
class Upgrade : public engine::Behaviour, public SceneFields {
 public:
  int Engine = 0, Fuel = 0, Suspension = 0, Speed = 0;  // not read
  // Entry l is the price of going from level l to l + 1; the length is the track's top level.
  std::vector<int> enginePrice, fuelPrice, suspensionPrice, speedPrice;
  engine::Ref<engine::Text> CoinsTXT, TorqueTXT, SuspensionTXT, FuelTXT, SpeedTXT;
  engine::Ref<engine::Text> priceTorqueTXT, priceSuspensionTXT, priceFuelTXT, priceSpeedTXT;
  engine::Ref<engine::GameObject> Shop;     // not enough coins
  engine::Ref<engine::GameObject> Loading;  // shown while the track loads
  engine::AudioClip Buy, Caution;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::Toggle> ControllAsist;

  Upgrade();
  void start() override { LoadUpgrade(); }

  void LoadUpgrade();
  void EngineUpgrade();
  void SuspensionUpgrade();
  void FuelUpgrade();
  void SpeedUpgrade();
  void StartGame();
  void SetControll();

 private:
  struct Track {
    std::string_view key;  // followed by the car id
    const std::vector<int>* prices;
    engine::Ref<engine::Text> Upgrade::*level_label;
    engine::Ref<engine::Text> Upgrade::*price_label;
  };
  [[nodiscard]] std::vector<Track> tracks() const;
  [[nodiscard]] int level_of(const Track& track) const;
  void show_price(const Track& track, int level);
  void buy(const Track& track);
  engine::Routine StoreAssistance();

  int id = 0;  // the selected car
};
