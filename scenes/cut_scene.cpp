// Scene data of "_CutScene", the intro after the splash: two characters walk in from both sides, the
// first one ("chr") into the arrival boundary "chrBoundry", whose trigger starts the dialogue.
#include <memory>

#include "platform/anim/animator.h"
#include "platform/anim/tween_animation.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "scenes/scene_kit.h"
#include "platform/media/audio_source.h"
#include "platform/media/sprite_renderer.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/rect_transform.h"
#include "platform/ui/widgets/text.h"
#include "minigames/tools/collisionScript.h"
#include "shell/cutSceneScript.h"

namespace scenes {

using namespace engine;

namespace {

// A 900 by 1800 sprite becomes 198 by 396 units at this scale.
constexpr float kCharacterScale = 0.22f;
// Used both for the starting position and for the end of each walk, which keeps the walks level.
constexpr float kGroundY = -250;
// Shared by both walk-in tweens and by the second character's walk-in clip. Keep it one constant,
// or the legs and the movement would stop at different moments.
constexpr double kWalkInSeconds = 3;
constexpr double kWalkOffSeconds = 4;

AnimatorState looping(const char* name, double length) {
  AnimatorState state;
  state.name = name;
  state.length = length;
  state.loop = true;
  return state;
}

// Builds a transition that depends on the "isIdle" flag alone: with idle true it fires while the
// flag is set, with idle false while it is clear. The empty last value means that no exit time has
// to be reached first.
AnimatorTransition when_idle(const char* from, const char* to, bool idle) {
  return {from, to, {{"isIdle", idle ? AnimatorCondition::Mode::If : AnimatorCondition::Mode::IfNot}}, std::nullopt};
}

// The first character walks until the boundary makes it idle.
std::shared_ptr<AnimatorController> first_character_controller() {
  // The flag starts false, so the walk loop keeps running until something sets "isIdle". Clearing
  // the flag again sends the character back to walking, which a walk-off can use.
  auto c = std::make_shared<AnimatorController>();
  c->name = "Character_1";
  c->states = {looping("Walk", 0.8), looping("Idle", 2)};
  c->parameters = {{"isIdle", AnimatorParameterType::Bool, false}};
  c->transitions = {when_idle("Walk", "Idle", true), when_idle("Idle", "Walk", false)};
  return c;
}

// The second character's walk-in clip lasts as long as its walk-in tween and ends in the idle state.
std::shared_ptr<AnimatorController> second_character_controller() {
  auto c = std::make_shared<AnimatorController>();
  c->name = "Character_2";
  AnimatorState walk_in;
  walk_in.name = "Walk_In";
  walk_in.length = kWalkInSeconds;
  // Walk_In is not set to loop, unlike the other two states, because it has to come to an end for
  // the timed transition below to be taken once.
  c->states = {walk_in, looping("Idle", 2), looping("Walk", 0.8)};
  // The flag starts true here, unlike for the first character. Were it false, the character would
  // leave Idle for Walk as soon as it arrived and step on the spot.
  c->parameters = {{"isIdle", AnimatorParameterType::Bool, true}};
  // This transition has no condition, only the exit time 1.0, meaning one full play of the clip.
  // With a clip of 3 seconds it is taken after 3 seconds, just as the walk-in tween ends.
  AnimatorTransition arrived{"Walk_In", "Idle", {}, 1.0};
  c->transitions = {arrived, when_idle("Idle", "Walk", false), when_idle("Walk", "Idle", true)};
  return c;
}

// Adds one more tween to the character, so a character can carry several, told apart by their id.
// Those with autoplay start by themselves; the others wait until they are started. The linear ease
// keeps the speed even, which suits a looping step animation.
TweenAnimation& add_walk(GameObject& character, float to_x, double seconds, bool autoplay, std::string id) {
  auto& walk = character.add_component<TweenAnimation>();
  walk.type = TweenAnimationType::LocalMove;
  walk.end_value = {to_x, kGroundY, 0};
  walk.duration = seconds;
  walk.ease = Ease::Linear;
  walk.autoplay = autoplay;
  walk.id = std::move(id);
  return walk;
}

GameObject& add_character(Engine& e, const char* name, float from_x, float facing,
                          std::shared_ptr<AnimatorController> controller) {
  GameObject& character = e.create_object(name);
  character.transform().set_local_position({from_x, kGroundY, 0});
  // A facing of -1 makes the horizontal scale -0.22, which mirrors the picture, so both characters
  // can use art drawn in the same direction.
  character.transform().set_local_scale({facing * kCharacterScale, kCharacterScale, 1});
  character.add_component<SpriteRenderer>().set_sprite(Sprite{std::string(name) + "_Sprite", {900, 1800}});
  character.add_component<Animator>().set_controller(std::move(controller));
  return character;
}

// The source starts by itself and repeats until stopped. Without a parent it stands at the top
// level of the scene.
AudioSource& add_looping_sound(Engine& e, const char* name, AudioClip clip, GameObject* parent = nullptr) {
  auto& source = e.create_object(name, parent).add_component<AudioSource>();
  source.set_clip(std::move(clip));
  source.set_loop(true);
  source.set_play_on_awake(true);
  return source;
}

GameObject& add_bubble(Engine& e, const char* name, Vec3 position) {
  GameObject& bubble = e.create_object(name);
  bubble.transform().set_local_position(position);
  bubble.add_component<SpriteRenderer>().set_sprite(Sprite{name, {520, 300}});
  // Bubbles start inactive, so the dialogue has to activate each one when its turn comes.
  bubble.set_active(false);
  return bubble;
}

}  // namespace

void build_cut_scene(Engine& e) {
  // The orthographic size is half the visible height, so 540 shows 1080 units, exactly the height
  // of the background sprite.
  e.create_object("Main Camera").add_component<Camera>().set_orthographic_size(540);
  GameObject& background = e.create_object("Background");
  background.add_component<SpriteRenderer>().set_sprite(Sprite{"CutScene_Background", {1920, 1080}});
  background.transform().set_local_position({0, 0, 10});

  AudioSource& bg_sound = add_looping_sound(e, "BG Sound", {"CutScene_Music", 48.0});
  AudioSource& footsteps = add_looping_sound(e, "FootSteps", {"FootSteps_Gravel", 0.9});
  // The left and right steps are children of the main footsteps object, and the intro is given
  // only that parent. Deactivating the parent therefore silences all three, while stopping its own
  // source leaves the children playing.
  add_looping_sound(e, "FootSteps_Left", {"FootSteps_Soft", 0.8}, &footsteps.game_object());
  add_looping_sound(e, "FootSteps_Right", {"FootSteps_Soft", 0.8}, &footsteps.game_object());

  GameObject& chr1 = add_character(e, "chr", -1300, 1, first_character_controller());
  // The tween moves this character, so its body is kinematic and gravity does not pull it down.
  // The body and the collider are what let the boundary's trigger notice it.
  chr1.add_component<RigidBody2D>().set_body_type(RigidbodyType2D::Kinematic);
  chr1.add_component<BoxCollider2D>().set_size({900, 1800});
  // Two walks on one object: the first plays at once and covers 950 units in 3 seconds, the second
  // waits to be started by its id and leads past the left edge at -960.
  add_walk(chr1, -350, kWalkInSeconds, true, "chr_1_in");
  add_walk(chr1, -1400, kWalkOffSeconds, false, "char_1");

  // The second character has no body or collider, so its arrival cannot set off the boundary.
  GameObject& chr2 = add_character(e, "chr_2", 1300, -1, second_character_controller());
  add_walk(chr2, 350, kWalkInSeconds, true, "chr_2_in");
  add_walk(chr2, 1400, kWalkOffSeconds, false, "char_2");

  GameObject& boundary = e.create_object("chrBoundry");
  // The boundary is centred on x = -350, where the first character's walk-in ends, so their boxes
  // are sure to meet. If that end point moves, this must move with it, or the dialogue may not
  // start.
  boundary.transform().set_local_position({-350, 0, 0});
  auto& trigger = boundary.add_component<BoxCollider2D>();
  trigger.set_size({40, 1080});
  trigger.set_is_trigger(true);
  boundary.add_component<collisionScript>();

  GameObject& dialog_1 = add_bubble(e, "Dialog_1", {-250, 200, 0});
  GameObject& dialog_2 = add_bubble(e, "Dialog_2", {250, 200, 0});

  GameObject& canvas = e.create_object("Canvas");
  canvas.add_component<Canvas>();
  auto& owner_text = ui_element(e, "OwnerText", canvas, {0, 120}, {1200, 100}, {0.5f, 0}).add_component<Text>();
  owner_text.set_text("Meet the truck owner!");
  // Both texts occupy the same place, so the second is switched off below until the first has had
  // its turn.
  GameObject& owner_text_1_object = ui_element(e, "OwnerText_1", canvas, {0, 120}, {1200, 100}, {0.5f, 0});
  auto& owner_text_1 = owner_text_1_object.add_component<Text>();
  owner_text_1.set_text("Let's build with the trucks!");
  owner_text_1_object.set_active(false);
  GameObject& skip = ui_element(e, "Skip_Btn", canvas, {-160, -90}, {240, 110}, {1, 1});
  skip.add_component<Image>().set_sprite(Sprite{"Skip_Button", {240, 110}});
  auto& skip_button = skip.add_component<Button>();
  // This picture covers the full 1920 by 1080 area and therefore has to start inactive.
  GameObject& transition = ui_element(e, "TransitionScreen", canvas, {0, 0}, {1920, 1080}, {0.5f, 0.5f});
  transition.add_component<Image>().set_sprite(Sprite{"Transition_Screen", {1920, 1080}});
  transition.set_active(false);

  // The manager comes last because its fields point to the objects built above.
  auto& intro = e.create_object("CutSceneManager").add_component<cutSceneScript>();
  intro.dialog_1 = &dialog_1;
  intro.dialog_2 = &dialog_2;
  intro.chr1 = &chr1;
  intro.chr2 = &chr2;
  intro.ownerText = &owner_text;
  intro.ownerText_1 = &owner_text_1;
  intro.transitionScreen = &transition;
  intro.skipBtn = &skip;
  intro.footStepsSound = &footsteps;
  intro.Bg_Sound = &bg_sound;
  skip_button.on_click().add_binding(MethodBinding::call(intro, "skipOptionFun"));
}

}  // namespace scenes
