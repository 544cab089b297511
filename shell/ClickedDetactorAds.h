#pragma once
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

// Forwards a touch that comes down on its object's 2D box collider as a message to a target object,
// with a fixed int argument unless that is -1.
class ClickedDetactorAds : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> TragetObject;
  std::string SendMessageToTraget;  // the method name
  int intpar = -1;                  // -1: the message has no argument

  void on_enable() override;  // adds the 2D box collider when the object has none
  void update() override;
};
