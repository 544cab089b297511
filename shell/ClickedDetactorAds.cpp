/*
 * Makes sure a box collider exists when enabled, then tests each new touch against it.
 */
#include "shell/ClickedDetactorAds.h"

#include "platform/device/input.h"
#include "platform/physics/shape_colliders_2d.h"
#include "shell/Utility.h"

using namespace engine;

void ClickedDetactorAds::on_enable() {
  if (!get_component<BoxCollider2D>()) game_object().add_component<BoxCollider2D>();
}

void ClickedDetactorAds::update() {
  // Only the first touch counts, and only in the frame it begins, so holding a finger down sends
  // one message.
  if (Input::touch_count() < 1 || Input::get_touch(0).phase != TouchPhase::Began) return;
  const BoxCollider2D* own = get_component<BoxCollider2D>();
  if (!own || !Utility::isClicked_2D(*own) || !TragetObject) return;
  if (intpar == -1) TragetObject->send_message(SendMessageToTraget);
  else TragetObject->send_message(SendMessageToTraget, intpar);
}
