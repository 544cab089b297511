// Scene data of "Destruction Scene 02": a machine with a demolition arm comes in from the right and
// breaks two pillars and three stone blocks from right to left, then drives out to the left.
#include "missions/destruction/Destruction_Scene_02.h"
#include "platform/core/engine.h"
#include "scenes/destruction_scene_kit.h"

namespace scenes {

using namespace engine;
using namespace destruction_scene_kit;

namespace {

// The placing below makes a grid of two by two, so another count needs another formula.
constexpr int kPiecesPerTarget = 4;

// What the scene needs to draw one target. The pillar flag chooses the size and decides whether
// the pieces show their pictures from the start.
struct TargetData {
  const char* name;
  float x;
  bool pillar;
};
// From right to left, in the order the arm breaks them.
const TargetData kTargetData[] = {{"Pillar_02", 230, true}, {"Stone_01", 90, false}, {"Stone_02", -110, false},
                                  {"Stone_03", -300, false}, {"Pillar_01", -480, true}};

}  // namespace

// Builds the targets with their pieces and dust clouds first, then the machine with its arm, then
// the progress bar, and at the end connects them to the mission.
void build_destruction_scene_02(Engine& e) {
  auto [rig, root, mission] =
      open_demolition_scene<Destruction_Scene_02>(e, "Destruction_Scene_02", "Background_Quarry", "Arm_Engine");
  std::vector<Ref<ParticleSystem>> dust;
  // Row t here is paired with row t of the mission's own kTargets, so both tables must keep the
  // same order and length. Otherwise objects would land in another target's fields.
  for (std::size_t t = 0; t < std::size(kTargetData); ++t) {
    const TargetData& d = kTargetData[t];
    const Vec2 size = d.pillar ? Vec2{90, 360} : Vec2{170, 150};
    // Raising the centre by half the height sets the target on the ground: 180 for a pillar, 75
    // for a stone.
    GameObject& target = art(e, d.name, root, {d.x, kDemolitionGroundY + size.y / 2}, size).game_object();
    std::vector<Ref<GameObject>> pieces;
    for (int p = 0; p < kPiecesPerTarget; ++p) {
      const Vec2 piece_size{size.x / 2, size.y / 2};
      // Even p goes left, odd p right, and the first two go on top. For a pillar of 90 by 360 the
      // pieces are 45 by 180, and p = 2 lands at (-22.5, -90), the lower left quarter.
      const Vec2 at{(p % 2 == 0 ? -1.0f : 1.0f) * piece_size.x / 2, (p < 2 ? 1.0f : -1.0f) * piece_size.y / 2};
      GameObject& piece = falling_piece(e, std::string(d.name) + "_Piece_" + std::to_string(p + 1), target, at, piece_size);
      // Pieces of a stone need their picture enabled as well as being activated before they can be
      // seen; pieces of a pillar need only the activation.
      if (!d.pillar) piece.get_component<Image>()->set_enabled(false);
      pieces.emplace_back(piece);
    }
    Destruction_Scene_02::Target row = Destruction_Scene_02::kTargets[t];
    // The row holds pointers to members, so this writes to whichever mission field the row names
    // for this target.
    mission.*row.object = &target;
    mission.*row.pieces = pieces;
    // The cloud hangs on the scene holder and not on the target, so it can still show after the
    // target is hidden. Clouds are collected in target order.
    ParticleSystem& cloud = effect(e, "Dust_Particles_0" + std::to_string(t + 1), root);
    cloud.transform().set_local_position({d.x, kDemolitionGroundY + 60, 0});
    cloud.game_object().set_active(false);
    dust.emplace_back(cloud);
  }

  Machine arm = machine(e, "DemolishingCrane", "Hand_Indication", root, {1500, kDemolitionGroundY + 230}, {640, 460});
  three_rod_arm(e, "Moving_Rod_", *arm.holder, {-100, 120}, {{{60, 300}, {50, 260}, {40, 200}}},
                {&mission.Moving_Rod_01, &mission.Moving_Rod_02, &mission.Moving_Rod_03});
  // The hammer sits on the last rod, so it must be made after the arm has filled that field. It
  // then follows every turn of the three rods.
  GameObject& hammer = art(e, "Moving_Rod_ToFro", *mission.Moving_Rod_03, {150, -160}, {90, 90}).game_object();

  Image& bar_bg = art(e, "FillBar_Bg", *rig.canvas, {0, 440}, {700, 70});
  // The bar's background is both transparent and inactive, so it takes an activation and a raised
  // alpha to show it.
  bar_bg.set_alpha(0);
  Image& bar = filled_art(e, "FillBar_Filling", bar_bg.game_object(), {0, 0}, {680, 54}, Image::FillMethod::Horizontal);
  bar_bg.game_object().set_active(false);

  set_frame_fields(mission, rig);
  attach_machine(arm,
                 {mission.DemolishingCrane_Holder, mission.DemolishingCrane_Static,
                  mission.DemolishingCrane_Animation, &mission.Hand_Indication},
                 mission, "DemolishingCrane_Button_Func");
  mission.Moving_Rod_ToFro = &hammer;
  mission.Pillar_Crushing_Particles = &effect(e, "Pillar_Crushing_Particles", hammer, true);
  mission.Stone_Crushing_Particles = &effect(e, "Stone_Crushing_Particles", hammer, true);
  mission.Dust_Particles_Array = dust;
  mission.Truck_StoneCrush_Sound = &sound(e, "Truck_StoneCrush_Sound", *rig.sounds, 3.0, true);
  mission.Falling_Stone_Sound = &sound(e, "Falling_Stone_Sound", *rig.sounds, 1.2);
  mission.Tap_To_Crush_Sound = &sound(e, "Tap_To_Crush_Sound", *rig.sounds, 2.0);
  mission.FillBar_Bg = &bar_bg;
  mission.FillBar_Filling = &bar;
  mission.Construction_Images = construction_level_list();
}

}  // namespace scenes
