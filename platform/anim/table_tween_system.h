#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/ease.h"
#include "platform/anim/table_tween.h"
#include "platform/core/engine_system.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace engine {

// One argument-table tween.
struct TableTween {
  enum class Kind { Move, Scale, Rotate, RotateBy };

  Ref<GameObject> target;
  Kind kind = Kind::Move;
  bool local = false;
  unsigned axes = 0b111;  // x, y, z bits that the tween writes
  Vec3 value{};           // the end value, or for RotateBy the degrees to add
  double time = 1;
  double speed = 0;  // > 0: the time follows from the distance when the tween starts
  double delay = 0;
  Ease ease = Ease::OutExpo;
  TableLoopType loop = TableLoopType::None;

  std::string on_complete;
  Ref<GameObject> on_complete_target;  // null: the tween's own object
  std::any on_complete_params;
  bool has_params = false;

  // Running state.
  Vec3 from{}, to{};
  Vec3 added{};  // RotateBy: the turn added so far
  double delay_elapsed = 0, elapsed = 0;
  bool started = false, reverse = false, paused = false, done = false;
  long hold_frame = -1;
};

// Runs the argument-table tweens at FrameStage::Animation, on scaled time.
class TableTweenSystem : public EngineSystem {
 public:
  explicit TableTweenSystem(Engine& engine);

  void add(std::unique_ptr<TableTween> tween);
  int stop(const GameObject& target);
  int pause(const GameObject& target, bool paused);
  [[nodiscard]] int count(const GameObject& target) const;

 private:
  void update();
  void advance(TableTween& tween, double dt);
  void start(TableTween& tween);
  void apply(TableTween& tween, float progress);
  void end_leg(TableTween& tween);

  Engine& engine_;
  std::vector<std::unique_ptr<TableTween>> tweens_;
};

}  // namespace engine
