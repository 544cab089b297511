/*
 * Small scene behaviours that work independently of one another. Contacts pick out the car by its
 * tag or by an object name, buttons reach the methods that the constructors expose, and the two
 * movers run in the fixed and late updates.
 */
#include "race/race_extras.h"

#include "platform/core/facades.h"
#include "platform/device/input.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/rigid_body_2d.h"
#include "shell/scene_hand_over.h"

using namespace engine;

void FinishTrigger::on_trigger_enter_2d(Collider2D& other) {
  if (other.game_object().compare_tag("Player")) finishMenu->set_active(true);
}

BackHome::BackHome() { EXPOSE_METHODS(&BackHome::LoadHome); }
void BackHome::LoadHome() { hand_over_to("MainScene"); }

DemoManager::DemoManager() { EXPOSE_METHODS(&DemoManager::OnClickRestart); }
void DemoManager::OnClickRestart() { hand_over_to(Scenes::active_name()); }

void DemoDestroy::on_collision_enter_2d(const Collision2D& collision) {
  // The name is searched for the text, not compared whole, so an object called "CarWheel_Front"
  // counts too, while the car's body without that text leaves this object standing.
  if (collision.game_object().name().find("CarWheel") != std::string::npos) Objects::destroy(game_object());
}

void TheEnd::on_collision_enter_2d(const Collision2D& collision) {
  if (collision.game_object().compare_tag("Player")) Debug::log("The End");
}

IntroManager::IntroManager() {
  EXPOSE_METHODS(&IntroManager::LoadScene, &IntroManager::OpenWebPage);
}
void IntroManager::LoadScene(int buildIndex) { Scenes::load(buildIndex); }
void IntroManager::OpenWebPage() { Application::open_url(WebPage); }

void VehicleController::fixed_update() {
  RigidBody2D* body = get_component<RigidBody2D>();
  const Vec2 velocity = body->velocity();
  // Scaling both components by one factor keeps the direction: at a limit of 200, a velocity of
  // (300, 400) has length 500, is multiplied by 0.4 and becomes (120, 160).
  if (velocity.length() > maxSpeed) body->set_velocity(velocity * (maxSpeed / velocity.length()));
  // At the top speed the push would carry it past again in the coming step: it only keeps it there.
  const float axis = Input::get_axis_raw("Horizontal");
  // The product is positive only when the key and the horizontal motion share a sign. At top speed
  // a push against the motion therefore still brakes the car. The velocity here is the one read
  // before the clamp, hence the >= in the test below.
  const bool with_motion = axis * velocity.x > 0;
  if (axis != 0 && !(with_motion && velocity.length() >= maxSpeed)) body->add_force({axis * force, 0});
}

void FollowTarget::late_update() {
  const Vec3 at = target->transform().position();
  transform().set_position({at.x + xOffset, at.y + yOffset, at.z + zOffset});
}
