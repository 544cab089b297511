// Scene data of "Construction Scene 02": a dump truck with a load of sand drives in from the left and
// pours three heaps, one per tap, before it drives out to the right.
#include "missions/construction/Construction_Scene_02.h"
#include "missions/construction/construction_scene_kit.h"
#include "platform/core/engine.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/method_binding.h"
#include "shell/Cement_Mixture_Animation.h"

namespace scenes {

using namespace engine;
using namespace construction_scene_kit;

namespace {

constexpr float kGroundY = -250;

GameObject& art_part(Engine& e, const std::string& name, GameObject& parent, Vec2 position, Vec2 size, float angle = 0) {
  GameObject& part = picture(e, name, parent, position, size).game_object();
  part.transform().set_local_euler_angles({0, 0, angle});
  return part;
}

Cement_Mixture_Animation& wobble(GameObject& object) {
  auto& wobble = object.add_component<Cement_Mixture_Animation>();
  wobble.isScale_Enable_Y = true;
  wobble.Ending_Animation_Scale = {1, 0.96f, 1};
  wobble.Animation_Time_Scale_Y = 0.25f;
  wobble.LoopType_Scale_Y = LoopType::Yoyo;
  return wobble;
}

void swing(GameObject& hook) {
  auto& swing = hook.add_component<Cement_Mixture_Animation>();
  swing.isRotate_Enable_Z = true;
  swing.Ending_Animation_Rotate = {0, 0, 6};
  swing.Animation_Time_Rotate_Z = 0.8f;
  swing.LoopType_Rotate_Z = LoopType::Yoyo;
}

}  // namespace

void build_construction_scene_02(Engine& e) {
  FrameRig rig = build_frame_rig(e, "DumpTruck_Engine");
  GameObject& art = *rig.scene_holder;
  picture(e, "Background_Site", art, {0, 0}, {1920, 1080});

  GameObject* heaps[3];
  const float heap_x[] = {-560, -290, -25};
  for (int i = 0; i < 3; ++i)
    heaps[i] = &filled_picture(e, "Sand_0" + std::to_string(i + 1), art, {heap_x[i], kGroundY - 60}, {260, 150},
                               Image::FillMethod::Vertical).game_object();

  GameObject& holder = vehicle_holder(e, "DropSide_Holder", art, {-1500, kGroundY}, {720, 420});
  GameObject& still = ui_object(e, "DropSide_Static", holder, {0, 0}, {720, 420});
  picture(e, "DropSide_Body_Static", still, {0, 0}, {720, 420});
  GameObject& back_support = art_part(e, "Back_Support", still, {-120, 60}, {420, 200}, 30);
  GameObject& sand_still = art_part(e, "SandLayer_Inside_DropSide_02", back_support, {0, 50}, {380, 90});
  sand_still.transform().set_local_scale({1.4f, 1.4f, 1});
  GameObject& small_hook = art_part(e, "Small_Hook", still, {-330, 40}, {40, 160});
  GameObject& big_hook = art_part(e, "Big_Hook", still, {60, 120}, {60, 220});

  GameObject& moving = ui_object(e, "DropSide_Animation", holder, {0, 0}, {720, 420});
  picture(e, "DropSide_Body_Animation", moving, {0, 0}, {720, 420});
  GameObject& back_support_anim = art_part(e, "Back_Support_Animation", moving, {-120, 60}, {420, 200}, 30);
  GameObject& sand_moving = art_part(e, "SandLayer_Inside_DropSide_01", back_support_anim, {0, 50}, {380, 90});
  sand_moving.transform().set_local_scale({1.4f, 1.4f, 1});
  GameObject& small_hook_anim = art_part(e, "Small_Hook_Animation", moving, {-330, 40}, {40, 160});
  GameObject& big_hook_anim = art_part(e, "Big_Hook_Animation", moving, {60, 120}, {60, 220});
  swing(big_hook_anim);
  moving.set_active(false);

  GameObject& tyre_1 = art_part(e, "Tyre_01", holder, {-200, -180}, {150, 150});
  GameObject& tyre_2 = art_part(e, "Tyre_02", holder, {220, -180}, {150, 150});
  wobble(tyre_1);
  wobble(tyre_2);
  GameObject& hand = picture(e, "Hand_Indication", holder, {60, 40}, {160, 160}).game_object();
  hand.set_active(false);

  GameObject& sand_particles = ui_object(e, "Sand_Particles", holder, {-360, -40}, {80, 80});
  sand_particles.add_component<ParticleSystem>().set_loop(true);
  ParticleSystem* smokes[3];
  for (int i = 0; i < 3; ++i)
    smokes[i] = &particles(e, "Sand_Smoke_0" + std::to_string(i + 1), *heaps[i], 1.0, true);

  auto& mission = e.create_object("Construction_Scene_02").add_component<Construction_Scene_02>();
  set_frame_fields(mission, rig);
  mission.Scene_Holder = &art;
  mission.DropSide_Holder = &holder;
  mission.DropSide_Static = &still;
  mission.DropSide_Animation = &moving;
  mission.Hand_Indication = &hand;
  mission.Tap_To_Start_Sound = &sound(e, "Tap_To_Start_Sound", *rig.sounds, 2.2);
  mission.Back_Support = &back_support;
  mission.Back_Support_Animation = &back_support_anim;
  mission.Small_Hook = &small_hook;
  mission.Small_Hook_Animation = &small_hook_anim;
  mission.Big_Hook = &big_hook;
  mission.Big_Hook_Animation = &big_hook_anim;
  mission.Tyre_01 = &tyre_1;
  mission.Tyre_02 = &tyre_2;
  mission.Sand_01 = heaps[0];
  mission.Sand_02 = heaps[1];
  mission.Sand_03 = heaps[2];
  mission.SandLayer_Inside_DropSide_01 = &sand_moving;
  mission.SandLayer_Inside_DropSide_02 = &sand_still;
  mission.Sand_Particles = &sand_particles;
  mission.Sand_Smoke_01 = smokes[0];
  mission.Sand_Smoke_02 = smokes[1];
  mission.Sand_Smoke_03 = smokes[2];
  mission.Lifter_Sound = &sound(e, "Lifter_Sound", *rig.sounds, 1.2);
  mission.Sand_Sound = &sound(e, "Sand_Sound", *rig.sounds, 1.5, true);

  holder.get_component<Button>()->on_click().add_binding(MethodBinding::call(mission, "DropSide_Button_Func"));
  bind_frame_buttons(rig, mission);
}


}  // namespace scenes
