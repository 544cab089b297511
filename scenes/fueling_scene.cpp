// Scene data of "Fueling": the level's truck drives in from the left on its own wheels and stops at the
// pump; the nozzle tray, the tank with its cap, the pump button and the litre counter sit on the canvas;
// the cleaning tools wait on a hidden tray to the right at the height of the truck's window. One unit is
// one pixel of a 1920 × 1080 screen, the ground's top at y -400. The camera keeps the height in view, so
// a narrower screen loses the sides: the window row, its end and the tray stay within 675 units of the
// middle, the half width a 5:4 screen shows.
#include <string>

#include "minigames/dragdrop/DragDropManager.h"
#include "minigames/dragdrop/ObjectEvents.h"
#include "minigames/dragdrop/ObjectSettings.h"
#include "minigames/dragdrop/PanelSettings.h"
#include "minigames/fueling/FuelPumpPath.h"
#include "minigames/fueling/FuelScene.h"
#include "minigames/fueling/TruckItems.h"
#include "minigames/ropes/RopeBridge.h"
#include "minigames/tools/DragScript.h"
#include "minigames/tools/collisionScript.h"
#include "platform/anim/spline_path_follower.h"
#include "platform/anim/tween_animation.h"
#include "platform/core/engine.h"
#include "platform/media/line_renderer.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/sprite_renderer.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/canvas_group.h"
#include "platform/ui/widgets/method_binding.h"
#include "scenes/child_plan.h"
#include "scenes/mission_rig.h"
#include "scenes/scene_kit.h"
#include "scenes/service_scene_kit.h"

