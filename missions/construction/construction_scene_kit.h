#pragma once
// Scene-data building blocks of the construction scenes: the UI rig, its pictures, sounds and particle
// systems, and the objects that every construction scene holds the same way (skip, home and quit,
// the no-video panel, the scene-switch image, the confetti, the praise pop-up). No game logic.
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/ui/widgets/image.h"

namespace construction_scene_kit {

// A UI object of the given size at a local position under its parent.
engine::GameObject& ui_object(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                              engine::Vec2 position, engine::Vec2 size);
// A picture; pictures let taps through to what they belong to unless `takes_taps`.
engine::Image& picture(engine::Engine& e, const std::string& name, engine::GameObject& parent, engine::Vec2 position,
                       engine::Vec2 size, bool takes_taps = false);
// A picture that grows by its fill amount, empty at first.
engine::Image& filled_picture(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                              engine::Vec2 position, engine::Vec2 size, engine::Image::FillMethod method);
engine::AudioSource& sound(engine::Engine& e, const std::string& name, engine::GameObject& parent, double length,
                           bool loop = false);
engine::ParticleSystem& particles(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                                  double duration, bool loop);

// The vehicle holder: an invisible tap area with the vehicle's button, closed until the vehicle arrives.
engine::GameObject& vehicle_holder(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                                   engine::Vec2 position, engine::Vec2 size);

// What every construction scene holds the same way.
struct FrameRig {
  engine::GameObject* canvas = nullptr;
  engine::GameObject* scene_holder = nullptr;  // the root of the scene's art
  engine::GameObject* sounds = nullptr;        // the parent of every sound source
  engine::GameObject* skip_button = nullptr;
  engine::GameObject* skip_button_02 = nullptr;
  engine::GameObject* home_button = nullptr;
  engine::GameObject* no_video_skip = nullptr;
  engine::GameObject* exit_panel = nullptr;
  engine::GameObject* scene_switch_image = nullptr;
  std::vector<engine::Ref<engine::ParticleSystem>> confetti;  // six systems, the sixth the burst
  engine::AudioSource* confetti_sound = nullptr;
  engine::AudioSource* truck_sound = nullptr;
  engine::AudioSource* tap_again_sound = nullptr;
  engine::AudioSource* popup_show_sound = nullptr;
  std::vector<engine::Ref<engine::AudioSource>> button_sounds;  // three
};

// Builds the canvas, the art root, the overlay buttons and panels, the confetti, the shared sounds and
// the praise pop-up. The scene's own art goes under scene_holder, drawn below the overlay.
FrameRig build_frame_rig(engine::Engine& e, const std::string& truck_clip);
// Binds the skip, video-skip and home buttons to the controller's handlers by method name.
void bind_frame_buttons(const FrameRig& rig, engine::Behaviour& controller);

// Sets the frame fields that the construction controllers share by name.
template <class Controller>
void set_frame_fields(Controller& c, const FrameRig& rig) {
  c.Skip_Button = rig.skip_button;
  c.Skip_Button_02 = rig.skip_button_02;
  c.NoVideo_Skip = rig.no_video_skip;
  c.Exit_Panel = rig.exit_panel;
  c.Scene_Switch_Image = rig.scene_switch_image;
  c.Confetti_Array = rig.confetti;
  c.Confetti_Sound = rig.confetti_sound;
  c.Truck_Sound = rig.truck_sound;
  c.Tap_Again_Sound = rig.tap_again_sound;
  c.PopUp_Show_Sound = rig.popup_show_sound;
  c.Button_Sound = rig.button_sounds;
}

}  // namespace construction_scene_kit
