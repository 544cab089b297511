/*
 * Builds the scene data of the shredder missions: the shredder truck with its collecting mouth, a
 * row of debris, a loader and a drop-side truck, all on one wide play layer. build_shredder_rig
 * makes the frame, the layer, the sounds and the particles first, then adds the machines, and
 * stores what it makes in the mission's fields. The order matters, because later steps read fields
 * that earlier ones set. Loader, drop-side truck and mouth start inactive, and the mission holds
 * references to them.
 */
#include "scenes/shredder_scene_kit.h"

#include "missions/destruction/Shreder_Collecting_Collider.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/physics/shape_colliders_2d.h"
#include "scenes/destruction_scene_kit.h"

using namespace engine;
using namespace destruction_scene_kit;
using namespace scenes;

namespace shredder_scene_kit {

namespace {

// The shredder's height is shared with the debris, which is laid out to match the mouth; moving
// the truck by this constant keeps the two in line.
constexpr float kShredderY = kGroundY + 200;
constexpr Vec2 kMouth{-225, -135};  // where the collector rides and the items hop to

GameObject& turning_part(Engine& e, const std::string& name, GameObject& parent, Vec2 position, Vec2 size,
                         float degrees_per_turn) {
  GameObject& part = art(e, name, parent, position, size).game_object();
  turning(part, degrees_per_turn, 0.6f);
  return part;
}

void add_shredder(Engine& e, ShredderMission& mission, GameObject& layer, GameObject& sounds) {
  Machine truck = machine(e, "Shreder", "Hand_Indication_Shreder", layer, {2200, kShredderY}, {700, 420});
  attach_machine(truck, {mission.Shreder_Holder, mission.Shreder_Static, mission.Shreder_Animation,
                        &mission.Hand_Indication_Shreder},
                 mission, "Shreder_Button_Func");
  // The blades turn in opposite directions, 360 against -360, while the two wheels below turn the
  // same way.
  mission.Shreder_Blade_01 = &turning_part(e, "Shreder_Blade_01", *truck.holder, {-250, -90}, {110, 110}, 360);
  mission.Shreder_Blade_02 = &turning_part(e, "Shreder_Blade_02", *truck.holder, {-150, -90}, {110, 110}, -360);
  mission.Shreder_Wheel_01 = &turning_part(e, "Shreder_Wheel_01", *truck.holder, {-120, -190}, {140, 140}, 360);
  mission.Shreder_Wheel_02 = &turning_part(e, "Shreder_Wheel_02", *truck.holder, {220, -190}, {140, 140}, 360);

  // The mouth is a child of the truck's holder, so it travels with the truck and meets the debris
  // one item after another.
  GameObject& mouth = ui_element(e, Shreder_Collecting_Collider::kOwnName, *truck.holder, kMouth, {140, 140});
  // Trigger contacts need a rigid body on one side, and the debris has colliders alone. Kinematic
  // keeps gravity from pulling the mouth off the truck.
  mouth.add_component<RigidBody2D>().set_body_type(RigidbodyType2D::Kinematic);
  auto& trigger = mouth.add_component<BoxCollider2D>();
  trigger.set_size({140, 140});
  trigger.set_is_trigger(true);
  auto& collector = mouth.add_component<Shreder_Collecting_Collider>();
  collector.Shreder_Holder = truck.holder;
  collector.Stone_Crushing_Particles = &effect(e, "Collector_Crushing_Particles", mouth);
  collector.item_Pick_Crusher_Sound = &sound(e, "item_Pick_Crusher_Sound", sounds, 0.5);
  // Copies the mission's field, so build_shredder_rig has to create that sound before it calls
  // add_shredder.
  collector.Truck_StoneCrush_Sound = mission.Truck_StoneCrush_Sound;  // one noise, stopped by the mission
  collector.Stone_Prefeb = kStoneTemplate;
  collector.Stone_Parent = &ui_element(e, "Stone_Parent", layer, {0, 0}, {1920, 1080});
  // An inactive collider picks up nothing; collecting can begin only once the object in
  // `Shreder_Collider` is activated.
  mouth.set_active(false);
  mission.Shreder_Collider = &mouth;
}

void add_debris(Engine& e, GameObject& layer, int count, const std::string& name) {
  for (int i = 0; i < count; ++i) {
    // Spreads the items evenly from x 900 leftwards to -1000: with five they stand at 900, 425,
    // -50, -525 and -1000. A single item divides by 1 instead of 0 and stays at 900; a count of 0
    // adds none.
    const float x = 900 - 1900.0f * static_cast<float>(i) / static_cast<float>(count > 1 ? count - 1 : 1);
    // Height of the mouth's centre: kGroundY + 200 - 135 = kGroundY + 65, so the 140-high trigger
    // covers the 70-high item as the truck passes. Names count from 1.
    GameObject& item = art(e, name + "_" + std::to_string(i + 1), layer, {x, kShredderY + kMouth.y}, {90, 70}).game_object();
    // The tag is the collector's own constant, so both sides keep the same spelling.
    item.set_tag(Shreder_Collecting_Collider::kDebrisTag);
    item.add_component<BoxCollider2D>().set_size({90, 70});
  }
}

void add_loader(Engine& e, ShredderMission& mission, GameObject& layer) {
  Machine loader = machine(e, "Loader", "Hand_Indication_Loader", layer, {-1500, kGroundY + 190}, {600, 400});
  loader.holder->set_active(false);
  attach_machine(loader, {mission.Loader_Holder, mission.Loader_Static, mission.Loader_Animation,
                         &mission.Hand_Indication_Loader},
                 mission, "Loader_Button_Func");
  // These wheels are plain art, without the turning that the shredder's wheels are given.
  mission.Loader_Wheel_01 = &art(e, "Loader_Wheel_01", *loader.holder, {-160, -170}, {150, 150}).game_object();
  mission.Loader_Wheel_02 = &art(e, "Loader_Wheel_02", *loader.holder, {180, -170}, {150, 150}).game_object();
  // Fills the three rod fields, and must run before the load below, which is hung on the third rod
  // and so moves with the arm.
  three_rod_arm(e, "Moving_Rod_", *loader.holder, {200, 60}, {{{60, 240}, {50, 200}, {180, 120}}},
                {&mission.Moving_Rod_01, &mission.Moving_Rod_02, &mission.Moving_Rod_03}, true);
  GameObject& load = art(e, "DebrisLayer_Demo", *mission.Moving_Rod_03, {0, 20}, {160, 80}).game_object();
  load.set_active(false);
  mission.DebrisLayer_Demo = &load;
}

void add_drop_side(Engine& e, ShredderMission& mission, GameObject& layer) {
  // The height is a plain number here, not derived from kGroundY as for the other two machines, so
  // a change of the ground level has to be carried over by hand.
  Machine truck = machine(e, "DropSide", "", layer, {2800, -185}, {720, 420});
  truck.holder->set_active(false);
  // Only the three machine fields are given: this truck has no hand hint and no tap handler.
  attach_machine(truck, {mission.DropSide_Holder, mission.DropSide_Static, mission.DropSide_Animation}, mission);
  // The load starts at scale 0, so it stays unseen even when the truck is shown, until something
  // scales it up.
  mission.DebrisLayer_InDropSide =
      &scaled_art(e, "DebrisLayer_InDropSide", *truck.holder, {-80, 120}, {420, 120}, {0, 0});
}

}  // namespace

ShredderRig build_shredder_rig(Engine& e, ShredderMission& mission, int debris, const std::string& debris_name) {
  ShredderRig rig{build_mission_rig(e, "Background_Sky", "Shredder_Engine"), nullptr};
  GameObject& root = *rig.frame.scene_holder;
  GameObject& background = art(e, "BG_Object", root, {0, 0}, {3840, 1080}).game_object();
  // The layer is as wide as the background, 3840, and holds the machines, the debris and the
  // piles, so that they share one coordinate space.
  GameObject& layer = ui_element(e, "Holder_Object", root, {0, 0}, {3840, 1080});
  rig.play_layer = &layer;
  ground(e, layer, kGroundY);
  GameObject& sounds = *rig.frame.sounds;

  set_frame_fields(mission, rig.frame);
  mission.BG_Object = &background;
  mission.Holder_Object = &layer;
  // Must stay ahead of add_shredder, whose collector takes over this same sound.
  mission.Truck_StoneCrush_Sound = &sound(e, "Truck_StoneCrush_Sound", sounds, 3.0, true);
  mission.Tap_to_Crush_Sound = &sound(e, "Tap_to_Crush_Sound", sounds, 2.0);
  mission.Tap_To_Pick_Debris_Sound = &sound(e, "Tap_To_Pick_Debris_Sound", sounds, 2.0);
  mission.Loader_Bucket_Swip_Sound = &sound(e, "Loader_Bucket_Swip_Sound", sounds, 0.6);
  mission.Loader_Bucket_Drop_Sound = &sound(e, "Loader_Bucket_Drop_Sound", sounds, 1.5, true);
  mission.Stone_Crushing_Particles = &effect(e, "Stone_Crushing_Particles", layer, true);
  mission.Debris_Falling_Particles = &effect(e, "Debris_Falling_Particles", layer, true);
  mission.End_Particles_01 = &effect(e, "End_Particles_01", root);
  mission.End_Particles_02 = &effect(e, "End_Particles_02", root);

  add_debris(e, layer, debris, debris_name);
  add_shredder(e, mission, layer, sounds);
  add_loader(e, mission, layer);
  add_drop_side(e, mission, layer);
  return rig;
}

// Call it after build_shredder_rig, since it needs the rig's play layer. `start_scale` applies to
// both axes: 0 gives a pile that is unseen until it is scaled up, 1 one at its full 360 by 160.
GameObject& pile(Engine& e, const ShredderRig& rig, const std::string& name, float x, float start_scale) {
  return scaled_art(e, name, *rig.play_layer, {x, kGroundY + 60}, {360, 160}, {start_scale, start_scale});
}

}  // namespace shredder_scene_kit
