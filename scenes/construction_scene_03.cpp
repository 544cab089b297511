// Scene data of "Construction Scene 03": two road rollers on the physics and three sand heaps between
// two blockages. The first roller waits on the right and rolls to the left blockage; the second comes
// in from the left and rolls to the right one.
#include "missions/construction/Construction_Scene_03.h"
#include "missions/construction/Roller_Contact.h"
#include "missions/construction/Sand_Collider.h"
#include "platform/core/engine.h"
#include "scenes/mission_rig.h"
#include "scenes/road_roller_rig.h"
#include "scenes/scene_kit.h"

namespace scenes {

using namespace engine;
using road_roller_rig::Roller;

namespace {

constexpr float kGroundTop = -330;
constexpr float kRollerY = kGroundTop + 130;  // resting on drums of radius 60 under a body 140 high
constexpr float kHeapX[] = {250, 0, -250};     // heap 1 is the first the first roller meets
constexpr Vec2 kHeapSize{220, 80};
// Each roller starts where its front trigger has not yet reached a blockage it must not meet.
constexpr float kFirstRollerStartX = 1050;
constexpr float kSecondRollerStartX = -800;
constexpr float kLeftBlockageX = -650;
constexpr float kRightBlockageX = 870;

struct RollerArt {
  GameObject& holder;
  GameObject& button;
  GameObject& hand;
};

// A roller's holder with its art, its tap button (closed until it waits) and its hand.
RollerArt roller_art(Engine& e, const std::string& suffix, GameObject& root, float x, Construction_Scene_03& scene) {
  GameObject& holder = ui_element(e, "DropSide_Holder" + suffix, root, {x, kRollerY}, {420, 200});
  GameObject& still = ui_element(e, "DropSide_Static" + suffix, holder, {0, 0}, {420, 200});
  art(e, "RoadRoller_Body_Static" + suffix, still, {0, 20}, {420, 200});
  GameObject& moving = hidden(ui_element(e, "DropSide_Animation" + suffix, holder, {0, 0}, {420, 200}));
  art(e, "RoadRoller_Body_Animation" + suffix, moving, {0, 20}, {420, 200});
  if (suffix.empty()) {
    scene.DropSide_Static = &still;
    scene.DropSide_Animation = &moving;
    scene.Tyre_01 = &art(e, "Tyre_01", holder, {-140, -70}, {120, 120}).game_object();
    scene.Tyre_02 = &art(e, "Tyre_02", holder, {140, -70}, {120, 120}).game_object();
  }
  Button& tap = button(e, "RoadRoller_Button" + suffix, holder, {0, 30}, {420, 260});
  tap.set_enabled(false);
  GameObject& hand = hidden(art(e, "Hand_Indicatiom" + suffix, holder, {40, 60}, {160, 160}).game_object());
  return {holder, tap.game_object(), hand};
}

void add_heap(Engine& e, GameObject& root, Sand_Collider& sand, int n) {
  const float x = kHeapX[n - 1];
  Image& strip = art(e, numbered("Sand_Long_", n), root, {x, kGroundTop + 6}, {800, 20});
  strip.transform().set_local_scale({0, 1, 1});
  GameObject& heap = art(e, numbered("Sand_Helping_", n), root, {x, kGroundTop + kHeapSize.y / 2}, kHeapSize).game_object();
  road_roller_rig::make_heap_colliders(e, heap, n, kHeapSize);
  Ref<Image>* strips[] = {&sand.Sand_Long_01, &sand.Sand_Long_02, &sand.Sand_Long_03};
  Ref<GameObject>* heaps[] = {&sand.Sand_Helping_01, &sand.Sand_Helping_02, &sand.Sand_Helping_03};
  *strips[n - 1] = &strip;
  *heaps[n - 1] = &heap;
}

}  // namespace

void build_construction_scene_03(Engine& e) {
  MissionRig rig = build_mission_rig(e, "Background_Road", "RoadRoller_Engine");
  GameObject& root = *rig.scene_holder;
  road_roller_rig::make_ground(e, root, kGroundTop, 4000);
  road_roller_rig::make_blockage(e, "LeftSide Roller Blockage", root, {kLeftBlockageX, kGroundTop + 200});
  road_roller_rig::make_blockage(e, "RightSide Roller Blockage", root, {kRightBlockageX, kGroundTop + 200});

  auto& scene = e.create_object("Construction_Scene_03").add_component<Construction_Scene_03>();
  auto& sand = e.create_object("Sand_Collider").add_component<Sand_Collider>();
  for (int n = 1; n <= 3; ++n) add_heap(e, root, sand, n);

  const RollerArt first = roller_art(e, "", root, kFirstRollerStartX, scene);
  const RollerArt second = roller_art(e, "_02", root, kSecondRollerStartX, scene);
  hidden(second.holder);
  const Roller first_rig = road_roller_rig::make_roller(e, first.holder, "Roller_01", -1);
  const Roller second_rig = road_roller_rig::make_roller(e, second.holder, "Roller_02", +1);
  for (const Roller* roller : {&first_rig, &second_rig}) {
    roller->contact->add_component<Roller_Contact>().Sand = &sand;
    scene.List_Motor.emplace_back(*roller->rear_drum);
    scene.List_Motor.emplace_back(*roller->front_drum);
  }

  attach(rig, scene);
  scene.DropSide_Holder = &first.holder;
  scene.DropSide_Holder_02 = &second.holder;
  scene.RoadRoller_Button = &first.button;
  scene.RoadRoller_Button_02 = &second.button;
  scene.Hand_Indicatiom = &first.hand;
  scene.Hand_Indicatiom_02 = &second.hand;
  scene.Hand_Indication = &first.hand;  // the frame's hand is the first roller's
  for (const RollerArt* roller : {&first, &second})
    on_tap(*roller->button.get_component<Button>(), scene, "DropSide_Button_Func");
  scene.Dust_Particles_01 = &particles(e, "Dust_Particles_01", first.holder, 1.0, true, {-200, -120});
  scene.Dust_Particles_02 = &particles(e, "Dust_Particles_02", second.holder, 1.0, true, {200, -120});
  hidden(scene.Dust_Particles_01->game_object());
  hidden(scene.Dust_Particles_02->game_object());
  scene.Tap_To_Start_Sound = &sound(e, "Tap_To_Start_Sound", *rig.sounds, 2.2);
}

}  // namespace scenes
