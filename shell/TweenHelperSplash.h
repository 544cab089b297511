#pragma once
// The three argument-table tweens that scene data puts on titles, buttons and sprites.
#include "platform/anim/ease.h"
#include "platform/anim/table_tween.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

// The timing fields the three share.
struct TweenHelperTiming {
  float time = 1;
  float delay = 0;
  engine::Ease EaseType = engine::Ease::Linear;
  engine::TableLoopType loopType = engine::TableLoopType::None;

  [[nodiscard]] engine::TweenArgs timing_args() const;
};

class TweenMoveHelperSplash : public engine::Behaviour, public TweenHelperTiming {
 public:
  enum Direction { MoveTo = 0, MoveFrom = 1 };
  Direction toTransform = MoveTo;
  engine::Vec3 EndPoint{};
  bool playOnce = false;  // set: the behaviour does nothing

  void start() override;
};

class TweenRotateHelperSplash : public engine::Behaviour, public TweenHelperTiming {
 public:
  enum Direction { RotateTo = 0, RotateFrom = 1 };
  Direction toTransform = RotateTo;
  engine::Vec3 EndingRotation{};

  void start() override;
};

// With loopType ping-pong: the endless "pulse" of a title or button. Starts when the behaviour is
// first enabled, which is at the scene start for one enabled in the scene data.
class TweenScaleHelperSplash : public engine::Behaviour, public TweenHelperTiming {
 public:
  enum Direction { ScaleTo = 0, ScaleFrom = 1 };
  Direction toTransform = ScaleTo;
  engine::Vec3 EndPoint{1, 1, 1};

  void start() override;
};
