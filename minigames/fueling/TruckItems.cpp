/*
 * Plays the tank cap's tweens and, when the cap closes, hands control back to the fueling
 * controller.
 */
#include "minigames/fueling/TruckItems.h"

#include "minigames/fueling/FuelScene.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"

using namespace engine;

namespace {
constexpr double kFillFadeSeconds = 3;
}

TruckItems::TruckItems() {
  EXPOSE_METHODS(&TruckItems::openTankCap, &TruckItems::closeTankCap, &TruckItems::diffuseTheFuelColor);
}

void TruckItems::awake() {
  if (!instance) instance = this;
}

void TruckItems::openTankCap() { tween::restart(*tankCap, "openFuelTank"); }

void TruckItems::closeTankCap() {
  tween::restart(*tankCap, "closeFuelTank");
  // Without a controller the cap still closes and the fuel still fades over 3 s; only the timer
  // stop and the end sequence are left out.
  FuelScene* fueling = Objects::find_object_of_type<FuelScene>();
  if (fueling) fueling->stopTheFuelTimer();
  diffuseTheFuelColor();
  if (fueling) start_routine(fueling->showNextBtn());
}

void TruckItems::diffuseTheFuelColor() { tween::fade(*fuelFillAmount, 0, kFillFadeSeconds); }
