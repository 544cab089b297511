/*
 * Wraps the engine's object and component calls in small builders that scene data can chain. The
 * picture builders stack: ui_element places a rectangle, image adds a sprite to it, art turns off
 * its taps, and scaled_art and filled_art start from art. Button, slider, toggle and panel start
 * from image instead, because they need the taps that art gives up. Sounds and particle systems
 * are plain objects without a rectangle. The on_tap functions attach behaviour to a finished
 * button, and closes uses one of them to drive a StopAnimation.
 */
#include "scenes/scene_kit.h"

#include <charconv>

#include "platform/core/engine.h"
#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/method_binding.h"
#include "platform/ui/widgets/rect_transform.h"
#include "shell/small_behaviours.h"

using namespace engine;

namespace scenes {

GameObject& root_object(Engine& e, const std::string& name) { return e.create_object(name); }

GameObject& canvas(Engine& e, const std::string& name) {
  GameObject& root = e.create_object(name);
  Canvas& c = root.add_component<Canvas>();
  c.set_scale_mode(Canvas::ScaleMode::ScaleWithScreenSize);
  c.set_reference_resolution(kFullScreen);
  return root;
}

GameObject& ui_element(Engine& e, const std::string& name, GameObject& parent, Vec3 position, Vec2 size, Vec2 anchor) {
  GameObject& element = e.create_object(name, &parent);
  // Only the depth goes into the transform; x and y are left at 0 here because the anchored
  // position below supplies them.
  element.transform().set_local_position({0, 0, position.z});
  RectTransform& rect = RectTransform::of(element);
  // Both anchors are the same point, so the element keeps its own size when the parent's rectangle
  // changes instead of stretching with it.
  rect.set_anchors(anchor, anchor);
  rect.set_anchored_position(position.xy());
  rect.set_size(size);
  return element;
}

Image& image(Engine& e, const std::string& name, GameObject& parent, Vec3 position, Vec2 size) {
  Image& picture = ui_element(e, name, parent, position, size).add_component<Image>();
  // The object's name doubles as the sprite's name, so renaming an object also changes which
  // picture it asks for.
  picture.set_sprite(Sprite{name, size});
  return picture;
}

Image& art(Engine& e, const std::string& name, GameObject& parent, Vec3 position, Vec2 size) {
  Image& picture = image(e, name, parent, position, size);
  picture.set_raycast_target(false);
  return picture;
}

GameObject& scaled_art(Engine& e, const std::string& name, GameObject& parent, Vec3 position, Vec2 size,
                       Vec2 scale) {
  GameObject& object = art(e, name, parent, position, size).game_object();
  object.transform().set_local_scale({scale.x, scale.y, 1});
  return object;
}

Image& filled_art(Engine& e, const std::string& name, GameObject& parent, Vec3 position, Vec2 size,
                  Image::FillMethod method) {
  Image& picture = art(e, name, parent, position, size);
  // The fill method and amount count only for a Filled image, so the type has to be set too. At
  // amount 0 nothing is drawn until a scene step raises it.
  picture.set_type(Image::Type::Filled);
  picture.set_fill_method(method);
  picture.set_fill_amount(0);
  return picture;
}

Text& text(Engine& e, const std::string& name, GameObject& parent, Vec3 position, Vec2 size, const std::string& value,
           std::optional<int> font_size) {
  Text& label = ui_element(e, name, parent, position, size).add_component<Text>();
  label.set_text(value);
  // Tests whether a size was given, not its value: an explicit 0 is still passed on.
  if (font_size) label.set_font_size(*font_size);
  return label;
}

Button& button(Engine& e, const std::string& name, GameObject& parent, Vec3 position, Vec2 size) {
  // The button shares its object with the image, whose raycast target catches the press. Building
  // it on art would leave it without taps.
  return image(e, name, parent, position, size).game_object().add_component<Button>();
}

Slider& slider(Engine& e, const std::string& name, GameObject& parent, Vec3 position, Vec2 size, float max) {
  Slider& s = image(e, name, parent, position, size).game_object().add_component<Slider>();
  s.set_max_value(max);
  return s;
}

Toggle& toggle(Engine& e, const std::string& name, GameObject& parent, Vec3 position, Vec2 size) {
  return image(e, name, parent, position, size).game_object().add_component<Toggle>();
}

GameObject& placed_object(Engine& e, const std::string& name, GameObject* parent, Vec3 at) {
  GameObject& object = e.create_object(name, parent);
  object.transform().set_local_position(at);
  return object;
}

// The number takes at least two digits: "Stem_07", "Stem_12", "Stem_-3".
std::string numbered(const std::string& stem, int number) {
  // Sixteen characters hold any 32-bit int, the longest being the 11 of -2147483648, so the
  // conversion's error code needs no check. to_chars writes no terminating null, which is why the
  // length is kept.
  char digits[16];
  const auto length = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, number).ptr - digits);
  std::string name;
  name.reserve(stem.size() + 1 + length);
  name += stem;
  // 7 becomes "07", while 12 and 100 stay as they are. Negative numbers are left out because the
  // zero would land before the minus sign, as in "0-3".
  if (number >= 0 && number < 10) name += '0';
  name.append(digits, length);
  return name;
}

