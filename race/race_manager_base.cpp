/*
 * Runs the delayed checks that can end a run, and the HUD updates around them. Each check is a
 * routine that waits, then looks at its flag again before the run is lost, so a state that clears
 * during the wait costs nothing. The handles let a new contact restart the roof check and a refill
 * stop the fuel check.
 */
#include "race/race_manager_base.h"

#include <cmath>
#include <string>

#include "platform/core/facades.h"

using namespace engine;

RaceManagerBase::RaceManagerBase(float fuel_time, float fuel_per_tick, double dead_delay, double fuel_delay)
    : FuelTime(fuel_time), FuelVal(fuel_per_tick), dead_delay_(dead_delay), fuel_delay_(fuel_delay) {
  REQUIRE_FIELDS(DistanceTXT, CoinTXT, DitanceSlider, youLostMenu);
}

void RaceManagerBase::AddFuel(int value) {
  play_coin_sound();
  TotalFuel = static_cast<float>(value);
  fuelFinished = false;
  stop_routine(fuel_check_);
}

void RaceManagerBase::StartDead() {
  stop_routine(roof_check_);
  roof_check_ = start_routine(RoofCheck());
}

void RaceManagerBase::StartFuelFinish() {
  // Without this return, repeated calls on an empty tank would each start a further check, and the
  // handle would hold just the latest, leaving AddFuel unable to stop the others.
  if (routine_running(fuel_check_)) return;
  fuel_check_ = start_routine(FuelCheck());
}

Routine RaceManagerBase::RoofCheck() {
  co_await wait_seconds(dead_delay_);
  if (!isDead) co_return;
  on_roof_loss();
  lose();
}

Routine RaceManagerBase::FuelCheck() {
  co_await wait_seconds(fuel_delay_);
  if (fuelFinished) lose();
}

void RaceManagerBase::lose() {
  youLostMenu->set_active(true);
  Time::set_time_scale(0);
}

bool RaceManagerBase::show_furthest(float x) {
  // An x equal to the furthest passes and returns true. The text shows whole units while the
  // slider takes the exact value: 12.9 reads "12".
  if (x < DistanceTemp) return false;
  DistanceTXT->set_text(std::to_string(static_cast<int>(std::floor(x))));
  DistanceTemp = x;
  DitanceSlider->set_value(x);
  return true;
}

void RaceManagerBase::play_coin_sound() {
  if (coinSound) coinSound->play();
}
