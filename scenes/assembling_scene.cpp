// Scene data of the live "Assembling": the level's truck stands on a hydraulic ramp with some of its
// parts missing; the missing parts wait in a column on the right, each with its slot on the truck. One
// unit is one pixel of a 1920 × 1080 screen, the ground's top at y -400.
#include <string>
#include <vector>

#include "minigames/assembling/assembleScene.h"
#include "minigames/dragdrop/DragDropManager.h"
#include "minigames/dragdrop/ObjectEvents.h"
#include "minigames/dragdrop/ObjectSettings.h"
#include "minigames/dragdrop/PanelSettings.h"
#include "minigames/vehicle/CarController.h"
#include "platform/anim/tween_animation.h"
#include "platform/core/engine.h"
#include "platform/media/sprite_renderer.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/physics/wheel_joint_2d.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/canvas_group.h"
#include "scenes/child_plan.h"
#include "scenes/level_lists.h"
#include "scenes/mission_rig.h"
#include "scenes/scene_kit.h"
#include "scenes/service_scene_kit.h"

namespace scenes {

using namespace engine;

namespace {

constexpr Vec3 kTruckPlace{-350, kServiceGroundTop, 0};
constexpr float kGridX = 116;  // the column's places, local to the grid
constexpr float kGridTop = 250, kGridStep = 220;
constexpr Vec3 kGridPlace{600, 0, 0};
constexpr float kWheelRadius = 45;
constexpr int kTruckEntries = 10;
// The entries the stored truck values reach, and entry 0, which every other index falls back to.
const int kBuiltEntries[] = {0, 1, 3, 4, 6, 7, 8};

struct PartPlace {
  const char* name;
  Vec2 on_truck;  // the slot, on the canvas
  Vec2 size;
};
constexpr PartPlace kParts[] = {{"Cabin", {-200, -120}, {160, 140}},
                                {"Bucket", {-480, -140}, {180, 120}},
                                {"Light", {-120, -60}, {80, 60}}};
constexpr int kPartCount = 3;

RigidBody2D& still_body(GameObject& object, float mass) {
  auto& rb = object.add_component<RigidBody2D>();
  rb.set_mass(mass);
  rb.set_simulated(false);  // it stands on the ramp until it drives off
  return rb;
}

// The truck's bodies in the world: a body on two wheels, the rear one driven, still until it leaves.
void truck_model(Engine& e, const std::string& label, truck_RB& truck) {
  GameObject& root = placed_object(e, "Assembling_Truck_" + label, nullptr, kTruckPlace);
  truck.truckModel = &hidden(root);

  GameObject& body = placed_object(e, "Truck_Body", &root, {0, 150, 0});
  RigidBody2D& body_rb = still_body(body, 20);
  body.add_component<BoxCollider2D>().set_size({420, 140});
  auto& engine_sound = body.add_component<AudioSource>();
  engine_sound.set_clip(AudioClip{"Truck_Engine", 2.0});
  engine_sound.set_loop(true);
  sprite(e, "Truck_Art_" + label, body, {0, 0});
  GameObject& cabin = sprite(e, "Truck_Cabin", body, {120, 60}).game_object();
  truck.startTruckAnim = &placed_tween(cabin, "startTruckAnim", TweenAnimationType::LocalMove, {0, 4, 0}, 0.1, true, 6);
  truck.smokeEffect = &hidden(particles(e, "Exhaust_Smoke", body, 1.5, true, {-220, -40, 0}).game_object());
  truck.smokeEffect->get_component<ParticleSystem>()->set_play_on_awake(true);
  truck.truckItems.emplace_back(body_rb);

  GameObject& centre = placed_object(e, "CenterOfMass", &body, {0, -40, 0});
  WheelJoint2D* rear = nullptr;
  for (float x : {-140.0f, 140.0f}) {
    GameObject& w = placed_object(e, x < 0 ? "Wheel_Back" : "Wheel_Front", &root, {x, kWheelRadius, 0});
    RigidBody2D& rb = still_body(w, 2);
    auto& circle = w.add_component<CircleCollider2D>();
    circle.set_radius(kWheelRadius);
    circle.set_friction(1);
    auto& joint = body.add_component<WheelJoint2D>();
    joint.set_connected_body(&rb);
    joint.set_anchor({x, kWheelRadius - 150});
    joint.set_suspension({0.7f, 8, 90});
    joint.set_use_motor(x < 0);
    joint.set_motor({0, 5e5f});
    if (x < 0) rear = &joint;
    truck.truckItems.emplace_back(rb);
    GameObject& hub = sprite(e, "Wheel_Hub", w, {0, 0}).game_object();
    placed_tween(hub, "RotateThe Wheel", TweenAnimationType::LocalRotate, {0, 0, -360}, 1, true, -1).autoplay = true;
    truck.moveableParts.emplace_back(hidden(hub));
  }
  self_driving(e, body, centre, *rear).set_enabled(false);  // the drive-off switches it on
}

// The truck's pictures on the canvas: the slots of its missing parts with their drag-and-drop set, its
// driver, light and shadow; and its column of waiting parts with the tutorial hand.
void truck_on_canvas(Engine& e, const std::string& label, GameObject& canvas, truck_RB& truck, assembleObj& waiting) {
  GameObject& set = hidden(ui_element(e, "Drag_Controller_" + label, canvas, {0, 0, 0}, kFullScreen));
  truck.dragController = &set;
  Image& shadow = art(e, "Truck_Shadow", set, {-350, -395, 0}, {520, 40});
  shadow.set_color({1, 1, 1, 0});
  truck.shadow = &shadow;
  GameObject& driver = art(e, "Truck_Driver", set, {-230, -40, 0}, {70, 90}).game_object();
  driver.add_component<CanvasGroup>().set_alpha(0);
  truck.driver = driver.get_component<CanvasGroup>();
  Image& light = art(e, "Truck_Light", set, {-130, -180, 0}, {60, 40});
  light.set_color({1, 1, 1, 0});
  light.game_object().add_component<AudioSource>().set_clip(AudioClip{"Light_Switch", 0.3});
  truck.truckLight = &light.game_object();
  truck.preShowParts.emplace_back(hidden(art(e, "Ramp_Lamp", set, {300, -380, 0}, {60, 60}).game_object()));

  DragDropManager& manager = drag_drop_manager(set, canvas);

  GameObject& column = hidden(ui_element(e, "GridForItems", canvas, kGridPlace, {400, 900}));
  truck.gridItems = &column;
  for (int i = 0; i < kPartCount; ++i) {
    const PartPlace& place = kParts[i];
    const std::string number = numbered("", i + 1);
    Image& slot = art(e, "Slot_" + number, set, {place.on_truck.x, place.on_truck.y, 0}, place.size);
    slot.set_sprite(std::nullopt);  // empty until the part is in
    auto& panel = slot.game_object().add_component<PanelSettings>();
    panel.Id = "Slot_" + number;
    placed_tween(slot.game_object(), "highlight", TweenAnimationType::Fade, {0.4f, 0, 0}, 0.4, false, -1)
        .loop_type = LoopType::Yoyo;

    Image& picture =
        image(e, "Part_" + number, column, {kGridX, kGridTop - kGridStep * static_cast<float>(i), 0}, place.size);
    picture.set_sprite(Sprite{label + "_" + place.name, place.size});
    GameObject& part = picture.game_object();
    auto& item = part.add_component<ObjectSettings>();
    item.Id = "Part_" + number;
    item.FilterPanels = true;
    item.AllowedPanels = {panel.Id};
    item.ScaleOnDrag = true;
    item.DragScale = {1.2f, 1.2f, 1};
    item.DropScale = {1, 1, 1};
    part.add_component<ObjectEvents>();
    manager.AllPanels.emplace_back(panel);
    manager.AllObjects.emplace_back(item);
    waiting.assemblingOBJs.emplace_back(part);
  }
  Image& hand = art(e, "tutoHand", column, {0, 0, 0}, {160, 160});
  hand.set_color({1, 1, 1, 0});
  hidden(hand.game_object());
}

}  // namespace

void build_assembling_scene(Engine& e) {
  auto [rig, canvas, assembling] =
      open_service_scene<assembleScene>(e, "Assembling_Controller", "Background_Garage");
  GameObject& sounds = *rig.sounds;
  assembling.canvasGroup = &canvas.add_component<CanvasGroup>();

  Image& ramp = art(e, "Hydrolic_Ramp", canvas, {174.8f, -420, 0}, {700, 60});
  assembling.hydrolicRamp = &ramp.game_object();
  assembling.grid = &art(e, "Grid_Background", canvas, kGridPlace, {420, 920}).game_object();
  assembling.progressBar = &progress_bar(e, canvas, 0).game_object();

  assembling.truckItems.resize(kTruckEntries);
  assembling.assemblingOBJs.resize(kTruckEntries);
  for (int index : kBuiltEntries) {
    const std::string label = numbered("T", index);
    truck_RB& truck = assembling.truckItems[static_cast<std::size_t>(index)];
    assembleObj& waiting = assembling.assemblingOBJs[static_cast<std::size_t>(index)];
    truck.truckName = waiting.truckName = label;
    truck_model(e, label, truck);
    truck_on_canvas(e, label, canvas, truck, waiting);
  }

  for (int i = 0; i < 3; ++i)
    assembling.particlesList.emplace_back(particles(e, numbered("Assemble_Sparks_", i + 1), canvas, 0.8, false));
  for (int i = 0; i < 2; ++i)
    assembling.completetionParticles.emplace_back(
        particles(e, numbered("Completion_Particles_", i + 1), canvas, 2, true, {-600.0f + 1200 * i, 200, 0}));
  assembling.dragThePartVoice = &sound(e, "Drag_The_Part_Voice", sounds, 1.5);
  assembling.levelCompleteVoice = &sound(e, "Level_Complete_Voice", sounds, 1.5);
  assembling.tapSound = &sound(e, "Tap_Sound", sounds, 0.2);
  assembling.assembleSound = &sound(e, "Assemble_Sound", sounds, 0.5);
  assembling.assembleSound_1 = &sound(e, "Assemble_Sound_1", sounds, 0.5);
  assembling.sceneComSound = &sound(e, "Scene_Complete_Sound", sounds, 2);
  assembling.sceneComSound_1 = &sound(e, "Scene_Complete_Sound_1", sounds, 2);
  assembling.truckStartSound = &sound(e, "Truck_Start_Sound", sounds, 2);
  assembling.carEngineSound = &sound(e, "Car_Engine_Sound", sounds, 2, true);
  assembling.hydrolicSound = &sound(e, "Hydrolic_Sound", sounds, 3);
  assembling.Lets_Assemble_Vehicle_Sound = &sound(e, "Lets_Assemble_Vehicle_Sound", sounds, 2);
  assembling.handTutorial = &hidden(art(e, "Hand_Tutorial", canvas, {0, 0, 0}, {160, 160}).game_object());

  // The next button left of the truck, clear of the column: over the waiting parts it would take the
  // child's drags.
  pause_and_back(e, canvas, assembling, "backBtnFun", {-820, 250});
  on_tap(button(e, "Pause_Resume_Button", *assembling.pauseDialog, {0, -150, 0}, {260, 130}), assembling,
         "pauseBackBtn");
  assembling.transitionLayer = &transition_layer(e, canvas);
}

// The child drags each waiting part onto the truck, one after the other, and watches the truck leave.
ChildPlan assembling_plan() {
  ChildPlan plan = {ChildStep::wait_for("Part_01", 5), ChildStep::wait(1.5)};
  for (int i = 1; i <= kPartCount; ++i) {
    plan.push_back(ChildStep::drag(numbered("Part_", i), numbered("Slot_", i)));
    plan.push_back(ChildStep::wait(1));
  }
  plan.push_back(ChildStep::wait(25));
  plan.push_back(ChildStep::tap("Home_Button"));
  return plan;
}

}  // namespace scenes