// Returns the same object it was given, so a builder's result can be wrapped in place, as panel
// does.
GameObject& hidden(GameObject& object) {
  object.set_active(false);
  return object;
}

GameObject& panel(Engine& e, const std::string& name, GameObject& parent, Vec2 size) {
  return hidden(image(e, name, parent, {0, 0, 0}, size).game_object());
}

AudioSource& sound(Engine& e, const std::string& name, GameObject& parent, double length, bool loop) {
  AudioSource& source = e.create_object(name, &parent).add_component<AudioSource>();
  // The clip is named after the object, and its length is the caller's figure, in the same call
  // that names it.
  source.set_clip(AudioClip{name, length});
  source.set_loop(loop);
  return source;
}

ParticleSystem& particles(Engine& e, const std::string& name, GameObject& parent, double duration, bool loop,
                          Vec3 position) {
  GameObject& object = e.create_object(name, &parent);
  object.transform().set_local_position(position);
  ParticleSystem& system = object.add_component<ParticleSystem>();
  system.set_duration(duration);
  system.set_loop(loop);
  system.set_start_lifetime(1);
  return system;
}

std::shared_ptr<AnimatorController> one_shot_states(const std::string& name, const std::vector<std::string>& states,
                                                    double length) {
  auto controller = std::make_shared<AnimatorController>();
  controller->name = name;
  // States are stored in the order of the list, and nothing here links one to the next. An empty
  // list gives a controller with no states.
  for (const std::string& state : states) {
    AnimatorState s;
    s.name = state;
    s.length = length;
    controller->states.push_back(s);
  }
  return controller;
}

GameObject& scene_switch_image(Engine& e, GameObject& canvas) {
  GameObject& switch_image = art(e, "Scene_Switch_Image", canvas, {0, 0}, kFullScreen).game_object();
  auto& animator = switch_image.add_component<Animator>();
  animator.set_controller(one_shot_states("Scene_Switch", {"Scene_Switch_Anim_In"}, 1.0));
  // Two switches hold the animation back: the disabled animator and the inactive object. A scene
  // step has to turn on both, as showing the object alone leaves the animator off.
  animator.set_enabled(false);
  return hidden(switch_image);
}

// The method is found by its name as text, so the compiler won't notice a misspelt or renamed one.
// Each call adds a binding to the button and leaves the earlier ones in place.
void on_tap(Button& b, Behaviour& target, const std::string& method) {
  b.on_click().add_binding(MethodBinding::call(target, method));
}

void on_tap(Button& b, Behaviour& target, const std::string& method, std::any argument) {
  b.on_click().add_binding(MethodBinding::call(target, method, std::move(argument)));
}

void closes(Button& b, GameObject& panel, GameObject* next) {
  // The closer lives on the button's own object and holds plain pointers to the panel and the next
  // object, so it owns neither. Each call adds another closer with its own binding, so one button
  // can close several panels. Without a next object, enableobj is null.
  auto& closer = b.game_object().add_component<StopAnimation>();
  closer.disableobj = &panel;
  closer.enableobj = next;
  on_tap(b, closer, "stopanimate");
}

}  // namespace scenes
