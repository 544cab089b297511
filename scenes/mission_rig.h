#pragma once
// The scene data that every mission scene holds the same way: the canvas with the art root, the home
// and the two skip buttons, the no-video panel with its close button, the quit panel, the scene-switch
// image, the confetti, the shared sounds, the praise pop-up and the loading curtain; and the child's play
// of a tap mission.
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "scenes/child_plan.h"

class ConstructionMission;
class MissionBase;

namespace scenes {

struct MissionRig {
  engine::GameObject* canvas = nullptr;
  engine::GameObject* scene_holder = nullptr;  // the root of the scene's art, drawn below the overlay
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

// Builds the rig over the scene's background art; the truck's engine sound plays the named clip.
MissionRig build_mission_rig(engine::Engine& e, const std::string& background, const std::string& truck_clip);
// Sets the frame's fields of the mission (its art root too) and binds the skip, video-skip and home
// buttons to its handlers.
void attach(const MissionRig& rig, MissionBase& mission);

// A mission's vehicle: "<name>_Holder", an invisible tap area with the vehicle's button (closed until the
// vehicle arrives), holding "<name>_Static" and the hidden "<name>_Animation", each with its body art.
struct Vehicle {
  engine::GameObject& holder;
  engine::GameObject& still;
  engine::GameObject& moving;
};
Vehicle vehicle(engine::Engine& e, const std::string& name, engine::GameObject& parent, engine::Vec2 position,
                engine::Vec2 size);
// Sets the construction mission's vehicle fields and binds the vehicle's button to its tap handler.
void attach_vehicle(const Vehicle& vehicle, ConstructionMission& mission);

// A part of the vehicle's art that works, hidden at first, and its still twin "<name>_Dummy" in its place.
struct WorkingPart {
  engine::GameObject& part;
  engine::GameObject& dummy;
};
WorkingPart working_part(engine::Engine& e, const std::string& name, engine::GameObject& parent, engine::Vec2 position,
                         engine::Vec2 size);
// The hidden pointing hand on the vehicle, "Hand_Indication".
engine::GameObject& pointing_hand(engine::Engine& e, const Vehicle& vehicle, engine::Vec2 position);

// How a child plays a tap mission: each time the pointing hand shows, tap the vehicle, then look a moment.
ChildPlan tap_each_time_the_hand_shows(const std::string& vehicle, int taps);

}  // namespace scenes
