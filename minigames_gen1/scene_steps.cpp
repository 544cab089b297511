/*
 * Supplies the small object operations that the assembling and fueling scenes share. The picture
 * functions look for a UI image first and fall back to a sprite renderer, so callers need not know
 * which one an object has. The functions keep no state between calls.
 */
#include "minigames_gen1/scene_steps.h"

#include <algorithm>

#include "minigames/scene_lookup.h"
#include "platform/anim/animator.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/media/sprite_renderer.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/ui/widgets/image.h"
#include "shell/visibility.h"

using namespace engine;

namespace gen1_steps {

namespace {

AlphaAnimatable& picture_of(GameObject& object) {
  if (auto* image = object.get_component<Image>()) return *image;
  return scene_lookup::required(object.get_component<SpriteRenderer>(), "picture on \"" + object.name() + "\"");
}

}  // namespace

TweenHandle fade_picture(GameObject& object, float alpha, double seconds) {
  return tween::fade(picture_of(object), alpha, seconds);
}

Color picture_color(GameObject& object) {
  if (auto* image = object.get_component<Image>()) return image->color();
  return scene_lookup::required(object.get_component<SpriteRenderer>(), "picture on \"" + object.name() + "\"").color();
}

void set_picture_color(GameObject& object, Color color) {
  // Out-of-range alphas are pulled to the nearest end: 1.3 becomes 1 and -0.2 becomes 0.
  color.a = std::clamp(color.a, 0.0f, 1.0f);
  if (auto* image = object.get_component<Image>()) return image->set_color(color);
  scene_lookup::required(object.get_component<SpriteRenderer>(), "picture on \"" + object.name() + "\"").set_color(color);
}

// The leading :: is needed: without it the name would resolve to this function, which would call
// itself without end.
void set_picture_shown(GameObject& object, bool shown) { ::set_picture_shown(object, shown); }

void set_box_enabled(GameObject& object, bool on) {
  if (auto* box = object.get_component<BoxCollider2D>()) box->set_enabled(on);
}

void play_hint(GameObject& hint, std::string_view state) {
  hint.set_active(true);
  if (auto* animator = hint.get_component<Animator>()) {
    animator->set_enabled(true);
    animator->rebind();
    animator->play(state);
  }
}

void play_either(const Ref<ParticleSystem>& a, const Ref<ParticleSystem>& b) {
  // The draw gives 0 or 1, one value for each system.
  ParticleSystem& chosen = RandomRange::range(0, 2) == 0 ? *a : *b;
  // The object is made active first, as a particle system on an inactive object would not be seen.
  chosen.game_object().set_active(true);
  chosen.play();
}

void shrink(GameObject& object, float factor) {
  // Works from the current scale, so calls add up: shrinking by 0.8 twice leaves 0.64 of the first
  // size.
  const Vec3 s = object.transform().local_scale();
  object.transform().set_local_scale({s.x * factor, s.y * factor, 1});
}

}  // namespace gen1_steps
