#pragma once
// The scene data that every mission scene holds the same way: the canvas with the art root, the home
// and the two skip buttons, the no-video panel with its close button, the quit panel, the scene-switch
// image, the confetti, the shared sounds, the praise pop-up and the loading curtain; and the child's play
// of a tap mission.
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/anim/tween_types.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/media/sprite.h"
#include "platform/ui/widgets/button.h"
#include "scenes/child_plan.h"
#include "scenes/level_lists.h"
#include "scenes/scene_kit.h"

class Cement_Mixture_Animation;
class ConstructionMission;
class LifterPlatform;
class LifterTruckMission;
class LoadedTruckMission;
class MissionBase;
class OnOff_Script;
class PillarTruckMission;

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

// A scene as its builder opens it: the rig, the root its art goes under, and its controller.
template <class Controller>
struct OpenedScene {
  MissionRig rig;
  engine::GameObject& root;
  Controller& controller;
};
// Opens a mission scene: the rig over `background` (the truck's engine sound plays `truck_clip`), then
// the mission on its own object `name`; its art goes under the rig's art root.
template <class Mission>
OpenedScene<Mission> open_mission_scene(engine::Engine& e, const std::string& name, const std::string& background,
                                        const std::string& truck_clip) {
  MissionRig rig = build_mission_rig(e, background, truck_clip);
  engine::GameObject& root = *rig.scene_holder;
  return {rig, root, root_object(e, name).add_component<Mission>()};
}

// The controls that the missions and the mini-games hold alike: the skip buttons, the no-video and quit
// panels and the pop-up and button sounds; binds the skip, video-skip and home buttons to its handlers.
template <class Game>
void attach_controls(const MissionRig& rig, Game& game) {
  game.Skip_Button = rig.skip_button;
  game.Skip_Button_02 = rig.skip_button_02;
  game.NoVideo_Skip = rig.no_video_skip;
  game.Exit_Panel = rig.exit_panel;
  game.PopUp_Show_Sound = rig.popup_show_sound;
  game.Button_Sound = rig.button_sounds;
  on_tap(*rig.skip_button->get_component<engine::Button>(), game, "Skip_Button_Clicked");
  on_tap(*rig.skip_button_02->get_component<engine::Button>(), game, "Show_Rewarded_Unlock_Skip_Panel");
  on_tap(*rig.home_button->get_component<engine::Button>(), game, "Home_Button_Clicked");
}
// The finale's scene-switch image and confetti with its sound.
template <class Game>
void attach_finale(const MissionRig& rig, Game& game) {
  game.Scene_Switch_Image = rig.scene_switch_image;
  game.Confetti_Array = rig.confetti;
  game.Confetti_Sound = rig.confetti_sound;
}

// The ground line of the building site that the machines of scenes 02, 04 and 05 work on, and where
// they come from: off the left edge, on the ground.
inline constexpr float kSiteGroundY = -250;
inline constexpr engine::Vec2 kSiteEntry{-1500, kSiteGroundY};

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
// Where the mission's vehicle holder stands for each stage, as its frame drives it: where it drives in
// to, then each of its stops. The scene's work lies at these places.
std::vector<float> vehicle_stands(const ConstructionMission& mission);

// A part of the vehicle's art that works, hidden at first, and its still twin "<name>_Dummy" in its place.
struct WorkingPart {
  engine::GameObject& part;
  engine::GameObject& dummy;
};
WorkingPart working_part(engine::Engine& e, const std::string& name, engine::GameObject& parent, engine::Vec2 position,
                         engine::Vec2 size);
// The hidden pointing hand on the vehicle, "Hand_Indication".
engine::GameObject& pointing_hand(engine::Engine& e, const Vehicle& vehicle, engine::Vec2 position);

// Parts laid in a grid: `count` parts of `size`, `per_row` to a row from `first`, each next part of a
// row `step.x` along and each next row `step.y` higher.
struct PartGrid {
  int count;
  int per_row;
  engine::Vec2 first, step, size;
};
// A hidden holder at `position` under `parent` of the parts the grids lay, one grid after the other:
// part j is "<name>_Part_NN" (from 01). Their handles go to `out`, in placement order.
engine::GameObject& part_holder(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                                engine::Vec2 position, const std::vector<PartGrid>& grids,
                                std::vector<engine::Ref<engine::GameObject>>& out);
// A truck's load, drawn on both of its arts: `count` items "Static_Truck_<item>_NN" on the still art
// and "Animation_Truck_<item>_NN" on the driving art (from 01), in rows of `per_row` from `first` (the
// next row `step.y` lower), each of `size`. Their handles go to the two lists, item k at index k.
struct LoadRows {
  int per_row;
  engine::Vec2 first, step, size;
};
struct LoadLayout {
  int count;
  LoadRows rows;
};
void truck_load(engine::Engine& e, const Vehicle& truck, const std::string& item, const LoadLayout& layout,
                std::vector<engine::Ref<engine::GameObject>>& on_still_art,
                std::vector<engine::Ref<engine::GameObject>>& on_driving_art);

