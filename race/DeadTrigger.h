#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

class GameManager_racingGame;

// The roof sensor: a trigger the car carries where touching the ground means a crash. It counts the
// ground colliders it touches, so with two of them under the roof it stays down until both are gone;
// the run manager hears the first contact (its roof check) and the last release.
class DeadTrigger : public engine::Behaviour {
 public:
  bool enter = false;  // the roof touches the ground

  void start() override;
  void on_trigger_enter_2d(engine::Collider2D& other) override;
  void on_trigger_exit_2d(engine::Collider2D& other) override;

  [[nodiscard]] int ground_contacts() const { return contacts_; }

 private:
  engine::Ref<GameManager_racingGame> manager;
  int contacts_ = 0;
};
