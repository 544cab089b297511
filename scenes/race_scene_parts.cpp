/*
 * Builds UI and sound objects in layers. ui makes a sized and placed element, image adds a picture
 * to it, and button, slider, toggle and panel start from image, so all four have a picture on
 * their object. text builds on ui directly, and sound needs no rectangle at all. The on_tap
 * functions bind a behaviour's method by name, and switches uses such a binding to swap two
 * objects.
 */
#include "scenes/race_scene_parts.h"

#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/rect_transform.h"
#include "shell/small_behaviours.h"

namespace scenes::race_parts {

using namespace engine;

GameObject& canvas(Engine& e, const std::string& name) {
  GameObject& root = e.create_object(name);
  auto& c = root.add_component<Canvas>();
  c.set_scale_mode(Canvas::ScaleMode::ScaleWithScreenSize);
  // Positions and sizes passed to the other helpers are in units of this 1920 by 1080 layout,
  // which the scale mode fits to the real screen.
  c.set_reference_resolution({1920, 1080});
  return root;
}

GameObject& ui(Engine& e, const std::string& name, GameObject& parent, Vec2 position, Vec2 size) {
  GameObject& element = e.create_object(name, &parent);
  RectTransform& rect = RectTransform::of(element);
  rect.set_size(size);
  element.transform().set_local_position(position);
  return element;
}

Image& image(Engine& e, const std::string& name, GameObject& parent, Vec2 position, Vec2 size) {
  auto& picture = ui(e, name, parent, position, size).add_component<Image>();
  // The object's name is also the sprite's name, so renaming an element changes the picture it
  // asks for.
  picture.set_sprite(Sprite{name, size});
  return picture;
}

Text& text(Engine& e, const std::string& name, GameObject& parent, Vec2 position, const std::string& value) {
  auto& label = ui(e, name, parent, position, {400, 80}).add_component<Text>();
  label.set_text(value);
  label.set_font_size(48);
  // Labels lie on top of buttons; as raycast targets they would catch the taps meant for the
  // button below.
  label.set_raycast_target(false);
  return label;
}

Button& button(Engine& e, const std::string& name, GameObject& parent, Vec2 position, Vec2 size) {
  return image(e, name, parent, position, size).game_object().add_component<Button>();
}

Slider& slider(Engine& e, const std::string& name, GameObject& parent, Vec2 position, float max) {
  auto& s = image(e, name, parent, position, {500, 60}).game_object().add_component<Slider>();
  s.set_max_value(max);
  return s;
}

Toggle& toggle(Engine& e, const std::string& name, GameObject& parent, Vec2 position) {
  return image(e, name, parent, position, {120, 120}).game_object().add_component<Toggle>();
}

GameObject& panel(Engine& e, const std::string& name, GameObject& parent, Vec2 size) {
  GameObject& p = image(e, name, parent, {0, 0}, size).game_object();
  p.set_active(false);
  return p;
}

AudioSource& sound(Engine& e, const std::string& name, GameObject& parent, double length) {
  auto& source = e.create_object(name, &parent).add_component<AudioSource>();
  source.set_clip(AudioClip{name, length});
  return source;
}

void on_tap(Button& b, Behaviour& target, const char* method) { b.on_click().add_binding(MethodBinding::call(target, method)); }
void on_tap(Button& b, Behaviour& target, const char* method, std::any argument) {
  b.on_click().add_binding(MethodBinding::call(target, method, std::move(argument)));
}

void switches(Button& b, GameObject& shown, GameObject* next) {
  auto& swap = b.game_object().add_component<StopAnimation>();
  // Both pointers are set before the tap is bound, and next may be null when nothing is to be
  // shown.
  swap.disableobj = &shown;
  swap.enableobj = next;
  on_tap(b, swap, "stopanimate");
}

}  // namespace scenes::race_parts
