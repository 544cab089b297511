/*
 * Hands out the animation layer's three systems, each accessor first making sure that all of them
 * exist.
 */
#include "platform/anim/animation_systems.h"

#include "platform/anim/animator_system.h"
#include "platform/anim/table_tween_system.h"
#include "platform/anim/tween_manager.h"
#include "platform/core/engine_system.h"

namespace engine {
namespace {
void make_all(Engine& engine) {
  // AnimatorSystem has to stay last in the order below; made earlier, it would let this test pass
  // while another system was still missing.
  if (find_system_of<AnimatorSystem>(engine)) return;  // the last one made
  system_of<TweenManager>(engine);
  system_of<TableTweenSystem>(engine);
  system_of<AnimatorSystem>(engine);
}
}  // namespace

TweenManager& tween_manager(Engine& engine) {
  make_all(engine);
  return system_of<TweenManager>(engine);
}

TableTweenSystem& table_tween_system(Engine& engine) {
  make_all(engine);
  return system_of<TableTweenSystem>(engine);
}

AnimatorSystem& animator_system(Engine& engine) {
  make_all(engine);
  return system_of<AnimatorSystem>(engine);
}

}  // namespace engine
