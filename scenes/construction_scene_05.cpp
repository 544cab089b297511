// Scene data of "Construction Scene 05": a pile driver drives in from the left and pounds four piles
// into the sand, one per tap, before it drives out to the right.
#include "missions/construction/Construction_Scene_05.h"
#include "missions/construction/construction_scene_kit.h"
#include "platform/core/engine.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/method_binding.h"

namespace scenes {

using namespace engine;
using namespace construction_scene_kit;

namespace {

constexpr float kGroundY = -250;
constexpr float kPileX[] = {-750, -425, -90, 245};  // where the driver stands for each pile
constexpr int kCloudsPerPile = 2;

GameObject& art_part(Engine& e, const std::string& name, GameObject& parent, Vec2 position, Vec2 size) {
  return picture(e, name, parent, position, size).game_object();
}

GameObject& hidden(GameObject& object) {
  object.set_active(false);
  return object;
}

}  // namespace

void build_construction_scene_05(Engine& e) {
  FrameRig rig = build_frame_rig(e, "PillerDriver_Engine");
  GameObject& art = *rig.scene_holder;
  picture(e, "Background_Site", art, {0, 0}, {1920, 1080});

  auto& mission = e.create_object("Construction_Scene_05").add_component<Construction_Scene_05>();
  std::vector<Ref<GameObject>>* cloud_lists[] = {&mission.Sand_Clouds_01, &mission.Sand_Clouds_02,
                                                 &mission.Sand_Clouds_03, &mission.Sand_Clouds_04};
  for (int p = 0; p < 4; ++p) {
    const std::string n = std::to_string(p + 1);
    const float x = kPileX[p] + 250;  // under the driver's hammer
    mission.Sand_Front_Layers_Demo_Array.push_back(&art_part(e, "Sand_Front_Layer_Demo_0" + n, art, {x, kGroundY - 120}, {180, 120}));
    for (int c = 0; c < kCloudsPerPile; ++c)
      cloud_lists[p]->push_back(&art_part(e, "Sand_Cloud_0" + n + "_0" + std::to_string(c + 1), art,
                                          {x - 60 + 120.0f * c, kGroundY - 140}, {140, 80}));
    mission.Sand_Front_Layers_Array.push_back(&art_part(e, "Sand_Front_Layer_0" + n, art, {x, kGroundY - 170}, {220, 80}));
    mission.Sand_Smoke_Particles.push_back(&particles(e, "Sand_Smoke_Particles_0" + n, art, 1.0, true));
    mission.Sand_Smoke_Particles.back()->transform().set_local_position({x, kGroundY - 150, 0});
  }

  GameObject& holder = vehicle_holder(e, "PillerDriver_Holder", art, {-1500, kGroundY}, {700, 460});
  GameObject& still = ui_object(e, "PillerDriver_Static", holder, {0, 0}, {700, 460});
  picture(e, "PillerDriver_Body_Static", still, {0, 0}, {700, 460});
  GameObject& moving = hidden(ui_object(e, "PillerDriver_Animation", holder, {0, 0}, {700, 460}));
  picture(e, "PillerDriver_Body_Animation", moving, {0, 0}, {700, 460});
  GameObject& hammer = hidden(art_part(e, "Moving_Part_Animation", moving, {250, 0}, {100, 200}));
  GameObject& hammer_dummy = art_part(e, "Moving_Part_Animation_Dummy", moving, {250, 0}, {100, 200});
  GameObject& mast = hidden(art_part(e, "Moving_Part_Animation_02", moving, {250, 200}, {80, 160}));
  GameObject& mast_dummy = art_part(e, "Moving_Part_Animation_02_Dummy", moving, {250, 200}, {80, 160});
  for (int t = 0; t < 2; ++t) {
    const std::string n = std::to_string(t + 1);
    const Vec2 at{-200 + 360.0f * t, -190};
    mission.Tyres_Array.push_back(&art_part(e, "Tyre_0" + n, holder, at, {140, 140}));
    mission.Tyres_Array_Dummy.push_back(&hidden(art_part(e, "Tyre_0" + n + "_Dummy", holder, at, {140, 140})));
  }
  GameObject& cloud = hidden(art_part(e, "Sand_Cloud", holder, {250, -200}, {300, 160}));
  GameObject& hand = hidden(picture(e, "Hand_Indication", holder, {40, 40}, {160, 160}).game_object());

  set_frame_fields(mission, rig);
  mission.Scene_Holder = &art;
  mission.PillerDriver_Holder = &holder;
  mission.PillerDriver_Static = &still;
  mission.PillerDriver_Animation = &moving;
  mission.Hand_Indication = &hand;
  mission.Tap_To_Press_Hole_Sound = &sound(e, "Tap_To_Press_Hole_Sound", *rig.sounds, 2.2);
  mission.Moving_Part_Animation = &hammer;
  mission.Moving_Part_Animation_Dummy = &hammer_dummy;
  mission.Moving_Part_Animation_02 = &mast;
  mission.Moving_Part_Animation_02_Dummy = &mast_dummy;
  mission.Sand_Cloud = &cloud;
  mission.Truck_StoneCrush_Sound = &sound(e, "Truck_StoneCrush_Sound", *rig.sounds, 1.5, true);

  holder.get_component<Button>()->on_click().add_binding(MethodBinding::call(mission, "PillerDriver_Button_Func"));
  bind_frame_buttons(rig, mission);
}


}  // namespace scenes
