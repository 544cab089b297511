// Scene data of "MainMenu": the category screen with its two category buttons, the card lists of the
// construction (seven cards) and destruction (five cards) levels, the corner buttons, the side panels,
// the card-unlock video flow on "RewardedVideoCaller", the completion screen and the quit panel.
#include <any>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/image.h"
#include "scenes/child_plan.h"
#include "scenes/destruction_scene_kit.h"
#include "scenes/menu_side_panels.h"
#include "scenes/scene_kit.h"
#include "services/InAppReview.h"
#include "services/MobileNotificationScript.h"
#include "shell/MainMenu02.h"
#include "shell/TweenHelperSplash.h"
#include "shell/Unlock_MainMenu.h"
#include "shell/WatchRewardVideo.h"
#include "shell/WatchVideoCaller.h"
#include "shell/small_behaviours.h"

namespace scenes {

using namespace engine;

namespace {

constexpr Vec2 kCardSize{700, 560};  // shown at scale 0.52 once the cards have entered
constexpr Vec2 kLabelSize{500, 90};
constexpr int kLabelFont = 60;

// One level card: the key of its threshold, its default threshold and where it waits off screen.
struct CardData {
  const char* object;      // found by name by the card-unlock refresh
  const char* level_name;  // the threshold key; "Level  N" (two blanks) is zeroed by the mission that opens it
  const char* title;       // the open title
  const char* scene;       // the sprite: the scene the level heads to
  int threshold;
  Vec3 start;  // off screen; the entry animation brings the card in
};

// Construction levels: 01-02, 03-04, 05-06, 07-08, 09-10, 11-12, 13-14. The level after each is
// opened by the completion of its second mission (scene 02 zeroes "Level  2", ... scene 12 "Level  7").
const std::vector<CardData> kConstructionCards = {
    {"Level 01", "Level  1", "Level 1", "Construction Scene 01", 0, {-450, 900, 0}},
    {"Level 02", "Level  2", "Level 2", "Construction Scene 03", 1, {0, 900, 0}},
    {"Level 03", "Level  3", "Level 3", "Construction Scene 05", 2, {450, 900, 0}},
    {"Level 04", "Level  4", "Level 4", "Construction Scene 07", 3, {675, -900, 0}},
    {"Level 05", "Level  5", "Level 5", "Construction Scene 09", 4, {225, -900, 0}},
    {"Level 06", "Level  6", "Level 6", "Construction Scene 11", 5, {-225, -900, 0}},
    {"Level 07", "Level  7", "Level 7", "Construction Scene 13", 6, {-675, -900, 0}},
};

// Destruction levels, one scene each; destruction scene NN zeroes the key of the card after it.
const std::vector<CardData> kDestructionCards = {
    {"DestructionLevel 01", "DestructionLevel  1", "Level 1", "Destruction Scene 01", 0, {-450, 900, 0}},
    {"DestructionLevel 02", "DestructionLevel  2", "Level 2", "Destruction Scene 02", 1, {0, 900, 0}},
    {"DestructionLevel 03", "DestructionLevel  3", "Level 3", "Destruction Scene 03", 2, {450, 900, 0}},
    {"DestructionLevel 04", "DestructionLevel  4", "Level 4", "Destruction Scene 04", 3, {225, -900, 0}},
    {"DestructionLevel 05", "DestructionLevel  5", "Level 5", "Destruction Scene 05", 4, {-225, -900, 0}},
};

// The menu's music: it loops from the start, silent until the menu fades it in.
AudioSource& music(Engine& e, const std::string& name, GameObject& parent, double length) {
  AudioSource& source = sound(e, name, parent, length, true);
  source.set_play_on_awake(true);
  source.set_volume(0);
  return source;
}

TweenScaleHelperSplash& add_pulse(GameObject& object, float to) {
  auto& pulse = object.add_component<TweenScaleHelperSplash>();
  pulse.EndPoint = {to, to, 1};
  pulse.time = 0.6f;
  pulse.loopType = TableLoopType::PingPong;
  pulse.set_enabled(false);  // the menu switches it on
  return pulse;
}

// The menu's sounds; the cards' unlocking sound is returned.
AudioSource& add_sounds(Engine& e, MainMenu02& menu) {
  GameObject& root = e.create_object("Sounds");
  menu.Bg_Sound = &music(e, "BG Sound", root, 64);
  for (auto [field, name, length] : {std::tuple{&menu.PopUp_Show_Sound, "PopUp_Show_Sound", 0.4},
                                     {&menu.PopUp_Hide_Sound, "PopUp_Hide_Sound", 0.4},
                                     {&menu.Button_Sound, "Button_Sound", 0.3},
                                     {&menu.Zoom_Sound, "Zoom_Sound", 1.2},
                                     {&menu.Whoosh_Sound, "Whoosh_Sound", 0.5},
                                     {&menu.Tap_To_Continue_Sound, "Tap_To_Continue_Sound", 1.5},
                                     {&menu.Wrong_Press_Sound, "Wrong_Press_Sound", 0.4}})
    *field = &sound(e, name, root, length);
  return sound(e, "Unlocking_Sound", root, 1.0);
}

// One card with its lock. The tap area on top offers the video (or leads to the play-previous panel);
// the wrong-press area above it takes the taps of a card that offers no video.
GameObject& add_card(Engine& e, GameObject& holder, const CardData& data, int index, bool construction,
                     MainMenu02& menu, ParticleSystem& particles, AudioSource& unlock_sound) {
  Image& art = image(e, data.object, holder, data.start, kCardSize);
  art.set_sprite(Sprite{data.scene, kCardSize});
  GameObject& card = art.game_object();
  on_tap(card.add_component<Button>(), menu, "PlayButton_Func", index);
  auto& lock = card.add_component<Unlock_MainMenu>();
  add_pulse(card, 0.57f);

  lock.Level_Image = &image(e, "Level_Image", card, {0, 40, 0}, {600, 380}).game_object();
  lock.Level_With_Number_Image = &image(e, "Level_With_Number_Image", card, {0, -200, 0}, {300, 100}).game_object();
  lock.Level_With_Number_Image->set_active(false);
  lock.Header_Text_Obj = &text(e, "Header_Text", card, {0, 230, 0}, kLabelSize, "Locked", kLabelFont).game_object();
  lock.Video_Counter_Header_Text_Obj = &text(e, "Video_Counter_Text", card, {0, -120, 0}, kLabelSize, "", kLabelFont).game_object();
  lock.Play_Button = &image(e, "Play_Button", card, {0, 40, 0}, {200, 200}).game_object();
  lock.Play_Button->set_active(false);
  Image& overlay = image(e, "Scene_OnOff_Object", card, {0, 0, 0}, kCardSize);
  overlay.set_color({0, 0, 0, 0.5f});
  overlay.set_enabled(false);
  lock.Scene_OnOff_Object = &overlay.game_object();
  lock.Locked_Image = &image(e, "Locked_Image", card, {0, 40, 0}, {200, 240}).game_object();
  lock.Locked_Image->set_active(false);
  lock.Watch_Text_Image = &image(e, "Watch_Text_Image", card, {0, -200, 0}, {420, 110}).game_object();
  lock.Watch_Text_Image->set_active(false);

  Button& video = button(e, "Locked_Button", card, {0, 0, 0}, kCardSize);
  auto& caller = video.game_object().add_component<WatchVideoCaller>();
  on_tap(video, menu, construction ? "Rewarded_Video_AdCaller_Construction" : "Rewarded_Video_AdCaller_Destruction",
       std::string(data.level_name));
  on_tap(video, caller, "RewardedVideoAdCaller");
  lock.Locked_Button = &video.game_object();
  Button& wrong = button(e, "Locked_Button_for_Wrong", card, {0, 0, 0}, kCardSize);
  wrong.game_object().get_component<Image>()->set_alpha(1.0f / 255);
  on_tap(wrong, menu, "PlayButton_Wrong", index);
  lock.Locked_Button_for_Wrong = &wrong.game_object();

  lock.Level_Name = data.level_name;
  lock.Level_Name_Destruction = data.title;
  lock.Video_Counter_to_Unlock = data.threshold;
  lock.Unlocking_Particles = &particles;
  lock.Unlocking_Particles_Sound = &unlock_sound;
  lock.is_Construction_Bool = construction;
  lock.is_Destruction_Bool = !construction;
  return card;
}

ParticleSystem& add_particles(Engine& e, const char* name, GameObject& parent) {
  GameObject& object = e.create_object(name, &parent);
  object.transform().set_local_position({0, 0, -5});
  auto& particles = object.add_component<ParticleSystem>();
  particles.set_duration(1.5);
  particles.set_start_lifetime(1);
  return particles;
}

void add_card_list(Engine& e, GameObject& holder, const std::vector<CardData>& cards, bool construction,
                   MainMenu02& menu, AudioSource& unlock_sound) {
  ParticleSystem& particles = add_particles(
      e, construction ? "Unlocking_Particles_Construction" : "Unlocking_Particles_Destruction", holder);
  auto& items = construction ? menu.Selection_Holder_Items : menu.Selection_Holder_Items_Destruction;
  auto& locks = construction ? menu.Locks_Array : menu.Locks_Array_Destruction;
  auto& images = construction ? menu.Construction_Images : menu.Destruction_Images;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    GameObject& card = add_card(e, holder, cards[i], static_cast<int>(i), construction, menu, particles, unlock_sound);
    items.push_back(&card);
    locks.push_back(card.get_component<Unlock_MainMenu>()->Locked_Button);
    images.push_back(Sprite{cards[i].scene, kCardSize});
  }
  (construction ? menu.Unlocking_Particles_Construction : menu.Unlocking_Particles_Destruction) = &particles;
}

void add_category_screen(Engine& e, GameObject& canvas, MainMenu02& menu) {
  GameObject& screen = ui_element(e, "Main_Selection_Holder", canvas, {0, 0, 0}, kFullScreen);
  screen.set_active(false);
  Image& title = image(e, "Main_Selection_Title", screen, {0, 400, 0}, {900, 200});
  Button& destruction = button(e, "Destruction_Button", screen, {-300, 900, 1}, {520, 520});
  Button& construction = button(e, "Construction_Button", screen, {300, -900, 1}, {520, 520});
  on_tap(destruction, menu, "Main_Selection_Category_Function", 0);
  on_tap(construction, menu, "Main_Selection_Category_Function", 1);
  add_pulse(destruction.game_object(), 1.1f);
  add_pulse(construction.game_object(), 1.1f);
  menu.Main_Selection_Holder = &screen;
  menu.Main_Selection_Holder_Items = {&destruction.game_object(), &construction.game_object()};
  menu.MainSelection_Parts_To_Fade = {&title.game_object(), &destruction.game_object(), &construction.game_object()};
}

void add_corner_buttons(Engine& e, GameObject& canvas, MainMenu02& menu) {
  const MenuCornerButtons corner = add_menu_corner_buttons(e, canvas, menu);
  menu.RateUsBtn_Image = corner.rate_us;
  menu.PrivacyPolicyBtn_Image = corner.privacy_policy;
  menu.Sound_On = menu.SoundOnBtn_Image = corner.sound_on;
  menu.Sound_Off = menu.SoundOffBtn_Image = corner.sound_off;
  Button& back = button(e, "Back_Button", canvas, {-860, -440, 0}, {150, 150});
  back.game_object().get_component<Image>()->set_alpha(0);
  back.game_object().set_active(false);
  on_tap(back, menu, "Back_Button_Func");
  menu.Back_Button = &back.game_object();
}

void add_side_panels(Engine& e, GameObject& canvas, MainMenu02& menu) {
  GameObject& previous = panel(e, "Play_Previous_Panel", canvas);
  Button& go_destruction = button(e, "Play_Previous_Button", previous, {0, -220, 0}, {360, 140});
  closes(go_destruction, previous);
  on_tap(go_destruction, menu, "Back_Button_Func_FromPanel");
  menu.Play_Previous_Panel = &previous;

  const MenuSidePanels side = add_menu_side_panels(e, canvas, menu, *menu.PopUp_Show_Sound, *menu.PopUp_Hide_Sound,
                                                   "PrivacyPolicy_Link_JustVisit");
  menu.RateUs_Panel = side.rate_us;
  menu.PrivacyPolicy_Panel = side.privacy_policy;
  menu.PrivacyPolicy_Panel_01 = side.privacy_policy_01;
  menu.PrivacyPolicy_Panel_02 = side.privacy_policy_02;
  menu.Exit_Panel = side.exit;
}

// The card-unlock video flow: confirm, no internet, no video.
void add_unlock_video_flow(Engine& e, GameObject& canvas) {
  GameObject& flow = ui_element(e, "RewardedVideoCaller", canvas, {0, 0, 0}, {10, 10});
  auto& panels = flow.add_component<WatchRewardVideo>();
  GameObject& sure = panel(e, "VideoSure_Panel", flow);
  Button& yes = button(e, "VideoSure_Yes", sure, {-220, -220, 0}, {300, 130});
  closes(yes, sure);
  on_tap(yes, panels, "ConformVideo");
  closes(button(e, "VideoSure_No", sure, {220, -220, 0}, {300, 130}), sure);
  GameObject& offline = panel(e, "NoNet_Panel", flow);
  closes(button(e, "NoNet_Ok", offline, {0, -220, 0}, {300, 130}), offline);
  GameObject& no_video = panel(e, "NoVideo_Panel", flow);
  closes(button(e, "NoVideo_Ok", no_video, {0, -220, 0}, {300, 130}), no_video);
  panels.videosure = &sure;
  panels.nonet = &offline;
  panels.novideo = &no_video;
  panels.canvasName = "Canvas";
}

void add_completion_and_switch(Engine& e, GameObject& canvas, MainMenu02& menu) {
  Button& completion = button(e, "Completion_Screen", canvas, {0, 0, 0}, kFullScreen);
  closes(completion, completion.game_object());
  on_tap(completion, menu, "ClickOn_CompletionScreen_Func");
  destruction_scene_kit::progress_screen(e, completion.game_object(), canvas, nullptr);
  menu.Completion_Screen = &completion.game_object();

  menu.Scene_Switch_Image = &scene_switch_image(e, canvas);
}

// The cards of one category in the child's order: the category button, then each card that leads to
// a level the child has not played in this run. A card still locked but one unlock away offers a
// video: the child accepts it and taps the card again once it has opened. A level start leaves the
// menu 3.5 s after the tap, so the second tap then finds every card button switched off.
void play_each_card(ChildPlan& plan, const char* category_button, const std::vector<CardData>& cards) {
  for (const CardData& card : cards) {
    const ChildPlan steps = {ChildStep::tap_if_shown(category_button, 0), ChildStep::wait(2),
                             ChildStep::tap(card.object),  ChildStep::tap_if_shown("VideoSure_Yes", 0.5),
                             ChildStep::wait(1.5),         ChildStep::tap(card.object),
                             ChildStep::wait(5)};
    plan.push_back(ChildStep::skip_if_played(card.scene, steps.size()));
    plan.insert(plan.end(), steps.begin(), steps.end());
  }
}

}  // namespace