// The truck of the scenes that place a load (06, 08 to 13): the "DropSide" vehicle off the left edge, its
// two wheels, its pointing hand, and its load of `item`s drawn on both arts into the scene's two lists.
// Sets the mission's truck fields and binds the truck's button to its tap handler.
Vehicle loaded_truck(engine::Engine& e, engine::GameObject& root, LoadedTruckMission& mission, const std::string& item,
                     const LoadLayout& load, std::vector<engine::Ref<engine::GameObject>>& on_still_art,
                     std::vector<engine::Ref<engine::GameObject>>& on_driving_art);
// The lifter on a loaded truck (scenes 10 to 13): four arms and the grill, lowered, on the truck's
// holder, and the lifter's sound.
void add_lifter(engine::Engine& e, const Vehicle& truck, engine::GameObject& sounds, LifterPlatform& lifter);
// The frame's fields of a scene whose truck places its load, and the sounds of the placing: `task_sounds`
// stage-end sounds and the landing of a part.
void attach_placing(engine::Engine& e, const MissionRig& rig, LoadedTruckMission& mission, int task_sounds);
// Opens a scene of the lifter truck (10 to 13) on the building site.
template <class Mission>
OpenedScene<Mission> open_lifter_scene(engine::Engine& e, const std::string& name) {
  return open_mission_scene<Mission>(e, name, "Background_Site", "Lifter_Truck_Engine");
}
// Where the building's parts stand in scenes 10 to 12, so that the pick-up point in them lies on the
// lifter's raised platform at the truck's stop.
inline constexpr engine::Vec2 kLiftedPartsPlace{-450, 110};
// The parts a lifter truck places: a part holder (see part_holder) whose parts join the mission's one
// list, each with its place.
void lifter_parts(engine::Engine& e, engine::GameObject& root, LifterTruckMission& mission, const std::string& name,
                  const PartGrid& grid, engine::Vec2 position = kLiftedPartsPlace);
// The lifter truck of scenes 10 to 13, carrying one of its `item`s for each part of the mission's list,
// laid in `rows`, and its lifting platform; then the frame's fields and the placing sounds.
void lifter_truck(engine::Engine& e, const MissionRig& rig, LifterTruckMission& mission, const std::string& item,
                  const LoadRows& rows, int task_sounds);

// Where the pillars of a scene whose truck builds pillars (06, 08, 09) stand: pillar n (from 1) at
// x[n - 1] on the ground line of the scene's art, the burst after it at (x[n - 1], hit_y).
struct PillarSite {
  std::array<float, 4> x;
  float hit_y;
};
// The four pillars "Pillar_01" to "Pillar_04" at `site`, pillar n's parts laid by the grids layout(n)
// into its list, whose list of places gets one place a part; then the bursts after the first three.
// The four lists, in pillar order.
std::array<std::vector<engine::Ref<engine::GameObject>>*, 4> build_pillars(
    engine::Engine& e, engine::GameObject& root, PillarTruckMission& mission, const PillarSite& site,
    const std::function<std::vector<PartGrid>(int)>& layout);

// A part that turns about its z axis on a loop: by `degrees` in `seconds`, over again or back and forth.
Cement_Mixture_Animation& turning(engine::GameObject& part, float degrees, float seconds,
                                  engine::LoopType loop = engine::LoopType::Restart);
// A part that squashes along y on a loop, to `scale_y` of its height in `seconds` and back.
Cement_Mixture_Animation& squashing(engine::GameObject& part, float scale_y, float seconds);

// A hidden one-second particle burst at `position` under `parent`, shown when it plays.
engine::ParticleSystem& burst(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                              engine::Vec2 position);
// A flip-book on `holder`, off until the scene switches it on: `count` pictures "<picture>NN" (from 01)
// of `size`, picture n at place(n), shown one after another `delay` seconds apart.
OnOff_Script& flip_book(engine::Engine& e, engine::GameObject& holder, const std::string& picture, int count,
                        engine::Vec2 size, float delay, const std::function<engine::Vec2(int)>& place);
// Hidden bursts "Hit_01", "Hit_02", … into the given fields, burst n (from 1) at at(n) under `parent`.
void hit_bursts(engine::Engine& e, engine::GameObject& parent,
                std::initializer_list<engine::Ref<engine::ParticleSystem>*> fields,
                const std::function<engine::Vec2(int)>& at);
// `count` sounds named stem + digit (from 0), of `length` seconds.
std::vector<engine::Ref<engine::AudioSource>> sound_list(engine::Engine& e, const std::string& stem, int count,
                                                         engine::GameObject& parent, double length);

// How a child plays a tap mission: each time the pointing hand shows, tap the vehicle, then look a moment.
ChildPlan tap_each_time_the_hand_shows(const std::string& vehicle, int taps);

}  // namespace scenes