namespace scenes {

using namespace engine;
using truckItems = FuelScene::truckItems;

namespace {

constexpr float kLaneX = -3600;  // the trucks' holder: a truck placed at 2117 in it starts off screen left
constexpr float kStopBoundaryX = 60;
constexpr float kWindowY = -250;  // the height of the truck's window and soap spots once it stands
constexpr Vec3 kToolTray{440, kWindowY, 0};
constexpr int kWindowBubbles = 24;
constexpr int kSoapSpots = 8;
constexpr Vec3 kCleanedAtTheStop{1443, 150, 0};  // the body's place at the pump, on the truck's root

// The entries the stored truck values reach; the other places of the lists stay empty. The destruction
// trucks of stored values 3 to 5 are cleaned on the body, the others on the window.
const int kConstructionEntries[] = {0, 1, 4, 6, 8, 9, 10, 11};
const int kDestructionEntries[] = {1, 3, 5, 6, 8};
bool cleaned_on_the_body(bool destruction, int entry) { return destruction && (entry == 3 || entry == 5); }

// The window: a row of bubbles from the cabin back along the body, in line with the tool tray, so a
// stroke from the tray along the row meets every bubble; and the dirt that the soap pass washes off.
void add_window(Engine& e, GameObject& soap, truckItems& truck) {
  GameObject& window = e.create_object("Window", &soap);
  for (int i = 0; i < kWindowBubbles; ++i) {
    GameObject& bubble =
        placed_object(e, numbered("Window_Bubble_", i + 1), &window, {-560.0f + 40 * static_cast<float>(i), 0, 0});
    bubble.set_tag("WindowBubbles");
    bubble.add_component<Image>().set_color({1, 1, 1, 0});
    trigger_box(bubble, {60, 60});
    truck.Window_Bubbles_Array.emplace_back(bubble);
  }
  // Where a stroke along the row ends, past its last bubble: the pictures on the window are no place
  // for a finger to aim at.
  GameObject& row_end = placed_object(e, "Window_Row_End", &window, {-600, 0, 0});
  trigger_box(row_end, {20, 20});
  for (int i = 0; i < 2; ++i) {
    GameObject& dirt =
        placed_object(e, numbered("Window_Dirt_", i + 1), &window, {-300.0f + 400 * static_cast<float>(i), 0, 0});
    dirt.add_component<Image>();
    truck.Window_Dirt_Array.emplace_back(dirt);
  }
}

// The body: dirt images and the soap spots that the soap tool and then the wiper go over.
void add_body_dirt(Engine& e, GameObject& body, GameObject& soap, truckItems& truck) {
  GameObject& dirt = e.create_object("Dirt_Parts", &body);
  for (int i = 0; i < 3; ++i) {
    GameObject& patch =
        placed_object(e, numbered("Body_Dirt_", i + 1), &dirt, {-150.0f + 150 * static_cast<float>(i), 20, 0});
    patch.add_component<Image>();
  }
  dirt.set_active(false);
  truck.dirtParts = &dirt;
  for (int i = 0; i < kSoapSpots; ++i) {
    SpriteRenderer& spot = sprite(e, numbered("SoapSpot_", i + 1), soap, {-560.0f + 120 * static_cast<float>(i), 0}, 0);
    spot.game_object().set_tag("soapParticles");
    trigger_circle(spot.game_object(), 28);
  }
  soap.set_active(false);
}

// One truck entry: a body on two wheels that drives itself in, with its brake marks, exhaust, engine
// shake, head light and what the cleaning stage cleans.
truckItems build_truck(Engine& e, GameObject& lane, const std::string& label, bool body_variant, GameObject& nozzle) {
  truckItems truck;
  truck.truckName = label;
  GameObject& root = e.create_object("Truck_" + label, &lane);
  root.set_active(false);
  truck.truckModel = &root;

  DrivingTruck driving = driving_truck(e, root, label, truck.moveAbleItems);
  GameObject& body = driving.body;
  truck.truckMainBody = &body;
  truck.rigidBodies.emplace_back(driving.body_rb);
  truck.rigidBodies.emplace_back(driving.rear_wheel);
  truck.rigidBodies.emplace_back(driving.front_wheel);
  truck.startTruckAnim = &placed_tween(driving.art, "idle", TweenAnimationType::LocalMove, {0, 2, 0}, 0.5, true, -1);
  truck.startTruckAnim->autoplay = true;

  truck.skidmark = &sprite(e, "Skid_Mark", lane, {0, 0}).game_object();
  truck.skidmark->set_active(false);
  GameObject& skid_line = e.create_object("Skid_Line", &lane);
  Image& line = skid_line.add_component<Image>();
  line.set_type(Image::Type::Filled);
  line.set_fill_method(Image::FillMethod::Horizontal);
  line.set_fill_amount(0);
  truck.skidmark_line = &skid_line;

  const TruckDetails details = truck_details(e, body);
  truck.smokeParticles = &details.exhaust;
  truck.engineStartAnim = &details.engine_start;
  GameObject& light = details.head_light.game_object();
  light.add_component<AudioSource>().set_clip(AudioClip{"Head_Light_On", 0.3});
  truck.truckLight = &light;

  // What is cleaned waits on the truck's root where the body stops at the pump, apart from the body's
  // physics, which is frozen while the truck is cleaned.
  GameObject& soap = placed_object(e, "Soap_Parts", &root, kCleanedAtTheStop);
  truck.soapParts = &soap;
  if (body_variant) add_body_dirt(e, body, soap, truck);
  else add_window(e, soap, truck);

  truck.fuelNozel = &nozzle;
  truck.nozelPosition = {0, 12, 0};
  truck.ropSegments = 35;
  return truck;
}

// A nozzle of the tray, a draggable item that fits the tank panel `panel`: its flow particles first,
// its hose fifth, from the pump to the nozzle.
GameObject& nozzle(Engine& e, const std::string& name, GameObject& tray, float x, const std::string& panel,
                   GameObject& pump_outlet, GameObject& carrier, GameObject& blob) {
  Image& picture = image(e, name, tray, {x, 0, 0}, {90, 160});
  GameObject& n = picture.game_object();
  auto& item = n.add_component<ObjectSettings>();
  item.Id = name;
  item.FilterPanels = true;
  item.AllowedPanels = {panel};
  item.OnEndDragging->add_binding(MethodBinding::call(item, "isMatchedNozel"));
  n.add_component<ObjectEvents>();
  particles(e, name + "_Flow", n, 1, true);
  for (int i = 1; i <= 3; ++i) ui_element(e, numbered(name + "_Part_", i), n, {0, 0, 0}, {10, 10});
  GameObject& hose = e.create_object(name + "_Hose", &n);
  hose.add_component<LineRenderer>();
  auto& rope = hose.add_component<RopeBridge>();
  rope.StartPoint = &pump_outlet;
  rope.EndPoint = &n;
  rope.fuelParticle = &carrier;
  rope.actualParticle = &blob;
  rope.actualPArticleSize = {1, 1, 1};
  return n;
}

// A cleaning tool on the tray: its first child holds the sprite the dispatcher fades; it follows the
// finger when its drag is on; its trigger carries the dispatcher.
GameObject& cleaning_tool(Engine& e, const std::string& name, GameObject& tray, Vec3 at, const std::string& tag,
                          Image& bar, GameObject& clones, bool usable) {
  GameObject& tool = placed_object(e, name, &tray, at);
  tool.set_tag(tag);
  sprite(e, name + "_Art", tool, {0, 0}, usable ? 1.0f : 0.3f);
  trigger_box(tool, {90, 90}).set_enabled(usable);
  tool.add_component<RigidBody2D>().set_gravity_scale(0);  // a moving body meets the spots standing still
  finger_drag(tool).set_enabled(usable);
  trigger_dispatcher(tool, bar).clones = &clones;
  return tool;
}

}  // namespace

void build_fueling_scene(Engine& e) {
  auto [rig, canvas, fueling] =
      open_service_scene<FuelScene>(e, "Fueling_Controller", "Background_Fuel_Station",
                                    StopAt{"stopBoundryForFuel", kStopBoundaryX});
  GameObject& sounds = *rig.sounds;

  // The zoom root holds the station's art; the pump's two renderings.
  GameObject& zoom = ui_element(e, "Zoom_Root", *rig.scene_holder, {0, -148, 0}, kFullScreen);
  fueling.zoomObject = &zoom;
  e.create_object("Station_Mesh", &zoom).add_component<MeshRenderer>();
  Image& pump_img = art(e, "Fuel_Pump_Image", zoom, {-700, 0, 0}, {300, 600});
  fueling.pump_img = &pump_img;
  fueling.pump_spr = &sprite(e, "Fuel_Pump_Sprite", zoom, {-700, 0}, 0);

  Image& bar = progress_bar(e, canvas, 450);  // the fueling bar
  fueling.progressBar = &bar.game_object();

  // The pump: its reservoir, meter needle, lever, button with its hint, and the path its blob runs.
  Image& reservoir = filled_art(e, "Pump_Reservoir", canvas, {-700, 100, 0}, {120, 300}, Image::FillMethod::Vertical);
  reservoir.set_fill_amount(0.75f);
  fueling.fuelGuageAmount_1 = &reservoir;
  GameObject& needle = art(e, "Meter_Needle", canvas, {-700, 300, 0}, {20, 120}).game_object();
  fueling.MeterNeedle = &placed_tween(needle, "step_1", TweenAnimationType::LocalRotate, {0, 0, -30}, 0.5);
  placed_tween(needle, "step_2", TweenAnimationType::LocalRotate, {0, 0, -60}, 0.5);
  placed_tween(needle, "step_3", TweenAnimationType::LocalRotate, {0, 0, -90}, 0.5);
  GameObject& lever = art(e, "Pump_Lever", canvas, {-560, 0, 0}, {80, 200}).game_object();
  auto& lever_animator = lever.add_component<Animator>();
  lever_animator.set_controller(one_shot_states("Pump_Lever", {"Push"}, 0.6));
  fueling.fuelPushPump = &lever_animator;
  Button& pump_button = button(e, "Pump_Button", canvas, {-560, -250, 0}, {200, 200});
  pump_button.set_interactable(false);
  on_tap(pump_button, fueling, "pushPump");
  fueling.fuelPushBtn = &pump_button.game_object();
  GameObject& indicator = sprite(e, "Pump_Indicator", canvas, {-560, -80}, 0).game_object();
  indicator.add_component<AudioSource>().set_clip(AudioClip{"Pump_Indicator_Sound", 1});
  fueling.fuelPumpIndicator = &indicator;
  GameObject& pump_path = e.create_object("Pump_Path", &canvas);
  GameObject& pump_blob = sprite(e, "Pump_Fuel_Blob", pump_path, {0, 0}).game_object();
  pump_blob.transform().set_local_scale({0, 0, 0});
  auto& follower = pump_blob.add_component<SplinePathFollower>();
  follower.set_points({{-700, 250, 0}, {-700, 0, 0}, {-640, -100, 0}});
  follower.speed = 400;
  follower.set_enabled(false);
  pump_blob.add_component<FuelPumpPath>();
  fueling.pumpFuelParticle = &pump_blob;
  fueling.pumpFuelParticleSize = {1, 1, 1};

  // The litre counter and the tank: one gauge, hidden until the fuel flows; the cap and its mouth.
  fueling.literText = &text(e, "Liter_Text", canvas, {0, 300, 0}, {200, 80}, "0.0");
  GameObject& tank_holder = ui_element(e, "Fuel_Tank", canvas, {300, 0, 0}, {200, 200});
  auto& tank = tank_holder.add_component<TruckItems>();
  Image& gauge = filled_art(e, "Fuel_Gauge", tank_holder, {0, 150, 0}, {200, 40}, Image::FillMethod::Horizontal);
  gauge.game_object().set_active(false);
  tank.fuelFillAmount = &gauge;
  fueling.fuelGuageAmount = &gauge;
  GameObject& cap = art(e, "Tank_Cap", tank_holder, {0, 0, 0}, {80, 80}).game_object();
  placed_tween(cap, "openFuelTank", TweenAnimationType::LocalRotate, {0, 0, 120}, 0.5);
  placed_tween(cap, "closeFuelTank", TweenAnimationType::LocalRotate, {0, 0, 0}, 0.5);
  tank.tankCap = &cap;
  ui_element(e, "tankPos_Red", tank_holder, {0, -20, 0}, {120, 120});
  Image& mouth = art(e, "Tank_Panel", tank_holder, {0, -20, 0}, {160, 160});
  mouth.set_color({1, 1, 1, 0});
  auto& tank_panel = mouth.game_object().add_component<PanelSettings>();
  tank_panel.Id = "Tank_Red";

  // The nozzle tray: the right nozzle first; the hose's carrier and the blob that follows it.
  GameObject& pump_outlet = ui_element(e, "Pump_Outlet", canvas, {-640, -100, 0}, {10, 10});
  Image& carrier = art(e, "Fuel_Carrier", canvas, {-640, -100, 0}, {10, 10});
  carrier.set_enabled(false);
  Image& hose_blob = art(e, "Fuel_Blob", canvas, {-640, -100, 0}, {50, 50});
  hose_blob.set_enabled(false);
  hose_blob.game_object().transform().set_local_scale({0, 0, 0});
  GameObject& tray = ui_element(e, "Nozzle_Tray", canvas, {-200, -420, 0}, {600, 200});
  auto& tray_group = tray.add_component<CanvasGroup>();
  tray_group.set_blocks_raycasts(false);
  fueling.canvasGroup = &tray_group;
  GameObject& red =
      nozzle(e, "fuelNozel_Red", tray, -200, "Tank_Red", pump_outlet, carrier.game_object(), hose_blob.game_object());
  placed_tween(red, "hintForNozel", TweenAnimationType::Scale, {1.2f, 1.2f, 1}, 0.3);
  // The scene's first trigger dispatcher: it relays the seated nozzle's start of the flow, and holds the
  // foam marks that the zoom-out clears.
  red.set_tag("fuelNozel");
  red.add_component<collisionScript>().clones = &e.create_object("Foam_Clones");
  for (const auto& [name, x] : {std::pair{"fuelNozel_Blue", 0.0f}, std::pair{"fuelNozel_Green", 200.0f}})
    fueling.fuelNozzels.emplace_back(
        nozzle(e, name, tray, x, "Tank_Other", pump_outlet, carrier.game_object(), hose_blob.game_object()));
  fueling.fuelNozzels.insert(fueling.fuelNozzels.begin(), Ref<GameObject>(red));
  Image& tuto_hand = art(e, "tutoHand", tray, {0, 0, 0}, {160, 160});
  tuto_hand.set_color({1, 1, 1, 0});
  hidden(tuto_hand.game_object());

  // The drag-and-drop engine over the canvas: the tank's mouth is its one panel.
  GameObject& drag_drop = e.create_object("DragDrop");
  DragDropManager& manager = drag_drop_manager(drag_drop, canvas);
  manager.AllPanels = {tank_panel};
  for (const auto& n : fueling.fuelNozzels) manager.AllObjects.emplace_back(n->get_component<ObjectSettings>());
  tank.FuelNozel = &red;
  fueling.ropBridge = red.child(4)->get_component<RopeBridge>();
  fueling.fuelNozelLine = red.child(4)->get_component<LineRenderer>();
  GameObject& wrong = art(e, "Wrong_Image", canvas, {0, 0, 0}, {200, 200}).game_object();
  placed_tween(wrong, "showWrongImage", TweenAnimationType::Scale, {1.2f, 1.2f, 1}, 0.3);
  fueling.showWrongImage = &wrong;
  fueling.workDoneParticles = &particles(e, "Work_Done_Particles", canvas, 1, false);

  // Trucks: the construction and destruction entries the stored truck values reach.
  GameObject& lane = placed_object(e, "Truck_Lane", nullptr, {kLaneX, kServiceGroundTop, 0});
  fueling.myTrucks.resize(12);
  fueling.myTrucks_DeCons.resize(9);
  for (int index : kConstructionEntries)
    fueling.myTrucks[index] = build_truck(e, lane, numbered("C", index), cleaned_on_the_body(false, index), red);
  for (int index : kDestructionEntries)
    fueling.myTrucks_DeCons[index] = build_truck(e, lane, numbered("D", index), cleaned_on_the_body(true, index), red);

  // The cleaning tray: the soap tool, the window wiper and the body wiper's handle with its winder.
  GameObject& tools = e.create_object("Cleaning_Tools");
  tools.set_active(false);
  fueling.gridItems = &tools;
  tools.add_component<AudioSource>().set_clip(AudioClip{"Tools_Away", 0.5});
  GameObject& clones = *red.get_component<collisionScript>()->clones;
  fueling.Shower_Object = &cleaning_tool(e, "Soap_Tool", tools, kToolTray, "soapMachine", bar, clones, true);
  fueling.Wiper_Object =
      &cleaning_tool(e, "Wiper_Tool", tools, {kToolTray.x + 150, kWindowY, 0}, "wiperMachine", bar, clones, false);
  // The body wiper's handle waits where the window wiper does.
  GameObject& winder_handle = placed_object(e, "Wiper_Winder_Handle", &tools, {kToolTray.x + 150, kWindowY, 0});
  trigger_box(winder_handle, {120, 120}).set_enabled(false);
  finger_drag(winder_handle).set_enabled(false);
  SpriteRenderer& winder = sprite(e, "Wiper_Winder", winder_handle, {0, 0}, 0);
  winder.game_object().set_tag("wiperMachine");
  winder.game_object().transform().set_local_position({0, 0, 1});  // behind the handle, which takes the finger
  trigger_box(winder.game_object(), {90, 90});
  winder.game_object().add_component<RigidBody2D>().set_gravity_scale(0);
  trigger_dispatcher(winder.game_object(), bar).clones = &clones;
  fueling.wiperWinder = &winder.game_object();

  // Hint hands, praise and sounds.
  auto hand = [&](const std::string& name, Vec2 at) -> GameObject& {
    SpriteRenderer& h = sprite(e, name, canvas, at, 0);
    h.game_object().add_component<AudioSource>().set_clip(AudioClip{name + "_Sound", 0.5});
    return h.game_object();
  };
  fueling.Shower_Hand_Indication = &hand("Shower_Hand", {300, -57});
  fueling.Wiper_Hand_Indication = &hand("Wiper_Hand", {312, -430});
  for (int i = 0; i < 3; ++i)
    fueling.levelCompleteParticles.emplace_back(particles(e, numbered("Level_Complete_", i + 1), canvas, 2, false));
  fueling.fuelDoneParticles = &particles(e, "Fuel_Done_Particles", canvas, 1, false);
  fueling.fuelDoneParticles->game_object().add_component<AudioSource>().set_clip(AudioClip{"Fuel_Done", 1});
  fueling.dragThePumpVoice = &sound(e, "Drag_The_Pump_Voice", sounds, 2);
  fueling.tapSound = &sound(e, "Tap_Sound", sounds, 0.3);
  fueling.assembleSound = &sound(e, "Assemble_Sound", sounds, 0.8);
  fueling.fuelSound = &sound(e, "Fuel_Sound", sounds, 2, true);
  driving_in_sounds(e, sounds, fueling);
  fueling.wrongSoundEffect = &sound(e, "Wrong_Sound", sounds, 0.6);
  fueling.firstFuelTheTank = &sound(e, "First_Fuel_The_Tank", sounds, 2);
  fueling.firstCleanTheWindow = &sound(e, "First_Clean_The_Window", sounds, 2);
  fueling.zoomSound = &sound(e, "Zoom_Sound", sounds, 1);
  fueling.fuelReduceAmount = &sound(e, "Fuel_Reduce_Sound", sounds, 1, true);
  fueling.soapParticlesSound = &sound(e, "Soap_Particles_Sound", sounds, 1);
  fueling.Soap_Window_Sound = &sound(e, "Soap_Window_Sound", sounds, 1);

  // Panels and the buttons that open and close them.
  pause_and_back(e, canvas, fueling, "showBackScene", {820, 250});
  on_tap(button(e, "Resume_Button", *fueling.pauseDialog, {0, -150, 0}, {260, 130}), fueling, "pauseBackBtn");
  fueling.transitionLayer = &transition_layer(e, canvas);
}

// The child waits for the truck to stop, brings the red nozzle to the tank, presses the pump three
// times as the button comes back, then soaps the window (or the body) and wipes it, stroke after
// stroke along the row (a stroke aimed at what the truck does not have is not made). A visit with no
// truck (no category chosen) goes home.
ChildPlan fueling_plan() {
  ChildPlan plan = {
      ChildStep::wait_for("Skid_Mark", 20),  // the truck has stopped; the nozzles wake 2.5 s later
      ChildStep::wait(3),
      ChildStep::drag("fuelNozel_Red", "Tank_Panel"),
      ChildStep::wait(1.5),
  };
  for (int stroke = 0; stroke < 3; ++stroke) {
    plan.push_back(ChildStep::tap("Pump_Button"));
    plan.push_back(ChildStep::wait(3));
  }
  plan.push_back(ChildStep::wait_for("Soap_Tool", 10));
  plan.push_back(ChildStep::wait(1));
  for (const char* tool : {"Soap_Tool", "Wiper_Tool", "Wiper_Winder_Handle"})
    for (int stroke = 0; stroke < 2; ++stroke) {
      plan.push_back(ChildStep::drag(tool, "Window_Row_End"));
      plan.push_back(ChildStep::wait(1));
      plan.push_back(ChildStep::drag(tool, "SoapSpot_01"));
      plan.push_back(ChildStep::wait(2.5));
    }
  plan.push_back(ChildStep::wait(20));
  plan.push_back(ChildStep::tap("Home_Button"));
  return plan;
}

}  // namespace scenes