ChildPlan main_menu_plan() {
  ChildPlan plan = {ChildStep::wait(1.2), ChildStep::tap_if_shown("Completion_Screen", 1)};
  play_each_card(plan, "Destruction_Button", kDestructionCards);
  play_each_card(plan, "Construction_Button", kConstructionCards);
  return plan;
}

void build_main_menu(Engine& e) {
  e.create_object("Main Camera").add_component<Camera>().set_orthographic_size(540);
  e.create_object("InAppReview").add_component<InAppReview>();
  // Here rather than at start-up: the titles are read when the notifications are scheduled, after the
  // remote configuration has had its chance to fetch them.
  e.create_object("MobileNotification").add_component<MobileNotificationScript>();
  auto& menu = e.create_object("MainMenu02").add_component<MainMenu02>();
  AudioSource& unlock_sound = add_sounds(e, menu);
  menu.RateUs_Url = "https://play.example.com/store/apps/details?id=com.truckgame.kids";
  menu.MoreGames_Url = "https://play.example.com/store/apps/dev?id=truckgame-maker";
  menu.PrivacyPolicy_Url = "https://www.example.com/truckgame/privacy-policy";

  GameObject& canvas = e.create_object("Canvas");
  canvas.add_component<Canvas>();
  GameObject& bg = image(e, "Bg", canvas, {0, 0, 0}, kFullScreen).game_object();
  bg.get_component<Image>()->set_raycast_target(false);
  menu.Bg = &bg;
  add_category_screen(e, canvas, menu);
  GameObject& construction = ui_element(e, "Selection_Holder", canvas, {0, 0, 0}, kFullScreen);
  GameObject& destruction = ui_element(e, "Selection_Holder_Destruction", canvas, {0, 0, 0}, kFullScreen);
  add_card_list(e, construction, kConstructionCards, true, menu, unlock_sound);
  add_card_list(e, destruction, kDestructionCards, false, menu, unlock_sound);
  construction.set_active(false);
  destruction.set_active(false);
  menu.Selection_Holder = &construction;
  menu.Selection_Holder_Destruction = &destruction;
  add_corner_buttons(e, canvas, menu);
  add_side_panels(e, canvas, menu);
  add_unlock_video_flow(e, canvas);
  add_completion_and_switch(e, canvas, menu);
}

}  // namespace scenes
