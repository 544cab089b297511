/*
 * Turns the end of each run along the pump's path into one finished stroke: start registers the
 * callback, and end_of_path lowers the reservoir through the scene and then sends the blob along
 * the hose.
 */
#include "minigames/fueling/FuelPumpPath.h"

#include <stdexcept>

#include "minigames/fueling/FuelScene.h"
#include "minigames/ropes/RopeBridge.h"
#include "platform/anim/spline_path_follower.h"
#include "platform/core/facades.h"
#include "platform/core/ref.h"

using namespace engine;

void FuelPumpPath::start() {
  auto* follower = get_component<SplinePathFollower>();
  if (!follower) throw std::runtime_error("The pump's path has no path follower");
  // The callback holds a Ref and tests it, so a path that ends after this component is gone does
  // nothing.
  Ref<FuelPumpPath> self = this;
  follower->set_on_end_of_path([self] {
    if (self) self->end_of_path();
  });
}

void FuelPumpPath::end_of_path() {
  FuelScene* fueling = Objects::find_object_of_type<FuelScene>();
  if (!fueling) return;
  fueling->scaleDownFuelParticle();
  if (RopeBridge* hose = fueling->RBridge.get_if_alive()) start_routine(hose->moveTheParticle());
}
