/*
 * Builds what the mission and park scenes have in common, and the pieces that several missions
 * reuse. A scene gets a rig, which is a bundle of pointers to the canvas, art root, sounds and
 * controls; attach() copies the rig's share into a mission, while the vehicle, part and effect
 * builders write into the mission's fields or return what they made. canvas_and_art() has to run
 * first, since the other rig steps follow rig.canvas and rig.sounds. For a lifter mission
 * lifter_parts() goes before lifter_truck(), which counts the parts to size the load.
 */
#include "scenes/mission_rig.h"

#include "missions/MissionBase.h"
#include "missions/construction/ConstructionMission.h"
#include "missions/construction/LifterPlatform.h"
#include "missions/construction/LifterTruckMission.h"
#include "missions/construction/LoadedTruckMission.h"
#include "missions/construction/PillarTruckMission.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/ui/widgets/canvas.h"
#include "scenes/loading_curtain.h"
#include "scenes/scene_kit.h"
#include "shell/Cement_Mixture_Animation.h"
#include "shell/Exit_Panel.h"
#include "shell/Instant_Triggers_Script.h"
#include "shell/OnOff_Script.h"

using namespace engine;

namespace scenes {

namespace {

constexpr Vec2 kLoadedTruckStart{-1500, -235};  // off the left edge, on the ground

void add_home_button(Engine& e, MissionRig& rig) {
  rig.home_button = &button(e, "Home_Button", *rig.canvas, {-850, 430}, {150, 150}).game_object();
}

void add_skip_buttons(Engine& e, MissionRig& rig) {
  GameObject& canvas = *rig.canvas;
  rig.skip_button = &hidden(button(e, "Skip_Button", canvas, {820, 430}, {220, 120}).game_object());
  rig.skip_button_02 = &hidden(button(e, "Skip_Button_02", canvas, {820, 430}, {220, 120}).game_object());
}

// The no-video panel tells the child there is no video, over the scene that plays on; it closes.
void add_no_video_panel(Engine& e, MissionRig& rig) {
  GameObject& no_video = art(e, "NoVideo_Skip", *rig.canvas, {0, 0}, {900, 500}).game_object();
  art(e, "NoVideo_Text", no_video, {0, 40}, {760, 200});
  closes(button(e, "NoVideo_Ok", no_video, {0, -170}, {300, 130}), no_video);
  rig.no_video_skip = &hidden(no_video);
}

// The quit panel covers the scene while it is open.
void add_quit_panel(Engine& e, MissionRig& rig) {
  // This is image() rather than art() because art lets taps through, and this panel must keep them
  // from the scene.
  GameObject& exit = image(e, "Exit_Panel", *rig.canvas, {0, 0}, kFullScreen).game_object();
  auto& quit = exit.add_component<Exit_Panel>();
  // The panel gets sounds of its own because the park rig has this panel but none of the shared
  // sounds.
  quit.PopUp_Show_Sound = &sound(e, "Exit_PopUp_Show_Sound", *rig.sounds, 0.6);
  quit.PopUp_Hide_Sound = &sound(e, "Exit_PopUp_Hide_Sound", *rig.sounds, 0.5);
  art(e, "Exit_Heading", exit, {0, 180}, {800, 160});
  on_tap(button(e, "Exit_Yes_Button", exit, {-200, -150}, {260, 130}), quit, "Yes_Button");
  on_tap(button(e, "Exit_No_Button", exit, {200, -150}, {260, 130}), quit, "No_Button");
  rig.exit_panel = &hidden(exit);
}

// The canvas with the scene's art root and its background, and the parent of the sounds.
MissionRig canvas_and_art(Engine& e, const std::string& background) {
  MissionRig rig;
  GameObject& canvas = e.create_object("Canvas");
  canvas.add_component<Canvas>().set_reference_resolution(kFullScreen);
  rig.canvas = &canvas;
  // The controls, confetti and panels hang on the canvas itself, beside this root, so moving or
  // hiding the scene's art leaves them in place.
  rig.scene_holder = &ui_element(e, "Scene_Holder", canvas, {0, 0}, kFullScreen);
  art(e, background, *rig.scene_holder, {0, 0}, kFullScreen);
  rig.sounds = &e.create_object("Sounds");
  return rig;
}

void add_confetti(Engine& e, MissionRig& rig) {
  GameObject& confetti = ui_element(e, "Confetti", *rig.canvas, {0, 0}, kFullScreen);
  for (int i = 0; i < 6; ++i)
    rig.confetti.emplace_back(particles(e, "Confetti_" + std::to_string(i + 1), confetti, 2.5, false));
  rig.confetti_sound = &sound(e, "Confetti_Sound", *rig.sounds, 2.4);
}

void add_shared_sounds(Engine& e, MissionRig& rig, const std::string& truck_clip) {
  rig.truck_sound = &sound(e, "Truck_Sound", *rig.sounds, 2.0, true);
  rig.truck_sound->set_clip(AudioClip{truck_clip, 2.0});
  rig.tap_again_sound = &sound(e, "Tap_Again_Sound", *rig.sounds, 1.8);
  rig.popup_show_sound = &sound(e, "PopUp_Show_Sound", *rig.sounds, 0.6);
  for (int i = 0; i < 3; ++i) rig.button_sounds.emplace_back(sound(e, "Button_Sound_" + std::to_string(i), *rig.sounds, 0.3));
}

// Three praise words, each with its voice and the four word animations.
void add_praise_pop_up(Engine& e, MissionRig& rig) {
  auto& praise = e.create_object("Instant_Triggers").add_component<Instant_Triggers_Script>();
  const auto states = one_shot_states("Instant_Trigger",
                                      {"Instant_Trigger_Anim", "Instant_Trigger_Anim_01", "Instant_Trigger_Anim_02",
                                       "Instant_Trigger_Anim_03"},
                                      1.5);
  struct Word {
    const char* name;
    double voice_length;
  };
  for (const Word& word : {Word{"Great", 1.1}, Word{"Well_Done", 1.3}, Word{"Awesome", 1.2}}) {
    // Voice and text are appended in the same pass, so one index means one word in both arrays: 1
    // is Well_Done with its 1.3 s voice.
    praise.Instant_Triggers_Sounds_Array.emplace_back(sound(e, std::string(word.name) + "_Voice", *rig.sounds, word.voice_length));
    GameObject& text = art(e, std::string(word.name) + "_Text", *rig.canvas, {0, 250}, {700, 220}).game_object();
    auto& animator = text.add_component<Animator>();
    animator.set_controller(states);
    animator.set_enabled(false);
    praise.Instant_Triggers_Text_Array.emplace_back(hidden(text));
  }
}

}  // namespace

MissionRig build_mission_rig(Engine& e, const std::string& background, const std::string& truck_clip) {
  MissionRig rig = canvas_and_art(e, background);
  add_shared_sounds(e, rig, truck_clip);
  add_confetti(e, rig);
  add_home_button(e, rig);
  add_skip_buttons(e, rig);
  add_praise_pop_up(e, rig);
  add_no_video_panel(e, rig);
  add_quit_panel(e, rig);
  rig.scene_switch_image = &scene_switch_image(e, *rig.canvas);
  loading_curtain(e);
  return rig;
}

// The smaller rig has no shared sounds, skip buttons, confetti, praise words or no-video panel.
// Those fields stay as MissionRig starts them, so this rig is not one for attach(), which reads
// the truck and tap-again sounds.
MissionRig build_park_rig(Engine& e, const std::string& background) {
  MissionRig rig = canvas_and_art(e, background);
  add_home_button(e, rig);
  add_quit_panel(e, rig);
  loading_curtain(e);
  return rig;
}

void attach(const MissionRig& rig, MissionBase& mission) {
  mission.Scene_Holder = rig.scene_holder;
  mission.Truck_Sound = rig.truck_sound;
  mission.Tap_Again_Sound = rig.tap_again_sound;
  attach_controls(rig, mission);
  attach_finale(rig, mission);
}

Vehicle vehicle(Engine& e, const std::string& name, GameObject& parent, Vec2 position, Vec2 size) {
  // The holder is an invisible tap area: it has no sprite and alpha 0, but carries the button.
  // That button starts disabled, so the vehicle takes no taps until it is enabled.
  Image& area = image(e, name + "_Holder", parent, position, size);
  area.set_sprite(std::nullopt);
  area.set_color({1, 1, 1, 0});
  GameObject& holder = area.game_object();
  holder.add_component<Button>().set_enabled(false);
  GameObject& still = ui_element(e, name + "_Static", holder, {0, 0}, size);
  art(e, name + "_Body_Static", still, {0, 0}, size);
  // Still and moving art have the same place and size, and the moving one starts hidden, so
  // swapping them does not shift the vehicle.
  GameObject& moving = hidden(ui_element(e, name + "_Animation", holder, {0, 0}, size));
  art(e, name + "_Body_Animation", moving, {0, 0}, size);
  return {holder, still, moving};
}

void attach_vehicle(const Vehicle& vehicle, ConstructionMission& mission) {
  const ConstructionVehicle& fields = mission.vehicle_fields();
  fields.holder = &vehicle.holder;
  fields.static_art = &vehicle.still;
  fields.animated_art = &vehicle.moving;
  on_tap(*vehicle.holder.get_component<Button>(), mission, mission.frame().tap_handler);
}

// Lists the x of the entry first and then the stops: an entry at -400 with stops at 0 and 300
// gives -400, 0, 300. Without stops the entry is the one element.
std::vector<float> vehicle_stands(const ConstructionMission& mission) {
  const ConstructionFrame& frame = mission.frame();
  std::vector<float> stands{frame.entry.x};
  stands.insert(stands.end(), frame.stops.x.begin(), frame.stops.x.end());
  return stands;
}

// Makes a hidden part and a visible dummy in the same place, so that the dummy can stand in until
// the part is shown.
WorkingPart working_part(Engine& e, const std::string& name, GameObject& parent, Vec2 position, Vec2 size) {
  GameObject& part = hidden(art(e, name, parent, position, size).game_object());
  return {part, art(e, name + "_Dummy", parent, position, size).game_object()};
}

// The hand is a child of the holder, so its position is relative to the vehicle and it travels
// along. tap_each_time_the_hand_shows() waits for this object name.
GameObject& pointing_hand(Engine& e, const Vehicle& vehicle, Vec2 position) {
  return hidden(art(e, "Hand_Indication", vehicle.holder, position, {160, 160}).game_object());
}

// Lays out the grids of parts under a hidden holder and appends them to `out`, which is not
// cleared first. The count in j runs on from grid to grid, so the part names do not repeat within
// the holder.
GameObject& part_holder(Engine& e, const std::string& name, GameObject& parent, Vec2 position,
                        const std::vector<PartGrid>& grids, std::vector<Ref<GameObject>>& out) {
  GameObject& holder = hidden(ui_element(e, name, parent, position, {400, 700}));
  int j = 0;
  for (const PartGrid& grid : grids)
    for (int k = 0; k < grid.count; ++k) {
      // The remainder picks the column and the whole division the row, so per_row must not be 0.
      // With first (0, 0), step (50, 40) and 3 per row, k = 4 lands in column 1, row 1, at (50,
      // 40).
      const Vec2 place{grid.first.x + grid.step.x * static_cast<float>(k % grid.per_row),
                       grid.first.y + grid.step.y * static_cast<float>(k / grid.per_row)};
      out.emplace_back(art(e, numbered(name + "_Part_", ++j), holder, place, grid.size).game_object());
    }
  return holder;
}

// Builds four pillars and returns pointers to the mission's own part lists, so they are valid only
// as long as the mission is. Pillars count from 1 for names and layout(), and from 0 in the
// arrays.
std::array<std::vector<Ref<GameObject>>*, 4> build_pillars(Engine& e, GameObject& root, PillarTruckMission& mission,
                                                           const PillarSite& site,
                                                           const std::function<std::vector<PartGrid>(int)>& layout) {
  const std::array parts{&mission.Pillar_01, &mission.Pillar_02, &mission.Pillar_03, &mission.Pillar_04};
  const std::array places{&mission.Position_Array_01, &mission.Position_Array_02, &mission.Position_Array_03,
                          &mission.Position_Array_04};
  for (int n = 1; n <= 4; ++n) {
    part_holder(e, numbered("Pillar_", n), root, {site.x[n - 1], 0}, layout(n), *parts[n - 1]);
    // Sized after the parts are in, so that each part has a position entry at the same index.
    places[n - 1]->resize(parts[n - 1]->size());
  }
  // The three bursts take the x of the first three pillars. The lambda holds site by reference,
  // which works because hit_bursts() calls it before returning.
  hit_bursts(e, root, {&mission.Hit_01, &mission.Hit_02, &mission.Hit_03},
             [&site](int n) { return Vec2{site.x[n - 1], site.hit_y}; });
  return parts;
}

void truck_load(Engine& e, const Vehicle& truck, const std::string& item, const LoadLayout& layout,
                std::vector<Ref<GameObject>>& on_still_art, std::vector<Ref<GameObject>>& on_driving_art) {
  const LoadRows& rows = layout.rows;
  for (int k = 0; k < layout.count; ++k) {
    // Rows go downwards for a positive step.y, the reverse of part_holder(). With first (-100,
    // 60), step (50, 30) and 5 per row, k = 7 is column 2, row 1, at (0, 30).
    const Vec2 at{rows.first.x + rows.step.x * static_cast<float>(k % rows.per_row),
                  rows.first.y - rows.step.y * static_cast<float>(k / rows.per_row)};
    const std::string n = numbered("_", k + 1);
    // Each item is made twice at one place, once per art, so an index means the same item in both
    // lists and the load keeps its layout when the art is swapped.
    on_still_art.emplace_back(art(e, "Static_Truck_" + item + n, truck.still, at, rows.size).game_object());
    on_driving_art.emplace_back(art(e, "Animation_Truck_" + item + n, truck.moving, at, rows.size).game_object());
  }
}

Vehicle loaded_truck(Engine& e, GameObject& root, LoadedTruckMission& mission, const std::string& item,
                     const LoadLayout& load, std::vector<Ref<GameObject>>& on_still_art,
                     std::vector<Ref<GameObject>>& on_driving_art) {
  const Vehicle truck = vehicle(e, "DropSide", root, kLoadedTruckStart, {700, 380});
  // The tyres belong to the holder, not to either art, so they stay when still and moving art
  // change places.
  mission.Tyre_01 = &art(e, "Tyre_01", truck.holder, {-220, -170}, {130, 130}).game_object();
  mission.Tyre_02 = &art(e, "Tyre_02", truck.holder, {220, -170}, {130, 130}).game_object();
  truck_load(e, truck, item, load, on_still_art, on_driving_art);
  mission.Hand_Indication = &pointing_hand(e, truck, {40, 40});
  attach_vehicle(truck, mission);
  return truck;
}

void add_lifter(Engine& e, const Vehicle& truck, GameObject& sounds, LifterPlatform& lifter) {
  Ref<GameObject>* arms[] = {&lifter.Wood_Stick_01, &lifter.Wood_Stick_02, &lifter.Wood_Stick_03, &lifter.Wood_Stick_04};
  for (int n = 1; n <= 4; ++n)
    *arms[n - 1] = &art(e, numbered("Wood_Stick_", n), truck.holder, {-120.0f + 80 * (n - 1), 120}, {20, 160}).game_object();
  lifter.Grill = &art(e, "Grill", truck.holder, {0, 200}, {420, 30}).game_object();
  lifter.Lifter_Sound = &sound(e, "Lifter_Sound", sounds, 2);
}

void attach_placing(Engine& e, const MissionRig& rig, LoadedTruckMission& mission, int task_sounds) {
  attach(rig, mission);
  mission.Task_Completetion_Sound = sound_list(e, "Task_Completetion_Sound_", task_sounds, *rig.sounds, 1.2);
  mission.Move_Sound = &sound(e, "Move_Sound", *rig.sounds, 0.3);
}

void lifter_truck(Engine& e, const MissionRig& rig, LifterTruckMission& mission, const std::string& item,
                  const LoadRows& rows, int task_sounds) {
  // The truck carries one item for each part in Pillar_01, so that list must be filled by now; an
  // empty one would give an empty truck.
  const LoadLayout load{static_cast<int>(mission.Pillar_01.size()), rows};
  const Vehicle truck = loaded_truck(e, *rig.scene_holder, mission, item, load, mission.Static_Truck_Bricks_Array,
                                     mission.Animation_Truck_Bricks_Array);
  add_lifter(e, truck, *rig.sounds, mission);
  attach_placing(e, rig, mission, task_sounds);
}

void lifter_parts(Engine& e, GameObject& root, LifterTruckMission& mission, const std::string& name,
                  const PartGrid& grid, Vec2 position) {
  part_holder(e, name, root, position, {grid}, mission.Pillar_01);
  mission.Position_Array_01.resize(mission.Pillar_01.size());
}

OnOff_Script& flip_book(Engine& e, GameObject& holder, const std::string& picture, int count, Vec2 size, float delay,
                        const std::function<Vec2(int)>& place) {
  auto& flip_book = holder.add_component<OnOff_Script>();
  for (int n = 1; n <= count; ++n)
    flip_book.OnOff_Array.emplace_back(art(e, numbered(picture, n), holder, place(n), size).game_object());
  flip_book.OnOff_DelayTime = delay;
  flip_book.Is_OnOff = true;
  flip_book.set_enabled(false);
  return flip_book;
}

void hit_bursts(Engine& e, GameObject& parent, std::initializer_list<Ref<ParticleSystem>*> fields,
                const std::function<Vec2(int)>& at) {
  int n = 0;
  for (Ref<ParticleSystem>* field : fields) {
    ++n;
    *field = &burst(e, numbered("Hit_", n), parent, at(n));
  }
}

Cement_Mixture_Animation& turning(GameObject& part, float degrees, float seconds, LoopType loop) {
  auto& turning = part.add_component<Cement_Mixture_Animation>();
  turning.isRotate_Enable_Z = true;
  turning.Ending_Animation_Rotate = {0, 0, degrees};
  turning.Animation_Time_Rotate_Z = seconds;
  turning.LoopType_Rotate_Z = loop;
  return turning;
}

// Squashes along y alone and comes back through Yoyo: with scale_y 0.9, a part 200 high shrinks to
// 180 and grows back.
Cement_Mixture_Animation& squashing(GameObject& part, float scale_y, float seconds) {
  auto& squashing = part.add_component<Cement_Mixture_Animation>();
  squashing.isScale_Enable_Y = true;
  squashing.Ending_Animation_Scale = {1, scale_y, 1};
  squashing.Animation_Time_Scale_Y = seconds;
  squashing.LoopType_Scale_Y = LoopType::Yoyo;
  return squashing;
}

ParticleSystem& burst(Engine& e, const std::string& name, GameObject& parent, Vec2 position) {
  ParticleSystem& system = particles(e, name, parent, 1.0, false, {position.x, position.y, 0});
  hidden(system.game_object());
  return system;
}

// Names count from 0, so a count of 3 ends them in 0, 1 and 2, and a count of 0 gives an empty
// list.
std::vector<Ref<AudioSource>> sound_list(Engine& e, const std::string& stem, int count, GameObject& parent,
                                         double length) {
  std::vector<Ref<AudioSource>> list;
  for (int i = 0; i < count; ++i) list.emplace_back(sound(e, stem + std::to_string(i), parent, length));
  return list;
}

// `vehicle` names the object that takes the tap; for one built by vehicle() that is its name with
// _Holder added, such as DropSide_Holder.
ChildPlan tap_each_time_the_hand_shows(const std::string& vehicle, int taps) {
  ChildPlan plan;
  for (int tap = 0; tap < taps; ++tap) {
    plan.push_back(ChildStep::wait_for("Hand_Indication", 20));
    plan.push_back(ChildStep::tap(vehicle));
    // The pause gives the hand time to go; without it the next round could find the same hand
    // still showing and tap too early.
    plan.push_back(ChildStep::wait(1));
  }
  return plan;
}

}  // namespace scenes
