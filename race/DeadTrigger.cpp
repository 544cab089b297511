/*
 * Turns trigger events from ground colliders into one crash report and one release for the run
 * manager.
 */
#include "race/DeadTrigger.h"

#include "platform/core/facades.h"
#include "platform/physics/collider_2d.h"
#include "race/GameManager_racingGame.h"

using namespace engine;

namespace {
bool is_ground(const Collider2D& collider) { return collider.game_object().compare_tag("Ground"); }
}  // namespace

void DeadTrigger::start() { manager = Objects::find_object_of_type<GameManager_racingGame>(); }

void DeadTrigger::on_trigger_enter_2d(Collider2D& other) {
  // With two ground colliders, only the first enter reports; the exits count 2 to 1, then 0, which
  // clears the flags.
  if (!is_ground(other) || ++contacts_ > 1) return;
  manager->isDead = true;
  manager->StartDead();
  enter = true;
}

void DeadTrigger::on_trigger_exit_2d(Collider2D& other) {
  if (!is_ground(other) || contacts_ == 0 || --contacts_ > 0) return;
  manager->isDead = false;
  enter = false;
}
