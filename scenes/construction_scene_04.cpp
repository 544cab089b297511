// Scene data of "Construction Scene 04": a trench digger drives in from the left and digs four holes,
// one per tap, before it drives out to the right.
#include "missions/construction/Construction_Scene_04.h"
#include "missions/construction/construction_scene_kit.h"
#include "platform/core/engine.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/method_binding.h"

namespace scenes {

using namespace engine;
using namespace construction_scene_kit;

namespace {

constexpr float kGroundY = -250;
constexpr float kHoleX[] = {-800, -465, -130, 205};  // where the digger stands for each hole
constexpr int kClumpsPerHole = 3;

// The construction level list, one entry per level named after its first scene.
const char* const kLevelList[] = {"Construction Scene 01", "Construction Scene 03", "Construction Scene 05",
                                  "Construction Scene 07", "Construction Scene 09", "Construction Scene 11",
                                  "Construction Scene 13"};

GameObject& art_part(Engine& e, const std::string& name, GameObject& parent, Vec2 position, Vec2 size) {
  return picture(e, name, parent, position, size).game_object();
}

GameObject& hidden(GameObject& object) {
  object.set_active(false);
  return object;
}

}  // namespace

void build_construction_scene_04(Engine& e) {
  FrameRig rig = build_frame_rig(e, "TrenchDigger_Engine");
  GameObject& art = *rig.scene_holder;
  picture(e, "Background_Site", art, {0, 0}, {1920, 1080});

  auto& mission = e.create_object("Construction_Scene_04").add_component<Construction_Scene_04>();
  std::vector<Ref<GameObject>>* clump_lists[] = {&mission.Small_Dirt_Clouds_Array_01, &mission.Small_Dirt_Clouds_Array_02,
                                                 &mission.Small_Dirt_Clouds_Array_03, &mission.Small_Dirt_Clouds_Array_04};
  for (int h = 0; h < 4; ++h) {
    const std::string n = std::to_string(h + 1);
    const float x = kHoleX[h] + 300;  // in front of the digging arm
    mission.Sand_Hole_Array.push_back(&hidden(art_part(e, "Sand_Hole_0" + n, art, {x, kGroundY - 150}, {220, 90})));
    for (int c = 0; c < kClumpsPerHole; ++c) {
      GameObject& clump = hidden(art_part(e, "Small_Dirt_Cloud_0" + n + "_0" + std::to_string(c + 1), art,
                                          {x - 80 + 80.0f * c, kGroundY - 110}, {300, 200}));
      clump.transform().set_local_scale({0, 0, 1});
      clump_lists[h]->push_back(&clump);
    }
    mission.Sand_Smoke_Particles.push_back(&particles(e, "Sand_Smoke_Particles_0" + n, art, 1.0, true));
    mission.Sand_Smoke_Particles.back()->transform().set_local_position({x, kGroundY - 120, 0});
  }

  GameObject& holder = vehicle_holder(e, "TrenchDigger_Holder", art, {-1500, kGroundY}, {760, 420});
  GameObject& still = ui_object(e, "TrenchDigger_Static", holder, {0, 0}, {760, 420});
  picture(e, "TrenchDigger_Body_Static", still, {0, 0}, {760, 420});
  GameObject& arm = art_part(e, "Rotating_Part_Static", still, {300, 0}, {120, 360});
  GameObject& moving = hidden(ui_object(e, "TrenchDigger_Animation", holder, {0, 0}, {760, 420}));
  picture(e, "TrenchDigger_Body_Animation", moving, {0, 0}, {760, 420});
  GameObject& chain = hidden(art_part(e, "Moving_Part_Animation", moving, {300, -80}, {120, 360}));
  GameObject& chain_dummy = art_part(e, "Moving_Part_Animation_Dummy", moving, {300, -80}, {120, 360});
  GameObject& cloud = hidden(art_part(e, "Sand_Cloud", holder, {300, -160}, {320, 200}));
  GameObject& hand = hidden(picture(e, "Hand_Indication", holder, {60, 40}, {160, 160}).game_object());

  set_frame_fields(mission, rig);
  mission.Scene_Holder = &art;
  mission.TrenchDigger_Holder = &holder;
  mission.TrenchDigger_Static = &still;
  mission.TrenchDigger_Animation = &moving;
  mission.Hand_Indication = &hand;
  mission.Tap_To_Dig_Hole_Sound = &sound(e, "Tap_To_Dig_Hole_Sound", *rig.sounds, 2.2);
  mission.Rotating_Part_Static = &arm;
  mission.Moving_Part_Animation = &chain;
  mission.Moving_Part_Animation_Dummy = &chain_dummy;
  mission.Sand_Cloud = &cloud;
  mission.Truck_StoneCrush_Sound = &sound(e, "Truck_StoneCrush_Sound", *rig.sounds, 1.5, true);
  for (const char* level : kLevelList) mission.Construction_Images.push_back(Sprite{level, {400, 300}});

  holder.get_component<Button>()->on_click().add_binding(MethodBinding::call(mission, "TrenchDigger_Button_Func"));
  bind_frame_buttons(rig, mission);
}


}  // namespace scenes
