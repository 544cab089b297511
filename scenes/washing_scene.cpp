// Scene data of "Washing": the level's truck drives in from the left on its own wheels and stops at a
// boundary; the soap gun and the shower wait on a tray to the right, the dryer comes in from the right
// edge. One unit is one pixel of a 1920 × 1080 screen, the ground's top at y -400. The camera keeps the
// height in view, so a narrower screen loses the sides: what the child picks up stays within 675 units
// of the middle, the half width a 5:4 screen shows.
#include <string>

#include "minigames/ropes/boneRopeEffect.h"
#include "minigames/tools/DragScript.h"
#include "minigames/tools/collisionScript.h"
#include "minigames/washing/washingScene.h"
#include "platform/anim/tween_animation.h"
#include "platform/core/engine.h"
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

namespace {

constexpr float kTruckStartX = -1500;
constexpr float kStopBoundaryX = -100;
constexpr float kToolRowY = -250;  // the height of the truck's soap spots once it stands
// The controller moves the dryer in and out to fixed places under the tools' parent; the parent sits
// left of the middle so that the dryer comes to rest on a 5:4 screen and leaves the widest one.
constexpr Vec3 kToolsPlace{-230, 0, 0};
constexpr Vec3 kTrayPosition{700, kToolRowY, 0};  // under the tools' parent
constexpr float kTrayX = kToolsPlace.x + kTrayPosition.x;
constexpr int kSoapSpots = 8;
constexpr int kSoapThreshold = 2;

// The entries the stored truck values reach; the other places of the lists stay empty.
const int kConstructionEntries[] = {0, 1, 4, 8, 9, 10, 11};
const int kDestructionEntries[] = {1, 3, 4, 5, 7};

// One truck entry: a body on two wheels that drives itself in, with its dirt, soap spots, water drops,
// exhaust, engine-start shake and head light.
truckItems build_truck(Engine& e, const std::string& label) {
  truckItems truck;
  truck.truckName = label;
  GameObject& root = placed_object(e, "Truck_" + label, nullptr, {kTruckStartX, kServiceGroundTop, 0});
  root.set_active(false);
  truck.truckModel = &root;

  GameObject& body = driving_truck(e, root, label, truck.moveAbleItems).body;
  truck.truckMainBody = &body;

  GameObject& dirt = e.create_object("Dirt_Parts", &body);
  truck.dirtPartsParent = &dirt;
  for (int i = 0; i < 3; ++i)
    truck.dirtParts.emplace_back(sprite(e, numbered("Dirt_", i + 1), dirt, {-150.0f + 150 * i, 20}).game_object());

  GameObject& foam = e.create_object("Soap_Parts", &body);
  truck.soapPartsParent = &foam;
  for (int i = 0; i < kSoapSpots; ++i) {
    GameObject& spot = sprite(e, numbered("SoapSpot_", i + 1), foam, {-175.0f + 50 * i, 0}, 0).game_object();
    spot.set_tag("soapParticles");
    trigger_circle(spot, 28);
    sprite(e, "SoapSpot_Foam", spot, {0, 0}, 0);
    truck.soapBubbles.emplace_back(spot);
    truck.soapParts.emplace_back(spot);
  }
  truck.thresholdValue = kSoapThreshold;

  // One parent for the mask stamps, given both to the dispatcher and by the controller.
  GameObject& stamps = e.create_object("Dirt_Stamps", &body);
  truck.spriteMaskClones = &stamps;
  truck.dirtMaskClones = &stamps;

  GameObject& wet = placed_object(e, "Dry_Area", &body, {0, 120, 0});
  wet.set_tag("drySpinnerCollider");
  trigger_box(wet, {600, 300});

  GameObject& drops_holder = e.create_object("Water_Drops_Holder", &body);
  drops_holder.add_component<CanvasGroup>();
  GameObject& drops = e.create_object("Water_Drops", &drops_holder);
  for (int i = 0; i < 3; ++i) {
    SpriteRenderer& drop = sprite(e, numbered("Water_Drop_", i + 1), drops, {-120.0f + 120 * i, 40});
    placed_tween(drop.game_object(), "waterDrops", TweenAnimationType::LocalMove, {0, -20, 0}, 0.8, true, -1);
  }
  drops.set_active(false);
  truck.waterDropsObject.emplace_back(drops);
  for (int i = 1; i <= 2; ++i) {
    ParticleSystem& drip = particles(e, numbered("Water_Drip_", i), body, 1, true);
    drip.set_play_on_awake(true);
    drip.game_object().set_active(false);
    truck.waterDropsObject.emplace_back(drip.game_object());
  }

  const TruckDetails details = truck_details(e, body);
  truck.smokeParticles = &details.exhaust;
  truck.startTruckAnim = &details.engine_start;
  truck.headLight = &details.head_light;
  return truck;
}

// A tool on the tray: it follows the finger and returns when let go; its trigger carries the dispatcher.
GameObject& tray_tool(Engine& e, const std::string& name, GameObject& tools, Vec3 at, const std::string& tag,
                      Image& bar) {
  GameObject& tool = placed_object(e, name, &tools, at);
  tool.set_tag(tag);
  tool.add_component<SpriteRenderer>().set_sprite(Sprite{name});
  trigger_circle(tool, 45);
  finger_drag(tool);
  trigger_dispatcher(tool, bar);
  return tool;
}

}  // namespace

