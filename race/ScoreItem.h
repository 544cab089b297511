#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/media/sprite_renderer.h"

class GameManager_racingGame;

enum class ScoreType { Coin = 0, Fuel = 1 };

// A coin or fuel can on the track. The car's pickup collider ("CoinTrigger") collects it once: a coin
// pays Score, a fuel can fills the tank; then it rises and fades out and is destroyed.
class ScoreItem : public engine::Behaviour {
 public:
  int Score = 100;
  ScoreType type = ScoreType::Coin;
  engine::Vec3 Up__Vector3{0, 7, 0};
  float speed = 2.3f;
  float FadeSpeed = 2.3f;
  bool canCompute = false;

  void start() override;
  void update() override;
  void on_trigger_enter_2d(engine::Collider2D& other) override;

 private:
  engine::Ref<GameManager_racingGame> man;
  engine::Ref<engine::SpriteRenderer> sprite;
  bool Fade = false;
};
