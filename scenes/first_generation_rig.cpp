#include "scenes/first_generation_rig.h"

#include "minigames_gen1/FirstGenerationGame.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/rect_transform.h"
#include "scenes/level_lists.h"
#include "scenes/scene_kit.h"

using namespace engine;

namespace scenes {

namespace {

void camera(Engine& e) {
  GameObject& camera = e.create_object("Main Camera");
  camera.set_tag("MainCamera");
  camera.transform().set_position({0, 0, -10});
  camera.add_component<Camera>().set_orthographic_size(540);
}

// The canvas keeps the reference width while the camera keeps the world's height, so on a narrower
// screen a button placed from the middle drifts down over the world the child plays in. The corner
// buttons keep their distance from their corner instead; at the reference size nothing moves.
void pin_to_top_corner(GameObject& element) {
  RectTransform& rect = RectTransform::of(element);
  const Vec2 at = rect.anchored_position();
  const Vec2 corner{at.x < 0 ? 0.0f : 1.0f, 1};
  const Vec2 from_corner{at.x - (corner.x - 0.5f) * kFullScreen.x, at.y - 0.5f * kFullScreen.y};
  rect.set_anchors(corner, corner);
  rect.set_anchored_position(from_corner);
}

// The offer of a video that completes nothing, its confirm and decline, and the panel telling that no
// video is ready.
void optional_video(Engine& e, const MissionRig& rig, FirstGenerationGame& game) {
  GameObject& canvas = *rig.canvas;
  GameObject& offer = panel(e, "SureVideo", canvas);
  art(e, "SureVideo_Text", offer, {0, 120}, {800, 200});
  Button& yes = button(e, "SureVideo_Yes", offer, {-200, -200}, {280, 130});
  on_tap(yes, game, "RewardedVideo_Calling");
  closes(yes, offer);
  Button& later = button(e, "SureVideo_Later", offer, {200, -200}, {280, 130});
  on_tap(later, game, "No_Later_Button_Func");
  closes(later, offer);
  game.SureVideo = &offer;
  GameObject& none = panel(e, "NoVideo", canvas, {900, 500});
  art(e, "NoVideo_Message", none, {0, 40}, {760, 200});
  closes(button(e, "NoVideo_Close", none, {0, -170}, {300, 130}), none);
  game.NoVideo = &none;
  Button& offer_button = button(e, "Video_Offer_Button", canvas, {-650, 430}, {150, 150});
  on_tap(offer_button, game, "Show_Rewarded_Unlock_Panel");
  pin_to_top_corner(offer_button.game_object());
}

}  // namespace

MissionRig first_generation_rig(Engine& e, FirstGenerationGame& game, const std::string& background,
                                const std::string& truck_clip) {
  camera(e);
  MissionRig rig = build_mission_rig(e, background, truck_clip);
  attach_controls(rig, game);
  attach_finale(rig, game);
  set_level_lists(game);
  if (game.kind().optional_video) optional_video(e, rig, game);
  for (GameObject* corner : {rig.home_button, rig.skip_button, rig.skip_button_02}) pin_to_top_corner(*corner);
  return rig;
}

void first_generation_trucks(FirstGenerationGame& game, const TruckBuilder& build) {
  for (int i = 0; i < 9; ++i) game.Construction_Truck_Array.emplace_back(build(numbered("C", i), false));
  for (int i = 0; i < 6; ++i) game.Destruction_Truck_Array.emplace_back(build(numbered("D", i), true));
}

void first_generation_sounds(Engine& e, const MissionRig& rig, FirstGenerationGame& game) {
  game.Tool_Pick_Sound = &sound(e, "Tool_Pick_Sound", *rig.sounds, 0.5);
  game.Engine_Start_Sound = &sound(e, "Engine_Start_Sound", *rig.sounds, 1.5);
  game.Truck_Sound = rig.truck_sound;
}

SpriteRenderer& world_picture(Engine& e, const std::string& name, GameObject* parent, Vec3 at, float alpha) {
  GameObject& object = placed_object(e, name, parent, at);
  auto& picture = object.add_component<SpriteRenderer>();
  picture.set_sprite(Sprite{name});
  picture.set_color({1, 1, 1, alpha});
  return picture;
}

BoxCollider2D& box(GameObject& object, Vec2 size, bool trigger) {
  auto& collider = object.add_component<BoxCollider2D>();
  collider.set_size(size);
  collider.set_is_trigger(trigger);
  return collider;
}

}  // namespace scenes