void build_washing_scene(Engine& e) {
  auto [rig, canvas, washing] =
      open_service_scene<washingScene>(e, "Washing_Controller", "Background_Wash_Bay",
                                       StopAt{"stopBoundryForWashing", kStopBoundaryX});
  GameObject& sounds = *rig.sounds;

  // The stage bar, shown by the stages.
  Image& bar = progress_bar(e, canvas, 0);
  washing.progressBar = &bar.game_object();

  // The dryer comes first, so that it is the scene's drag tool that the dispatchers follow.
  GameObject& tools = placed_object(e, "Tools", nullptr, kToolsPlace);
  GameObject& dryer = placed_object(e, "Dry_Spinner", &tools, {1517, -22.8f, 0});
  dryer.add_component<SpriteRenderer>().set_sprite(Sprite{"Dry_Spinner"});
  dryer.add_component<BoxCollider2D>().set_size({160, 160});
  DragScript& spinner = finger_drag(dryer);
  spinner.isDrySpinner = true;
  spinner.stillSpinner = Sprite{"Dry_Spinner_Still"};
  spinner.OnMouseDownSound = &sound(e, "Dry_Spinner_Sound", sounds, 1.5, true);
  spinner.set_enabled(false);
  // Behind the dryer's own collider, which takes the finger.
  GameObject& dryer_head = placed_object(e, "Dry_Spinner_Trigger", &dryer, {0, 0, 1});
  dryer_head.set_tag("drySpinner");
  trigger_box(dryer_head, {150, 150});
  trigger_dispatcher(dryer_head, bar).spinningSpeed = 3;
  washing.drySpinner = &dryer;

  GameObject& soap = tray_tool(e, "Soap_Machine", tools, kTrayPosition, "soapMachine", bar);
  soap.set_active(false);
  washing.soapMachine = &soap;
  Ref<washingScene> controller = washing;
  soap.get_component<DragScript>()->ActionDownEvent.add([controller] {
    if (controller) controller->call_method("enableTheProgressBar");
  });

  GameObject& shower = tray_tool(e, "Shower_Machine", tools, {kTrayPosition.x, 900, 0}, "waterShower", bar);
  placed_tween(shower, "showShowerMachine", TweenAnimationType::LocalMove, kTrayPosition, 1);
  GameObject& nozzle = e.create_object("Shower_Nozel", &shower);
  GameObject& nozzle_end = e.create_object("Shower_Nozel_End", &nozzle);
  for (int i = 0; i < 3; ++i) e.create_object(numbered("Nozel_Part_", i + 1), &nozzle_end);
  particles(e, "Water_Spray", *nozzle_end.child(2), 1, true).set_play_on_awake(true);
  shower.set_active(false);
  washing.showerMachine = &shower;
  washing.shower_Nozel = &nozzle;
  washing.washingTools = {soap, shower};

  // Trucks: the construction and destruction entries the stored truck values reach.
  washing.myTrucks.resize(12);
  washing.myTrucks_DeCon.resize(8);
  for (int index : kConstructionEntries) washing.myTrucks[index] = build_truck(e, numbered("C", index));
  for (int index : kDestructionEntries) washing.myTrucks_DeCon[index] = build_truck(e, numbered("D", index));

  // The water pipe: bones that trail one another and bubbles that run along it.
  GameObject& pipe = placed_object(e, "Water_Pipe", nullptr, {kTrayX, 300, 0});
  for (int i = 0; i < 4; ++i) {
    GameObject& bone = placed_object(e, numbered("Pipe_Bone_", i + 1), &pipe, {0, -60.0f * i, 0});
    auto& effect = bone.add_component<boneRopeEffect>();
    effect.followSpeed_y = 8;
    effect.isFixedPoint = i == 0;
    washing.bones.emplace_back(bone);
  }
  for (int i = 0; i < 3; ++i) {
    GameObject& bubble = sprite(e, numbered("Pipe_Bubble_", i + 1), pipe, {0, 0}).game_object();
    auto& follower = bubble.add_component<SplinePathFollower>();
    follower.set_points({{kTrayX, 300, 0}, {kTrayX, 120, 0}, {kTrayX, -60, 0}});
    follower.speed = 200;
    follower.loop = true;
    follower.set_enabled(false);
    washing.bubbles.emplace_back(follower);
  }

  // Hints, praise and sounds.
  auto hand = [&](const std::string& name) -> GameObject& {
    Image& picture_ = art(e, name, canvas, {26.4f, -78.4f, 0}, {160, 160});
    picture_.set_color({1, 1, 1, 0});
    return picture_.game_object();
  };
  washing.soapHand = &hand("Soap_Hand");
  washing.waterHand = &hand("Water_Hand");
  washing.spinnerHand = &hand("Spinner_Hand");
  washing.spinnerHandPos = &ui_element(e, "Spinner_Hand_Start", canvas, {kToolsPlace.x + 790, 0, 0}, {10, 10});
  washing.spinnerTarget = &ui_element(e, "Spinner_Hand_Target", canvas, {-200, 0, 0}, {10, 10});
  for (int i = 0; i < 3; ++i) {
    washing.levelCompleteParticles.emplace_back(particles(e, numbered("Level_Complete_", i + 1), canvas, 2, false));
    washing.endingBubbles.emplace_back(art(e, numbered("Ending_Bubble_", i + 1), canvas, {-600.0f + 600 * i, -300, 0},
                                           {120, 120}));
  }
  soap.get_component<collisionScript>()->levelCompleteParticles = washing.levelCompleteParticles;
  washing.Completion_Particles_Center = &particles(e, "Completion_Particles_Center", canvas, 2, false);
  washing.Completion_Particles_Sound = &sound(e, "Completion_Particles_Sound", sounds, 1.5);
  washing.showerSound = &sound(e, "Shower_Sound", sounds, 2, true);
  washing.grabSoap = &sound(e, "Grab_Soap", sounds, 1.2);
  washing.grabTheWater = &sound(e, "Grab_The_Water", sounds, 1.2);
  driving_in_sounds(e, sounds, washing);
  washing.Lets_Wash_Vehicles = &sound(e, "Lets_Wash_Vehicles", sounds, 2);
  washing.soapGunSound = &sound(e, "Soap_Gun_Sound", sounds, 1.5, true);
  washing.soapDoneSound = &sound(e, "Soap_Done_Sound", sounds, 1);

  // Panels and the buttons that open and close them.
  pause_and_back(e, canvas, washing, "backBtnFun", {820, 250});
  washing.rateUsPanel = &dialog_panel(e, "RateUs", canvas, washing.rateUsDialog);
  washing.gameplayCanvas = canvas.get_component<Canvas>();
  washing.transitionLayer = &transition_layer(e, canvas);
}

// The child waits for the truck to stop, soaps it along its spots, showers the foam off and rubs the
// dryer over it until it is dry, aiming each tool's trigger at its target by eye. A visit with no truck
// to wash (no category chosen) goes home.
ChildPlan washing_plan() {
  ChildPlan plan = {
      ChildStep::wait_for("Soap_Machine", 15),
      ChildStep::wait(1),
      ChildStep::drag_onto("Soap_Machine", "Soap_Machine", "SoapSpot_01"),
      ChildStep::wait(2.5),
      ChildStep::drag_onto("Shower_Machine", "Shower_Machine", "SoapSpot_01"),
      ChildStep::wait(2),
  };
  for (int rub = 0; rub < 5; ++rub) {
    plan.push_back(ChildStep::drag_onto("Dry_Spinner", "Dry_Spinner_Trigger", "Dry_Area"));
    plan.push_back(ChildStep::wait(0.7));
  }
  plan.push_back(ChildStep::wait(15));
  plan.push_back(ChildStep::tap("Home_Button"));
  return plan;
}

}  // namespace scenes
