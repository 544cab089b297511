/*
 * Builds in code the objects that surround a construction scene and gathers pointers to them in a
 * FrameRig. The small builders stack on each other: a button is a tappable picture, and a picture
 * is a sized UI object with an image. build_frame_rig() creates the canvas and the sounds object
 * first, because the helpers after it hang their objects on them. bind_frame_buttons() then needs
 * the finished rig and connects its buttons to a controller by method name.
 */
#include "missions/construction/construction_scene_kit.h"

#include <memory>

#include "platform/anim/animator.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/method_binding.h"
#include "platform/ui/widgets/rect_transform.h"
#include "shell/Exit_Panel.h"
#include "shell/Instant_Triggers_Script.h"

using namespace engine;

namespace construction_scene_kit {

namespace {

constexpr Vec2 kScreen{1920, 1080};

// Makes a controller whose states all have the same length; callers pick a state by its name, so
// these names must match the ones that are played.
std::shared_ptr<AnimatorController> one_shot_states(const std::string& name, const std::vector<std::string>& states,
                                                    double length) {
  auto controller = std::make_shared<AnimatorController>();
  controller->name = name;
  for (const std::string& state : states) {
    AnimatorState s;
    s.name = state;
    s.length = length;
    controller->states.push_back(s);
  }
  return controller;
}

Button& button(Engine& e, const std::string& name, GameObject& parent, Vec2 position, Vec2 size) {
  // The picture is made to take taps, since a button reacts only where its graphic is a raycast
  // target.
  return picture(e, name, parent, position, size, true).game_object().add_component<Button>();
}

}  // namespace

GameObject& ui_object(Engine& e, const std::string& name, GameObject& parent, Vec2 position, Vec2 size) {
  GameObject& object = e.create_object(name, &parent);
  RectTransform& rect = RectTransform::of(object);
  rect.set_size(size);
  object.transform().set_local_position({position.x, position.y, 0});
  return object;
}

Image& picture(Engine& e, const std::string& name, GameObject& parent, Vec2 position, Vec2 size, bool takes_taps) {
  Image& image = ui_object(e, name, parent, position, size).add_component<Image>();
  // The sprite takes the object's own name and size, so the object's name also decides which
  // picture it refers to.
  image.set_sprite(Sprite{name, size});
  image.set_raycast_target(takes_taps);
  return image;
}

Image& filled_picture(Engine& e, const std::string& name, GameObject& parent, Vec2 position, Vec2 size,
                      Image::FillMethod method) {
  Image& image = picture(e, name, parent, position, size);
  image.set_type(Image::Type::Filled);
  image.set_fill_method(method);
  // Starts empty: nothing of the picture shows until the fill amount is raised.
  image.set_fill_amount(0);
  return image;
}

AudioSource& sound(Engine& e, const std::string& name, GameObject& parent, double length, bool loop) {
  AudioSource& source = e.create_object(name, &parent).add_component<AudioSource>();
  // The clip is named after the object. A sound that needs another clip has to replace it
  // afterwards, as the truck's does.
  source.set_clip(AudioClip{name, length});
  source.set_loop(loop);
  return source;
}

ParticleSystem& particles(Engine& e, const std::string& name, GameObject& parent, double duration, bool loop) {
  ParticleSystem& system = e.create_object(name, &parent).add_component<ParticleSystem>();
  system.set_duration(duration);
  system.set_loop(loop);
  // A particle lives for 1 s, so a burst of 2.5 s that does not loop can stay visible for up to
  // 3.5 s.
  system.set_start_lifetime(1);
  return system;
}

GameObject& vehicle_holder(Engine& e, const std::string& name, GameObject& parent, Vec2 position, Vec2 size) {
  Image& area = picture(e, name, parent, position, size, true);
  // An invisible tap area: the sprite that picture() set is removed and the colour made fully
  // transparent, but the image stays a raycast target and so still receives taps.
  area.set_sprite(std::nullopt);
  area.set_color({1, 1, 1, 0});
  GameObject& holder = area.game_object();
  // The tap gate starts closed; set_tap_gate() in construction_frame opens it through this same
  // enabled flag.
  holder.add_component<Button>().set_enabled(false);
  return holder;
}

namespace {

void add_overlay_buttons(Engine& e, FrameRig& rig) {
  GameObject& canvas = *rig.canvas;
  rig.home_button = &button(e, "Home_Button", canvas, {-850, 430}, {150, 150}).game_object();
  // Both skip buttons share one place and start hidden, so only one of them should be shown at a
  // time; show_skip_button() makes that choice.
  rig.skip_button = &button(e, "Skip_Button", canvas, {820, 430}, {220, 120}).game_object();
  rig.skip_button->set_active(false);
  rig.skip_button_02 = &button(e, "Skip_Button_02", canvas, {820, 430}, {220, 120}).game_object();
  rig.skip_button_02->set_active(false);
}

void add_panels(Engine& e, FrameRig& rig) {
  GameObject& canvas = *rig.canvas;
  GameObject& no_video = picture(e, "NoVideo_Skip", canvas, {0, 0}, {900, 500}).game_object();
  picture(e, "NoVideo_Text", no_video, {0, 40}, {760, 200});
  no_video.set_active(false);
  rig.no_video_skip = &no_video;

  // The quit panel covers the scene while it is open.
  GameObject& exit = picture(e, "Exit_Panel", canvas, {0, 0}, kScreen, true).game_object();
  auto& quit = exit.add_component<Exit_Panel>();
  // The two sounds hang under the sounds object and not under the panel, so hiding the panel does
  // not deactivate the sound that goes with it.
  quit.PopUp_Show_Sound = &sound(e, "Exit_PopUp_Show_Sound", *rig.sounds, 0.6);
  quit.PopUp_Hide_Sound = &sound(e, "Exit_PopUp_Hide_Sound", *rig.sounds, 0.5);
  picture(e, "Exit_Heading", exit, {0, 180}, {800, 160});
  // The answers are bound by method name to the Exit_Panel component added above, so the strings
  // must match the methods it offers.
  button(e, "Exit_Yes_Button", exit, {-200, -150}, {260, 130}).on_click().add_binding(MethodBinding::call(quit, "Yes_Button"));
  button(e, "Exit_No_Button", exit, {200, -150}, {260, 130}).on_click().add_binding(MethodBinding::call(quit, "No_Button"));
  exit.set_active(false);
  rig.exit_panel = &exit;

  // The switch animation plays over the scene without taking its taps.
  GameObject& switch_image = picture(e, "Scene_Switch_Image", canvas, {0, 0}, kScreen).game_object();
  auto& animator = switch_image.add_component<Animator>();
  // The single state carries the name that play_scene_switch() plays.
  animator.set_controller(one_shot_states("Scene_Switch", {"Scene_Switch_Anim_In"}, 1.0));
  // The animator is off and the image hidden until play_scene_switch() turns both on, so the
  // animation does not run when the scene opens.
  animator.set_enabled(false);
  switch_image.set_active(false);
  rig.scene_switch_image = &switch_image;
}

void add_confetti(Engine& e, FrameRig& rig) {
  GameObject& confetti = ui_object(e, "Confetti", *rig.canvas, {0, 0}, kScreen);
  // Six are needed, because play_confetti() plays index 5, which is "Confetti_6" as the names
  // count from 1.
  for (int i = 0; i < 6; ++i)
    rig.confetti.emplace_back(particles(e, "Confetti_" + std::to_string(i + 1), confetti, 2.5, false));
  rig.confetti_sound = &sound(e, "Confetti_Sound", *rig.sounds, 2.4);
}

void add_shared_sounds(Engine& e, FrameRig& rig, const std::string& truck_clip) {
  rig.truck_sound = &sound(e, "Truck_Sound", *rig.sounds, 2.0, true);
  // Replaces the clip that sound() named after the object with the scene's own; the loop setting
  // belongs to the source and stays.
  rig.truck_sound->set_clip(AudioClip{truck_clip, 2.0});
  rig.tap_again_sound = &sound(e, "Tap_Again_Sound", *rig.sounds, 1.8);
  rig.popup_show_sound = &sound(e, "PopUp_Show_Sound", *rig.sounds, 0.6);
  // These names count from 0, so each number equals the sound's index in the list.
  for (int i = 0; i < 3; ++i) rig.button_sounds.emplace_back(sound(e, "Button_Sound_" + std::to_string(i), *rig.sounds, 0.3));
}

// Three praise words, each with its voice and the four word animations.
void add_praise_pop_up(Engine& e, FrameRig& rig) {
  auto& praise = e.create_object("Instant_Triggers").add_component<Instant_Triggers_Script>();
  // One controller serves all three words: each animator gets the same shared states.
  const auto states = one_shot_states("Instant_Trigger",
                                      {"Instant_Trigger_Anim", "Instant_Trigger_Anim_01", "Instant_Trigger_Anim_02",
                                       "Instant_Trigger_Anim_03"},
                                      1.5);
  struct Word {
    const char* name;
    double voice_length;
  };
  // Each round appends one voice and one text, so a word has the same index in both arrays:
  // "Well_Done" is 1 in each. Adding to just one of them would pair words with the wrong voices.
  for (const Word& word : {Word{"Great", 1.1}, Word{"Well_Done", 1.3}, Word{"Awesome", 1.2}}) {
    praise.Instant_Triggers_Sounds_Array.emplace_back(sound(e, std::string(word.name) + "_Voice", *rig.sounds, word.voice_length));
    GameObject& text = picture(e, std::string(word.name) + "_Text", *rig.canvas, {0, 250}, {700, 220}).game_object();
    auto& animator = text.add_component<Animator>();
    animator.set_controller(states);
    // The word waits hidden with its animator off, so neither shows nor runs before the praise is
    // called for.
    animator.set_enabled(false);
    text.set_active(false);
    praise.Instant_Triggers_Text_Array.emplace_back(text);
  }
}

}  // namespace

FrameRig build_frame_rig(Engine& e, const std::string& truck_clip) {
  FrameRig rig;
  GameObject& canvas = e.create_object("Canvas");
  canvas.add_component<Canvas>().set_reference_resolution(kScreen);
  rig.canvas = &canvas;
  // The buttons, words and panels hang on the canvas beside this holder, so scaling or moving the
  // holder to fit a screen leaves them in place.
  rig.scene_holder = &ui_object(e, "Scene_Holder", canvas, {0, 0}, kScreen);
  rig.sounds = &e.create_object("Sounds");
  // Runs before the helpers that follow only by convention, but all of them need the canvas and
  // sounds objects set above.
  add_shared_sounds(e, rig, truck_clip);
  add_confetti(e, rig);
  add_overlay_buttons(e, rig);
  add_praise_pop_up(e, rig);
  add_panels(e, rig);
  return rig;
}

// The controller must offer the three methods under exactly these names, and each of the objects
// must carry a Button, because the result of the lookup is used without a check.
void bind_frame_buttons(const FrameRig& rig, Behaviour& controller) {
  auto bind = [&controller](GameObject& object, const char* method) {
    object.get_component<Button>()->on_click().add_binding(MethodBinding::call(controller, method));
  };
  bind(*rig.skip_button, "Skip_Button_Clicked");
  // The second skip button leads to the rewarded panel, while the first one skips directly.
  bind(*rig.skip_button_02, "Show_Rewarded_Unlock_Skip_Panel");
  bind(*rig.home_button, "Home_Button_Clicked");
}

}  // namespace construction_scene_kit
