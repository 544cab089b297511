#pragma once
// The scene data that every mission scene holds the same way: the canvas with the art root, the home
// and the two skip buttons, the no-video panel with its close button, the quit panel, the scene-switch
// image, the confetti, the shared sounds, the praise pop-up and the loading curtain; and the child's play
// of a tap mission.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/media/sprite.h"
#include "scenes/child_plan.h"
#include "scenes/level_lists.h"

class ConstructionMission;
class LifterPlatform;
class LoadedTruckMission;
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
// The rig of the park that ends the construction category: the canvas with the art root, the home
// button, the quit panel and the loading curtain; the other fields stay empty.
MissionRig build_park_rig(engine::Engine& e, const std::string& background);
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

// A hidden holder of `parts` parts at `position` under `parent`: part j is "<name>_Part_NN" (from 01),
// placed at place(j) in the holder and of size(j). Their handles go to `out`, in placement order.
engine::GameObject& part_holder(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                                engine::Vec2 position, int parts, const std::function<engine::Vec2(int)>& place,
                                const std::function<engine::Vec2(int)>& size,
                                std::vector<engine::Ref<engine::GameObject>>& out);
// A truck's load, drawn on both of its arts: `count` items "Static_Truck_<item>_NN" on the still art
// and "Animation_Truck_<item>_NN" on the driving art (from 01), in rows of `per_row` from `first` (the
// next row `step.y` lower), each of `size`. Their handles go to the two lists, item k at index k.
struct LoadLayout {
  int count;
  int per_row;
  engine::Vec2 first, step, size;
};
void truck_load(engine::Engine& e, const Vehicle& truck, const std::string& item, const LoadLayout& layout,
                std::vector<engine::Ref<engine::GameObject>>& on_still_art,
                std::vector<engine::Ref<engine::GameObject>>& on_driving_art);

// The truck of the scenes that place a load (06, 08 to 13): the "DropSide" vehicle at `start`, its two
// wheels, its pointing hand, and its load of `item`s drawn on both arts into the scene's two lists.
// Sets the mission's truck fields and binds the truck's button to its tap handler.
Vehicle loaded_truck(engine::Engine& e, engine::GameObject& root, LoadedTruckMission& mission, engine::Vec2 start,
                     const std::string& item, const LoadLayout& load,
                     std::vector<engine::Ref<engine::GameObject>>& on_still_art,
                     std::vector<engine::Ref<engine::GameObject>>& on_driving_art);
// The lifter on a loaded truck (scenes 10 to 13): four arms and the grill, lowered, on the truck's
// holder, and the lifter's sound.
void add_lifter(engine::Engine& e, const Vehicle& truck, engine::GameObject& sounds, LifterPlatform& lifter);

// A hidden one-second particle burst at `position` under `parent`, shown when it plays.
engine::ParticleSystem& burst(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                              engine::Vec2 position);
// `count` sounds named stem + digit (from 0), of `length` seconds.
std::vector<engine::Ref<engine::AudioSource>> sound_list(engine::Engine& e, const std::string& stem, int count,
                                                         engine::GameObject& parent, double length);

// How a child plays a tap mission: each time the pointing hand shows, tap the vehicle, then look a moment.
ChildPlan tap_each_time_the_hand_shows(const std::string& vehicle, int taps);

}  // namespace scenes
