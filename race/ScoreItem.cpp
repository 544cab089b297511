/*
 * Pays out a pickup on first contact, then animates it away frame by frame. The trigger sets Fade
 * and canCompute, and update does nothing until both are set. Destroying the object ends the
 * animation.
 */
#include "race/ScoreItem.h"

#include <cmath>
#include <numbers>

#include "platform/core/facades.h"
#include "platform/physics/collider_2d.h"
#include "race/GameManager_racingGame.h"

using namespace engine;

void ScoreItem::start() {
  man = Objects::find_object_of_type<GameManager_racingGame>();
  sprite = get_component<SpriteRenderer>();
}

void ScoreItem::on_trigger_enter_2d(Collider2D& other) {
  if (Fade || !other.game_object().compare_tag("CoinTrigger")) return;  // pays once
  if (type == ScoreType::Coin) man->AddCoin(Score);
  else man->AddFuel(100);
  Fade = true;
  canCompute = true;
}

void ScoreItem::update() {
  if (!Fade || !canCompute) return;
  const float step = speed * static_cast<float>(Time::delta_time());
  const float turn = transform().rotation_z() * std::numbers::pi_v<float> / 180;  // the rise follows its own up
  // With the default values this is 7 * 2.3 = 16.1 units per second. On an item turned by 90
  // degrees, the rotation below sends it towards negative x.
  const Vec3 rise = Up__Vector3 * step;
  transform().translate({rise.x * std::cos(turn) - rise.y * std::sin(turn),
                         rise.x * std::sin(turn) + rise.y * std::cos(turn), rise.z});
  // At a FadeSpeed of 2.3, full opacity lasts about 0.43 seconds.
  const float alpha = sprite->color().a - FadeSpeed * static_cast<float>(Time::delta_time());
  sprite->set_color({1, 1, 1, alpha});
  if (alpha <= 0) Objects::destroy(game_object());
}
