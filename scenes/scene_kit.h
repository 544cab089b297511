#pragma once
// The scene-building kit: what every scene's data makes its objects with. UI elements with their
// rectangles, pictures, texts and buttons, sounds and particle systems, one-shot animator states, and
// the bindings by method name that buttons carry. It holds no game logic: a scene's data is these
// calls and the fields it sets.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/text.h"
#include "platform/ui/widgets/toggle.h"

namespace scenes {

inline constexpr engine::Vec2 kFullScreen{1920, 1080};  // the canvases' reference resolution
inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};

// A new empty root object; for headers whose templates make objects without the whole engine's header.
engine::GameObject& root_object(engine::Engine& e, const std::string& name);
// The root of a UI tree, scaled from the reference resolution to the screen.
engine::GameObject& canvas(engine::Engine& e, const std::string& name = "Canvas");
// An empty object at `at`, local to `parent` (none: a root object, placed in the world).
engine::GameObject& placed_object(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                                  engine::Vec3 at);
// A UI element under `parent` of the given size, anchored at `anchor` of the parent's rectangle and
// placed `position` from it (its z is the element's depth).
engine::GameObject& ui_element(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                               engine::Vec3 position, engine::Vec2 size, engine::Vec2 anchor = kCentre);
// A picture of the sprite named after the object. It takes taps, so what lies beneath it gets none.
engine::Image& image(engine::Engine& e, const std::string& name, engine::GameObject& parent, engine::Vec3 position,
                     engine::Vec2 size);
// Art: a picture that lets taps through to what it belongs to.
engine::Image& art(engine::Engine& e, const std::string& name, engine::GameObject& parent, engine::Vec3 position,
                   engine::Vec2 size);
// Art drawn at `scale` (x, y) of its size at first, from which the scene's steps grow or shrink it.
engine::GameObject& scaled_art(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                               engine::Vec3 position, engine::Vec2 size, engine::Vec2 scale);
// Art that grows by its fill amount, empty at first.
engine::Image& filled_art(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                          engine::Vec3 position, engine::Vec2 size, engine::Image::FillMethod method);
// A label; no font size keeps the engine's.
engine::Text& text(engine::Engine& e, const std::string& name, engine::GameObject& parent, engine::Vec3 position,
                   engine::Vec2 size, const std::string& value, std::optional<int> font_size = std::nullopt);
// A picture with a button.
engine::Button& button(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                       engine::Vec3 position, engine::Vec2 size);
// A slider from 0 to `max`, and an on/off toggle, each on a picture that takes the presses.
engine::Slider& slider(engine::Engine& e, const std::string& name, engine::GameObject& parent, engine::Vec3 position,
                       engine::Vec2 size, float max);
engine::Toggle& toggle(engine::Engine& e, const std::string& name, engine::GameObject& parent, engine::Vec3 position,
                       engine::Vec2 size);
// A numbered name: numbered("Sand_", 3) is "Sand_03".
std::string numbered(const std::string& stem, int number);
// The object, made inactive: shown later by the scene's steps.
engine::GameObject& hidden(engine::GameObject& object);
// A panel: a hidden picture in the middle of `parent` that takes the taps under it while it shows.
engine::GameObject& panel(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                          engine::Vec2 size = {1100, 700});

engine::AudioSource& sound(engine::Engine& e, const std::string& name, engine::GameObject& parent, double length,
                           bool loop = false);
engine::ParticleSystem& particles(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                                  double duration, bool loop, engine::Vec3 position = {});

// An animator controller whose states each play once for `length` seconds.
std::shared_ptr<engine::AnimatorController> one_shot_states(const std::string& name,
                                                            const std::vector<std::string>& states, double length);
// The full-screen scene-switch animation ("Scene_Switch_Anim_In"), hidden, over the scene without
// taking its taps.
engine::GameObject& scene_switch_image(engine::Engine& e, engine::GameObject& canvas);

// Bindings by method name, as the scene data of the engine attaches them.
void on_tap(engine::Button& b, engine::Behaviour& target, const std::string& method);
void on_tap(engine::Button& b, engine::Behaviour& target, const std::string& method, std::any argument);
// The button also closes `panel`, and opens `next` when one is given.
void closes(engine::Button& b, engine::GameObject& panel, engine::GameObject* next = nullptr);

}  // namespace scenes
