#pragma once
#include "minigames/tools/scene_partners.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/widgets/image.h"

// The truck's fuel tank in "Fueling": its cap, opened when the right nozzle docks and closed when the
// third portion of fuel has arrived, and its fill gauge, which the hose's fuel raises in thirds.
class TruckItems : public engine::Behaviour, public TruckItemsPartner {
 public:
  static inline engine::Ref<TruckItems> instance;  // the first one created; callers find the tank by type

  engine::Ref<engine::GameObject> tankCap;      // tweens "openFuelTank" and "closeFuelTank"
  engine::Ref<engine::GameObject> FuelNozel;    // the fuel nozzle, a draggable item
  bool isTankFill = false;

  TruckItems();
  void awake() override;

  void openTankCap() override;
  // Closes the cap, stops the flow and the counter, empties the gauge's look and starts the fueling
  // controller's end sequence on this object.
  void closeTankCap();
  void diffuseTheFuelColor();
};
