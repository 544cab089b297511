#include "platform/anim/animation_systems.h"

#include "platform/anim/animator_system.h"
#include "platform/anim/table_tween_system.h"
#include "platform/anim/tween_manager.h"
#include "platform/core/engine.h"

namespace engine {
namespace {
void make_all(Engine& engine) {
  if (engine.find_system<AnimatorSystem>()) return;  // the last one made
  engine.system<TweenManager>();
  engine.system<TableTweenSystem>();
  engine.system<AnimatorSystem>();
}
}  // namespace

TweenManager& tween_manager(Engine& engine) {
  make_all(engine);
  return engine.system<TweenManager>();
}

TableTweenSystem& table_tween_system(Engine& engine) {
  make_all(engine);
  return engine.system<TableTweenSystem>();
}

AnimatorSystem& animator_system(Engine& engine) {
  make_all(engine);
  return engine.system<AnimatorSystem>();
}

}  // namespace engine
