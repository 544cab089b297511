// Scene data of "MainMenu_Carousel", the earlier menu of the construction levels: a carousel of the
// seven level cards between two arrows, a play button, and the menu's corner buttons and panels.
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/media/audio_source.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/method_binding.h"
#include "platform/ui/widgets/text.h"
#include "scenes/ui_layout.h"
#include "shell/Exit_Panel.h"
#include "shell/MainMenu.h"
#include "shell/small_behaviours.h"

namespace scenes {

using namespace engine;

namespace {

constexpr Vec2 kScreen{1920, 1080};
constexpr Vec2 kCardSize{600, 480};
// The first mission of each construction level, in the order of the cards.
const char* const kLevelScenes[] = {"Construction Scene 01", "Construction Scene 03", "Construction Scene 05",
                                    "Construction Scene 07", "Construction Scene 09", "Construction Scene 11",
                                    "Construction Scene 13"};

Image& picture(Engine& e, const std::string& name, GameObject& parent, Vec2 position, Vec2 size) {
  Image& image = add_ui_element(e, name, parent, position, size).add_component<Image>();
  image.set_sprite(Sprite{name, size});
  return image;
}

Button& button(Engine& e, const std::string& name, GameObject& parent, Vec2 position, Vec2 size, Behaviour& target,
               const char* method) {
  Button& b = picture(e, name, parent, position, size).game_object().add_component<Button>();
  b.on_click().add_binding(MethodBinding::call(target, method));
  return b;
}

GameObject& panel(Engine& e, const std::string& name, GameObject& canvas) {
  GameObject& p = picture(e, name, canvas, {0, 0}, {1100, 700}).game_object();
  p.set_active(false);
  return p;
}

// A panel button that also closes its panel.
void closes(Button& b, GameObject& panel) {
  auto& closer = b.game_object().add_component<StopAnimation>();
  closer.disableobj = &panel;
  b.on_click().add_binding(MethodBinding::call(closer, "stopanimate"));
}

AudioSource& sound(Engine& e, const std::string& name, GameObject& parent, double length) {
  auto& source = e.create_object(name, &parent).add_component<AudioSource>();
  source.set_clip(AudioClip{name, length});
  return source;
}

// A slot of the carousel at its resting place (all at y -50), with its picture.
Image& slot(Engine& e, const char* name, GameObject& holder, float x, float scale, const Sprite& shows) {
  Image& image = picture(e, name, holder, {x, -50}, kCardSize);
  image.set_sprite(shows);
  image.set_raycast_target(false);
  image.transform().set_local_scale({scale, scale, 1});
  return image;
}

void add_carousel(Engine& e, GameObject& canvas, MainMenu& menu) {
  for (const char* scene : kLevelScenes) menu.Construction_Images.push_back(Sprite{scene, kCardSize});
  for (int level = 1; level <= 7; ++level)
    menu.Construction_Images_Demo.push_back(Sprite{"Level_Demo_0" + std::to_string(level), kCardSize});
  const auto& cards = menu.Construction_Images;
  const auto& demos = menu.Construction_Images_Demo;

  GameObject& holder = add_ui_element(e, "Selection_Holder", canvas, {0, 0}, kScreen);
  menu.Selection_Holder = &holder;
  auto place = [&](Ref<GameObject>& object, Ref<Image>& image, const char* name, float x, float scale,
                   const Sprite& shows) {
    image = &slot(e, name, holder, x, scale, shows);
    object = &image->game_object();
  };
  place(menu.Left_01, menu.Left_01_Sprite, "Left_01", -435, 0.5f, demos[5]);
  place(menu.Left_02, menu.Left_02_Sprite, "Left_02", -250, 0.75f, demos[6]);
  place(menu.Right_01, menu.Right_01_Sprite, "Right_01", 435, 0.5f, demos[2]);
  place(menu.Right_02, menu.Right_02_Sprite, "Right_02", 250, 0.75f, demos[1]);
  place(menu.Right_Dummy, menu.Right_Dummy_Sprite, "Right_Dummy", 435, 0, demos[2]);
  place(menu.Middle, menu.Middle_Sprite, "Middle", 0, 1, cards[0]);
  place(menu.Right_Dummy_Middle, menu.Right_Dummy_Middle_Sprite, "Right_Dummy_Middle", 250, 0.75f, cards[1]);
  menu.Right_Dummy_Middle->set_active(false);
  menu.Middle_Original_Sprite = Sprite{"Middle_Frame", kCardSize};
  menu.Middle_Dim_Sprite = Sprite{"Middle_Frame_Dim", kCardSize};
  menu.Middle_Sprite_01 = &picture(e, "Middle_Frame_01", *menu.Middle, {0, 0}, kCardSize);
  menu.Middle_Sprite_02 = &picture(e, "Middle_Frame_02", *menu.Middle, {0, -200}, {kCardSize.x, 80});
  for (Image* frame : {menu.Middle_Sprite_01.get(), menu.Middle_Sprite_02.get()}) {
    frame->set_sprite(menu.Middle_Original_Sprite);
    frame->set_raycast_target(false);
  }
  Text& level = add_ui_element(e, "Level_Number_Text", holder, {0, -360}, {500, 100}).add_component<Text>();
  level.set_text("Level 1");
  level.set_font_size(64);
  menu.Level_Number_Text = &level;

  // The right arrow brings the next card in (the slots move left), the left arrow the previous one.
  menu.Right_Move_Button = &button(e, "Right_Move_Button", canvas, {800, -50}, {160, 160}, menu, "Left_Button_Clicked");
  menu.Left_Move_Button = &button(e, "Left_Move_Button", canvas, {-800, -50}, {160, 160}, menu, "Right_Button_Clicked");
  button(e, "Play_Button", canvas, {0, -450}, {320, 140}, menu, "PlayButton_Func");
}

void add_corner_buttons(Engine& e, GameObject& canvas, MainMenu& menu) {
  button(e, "RateUs_Button", canvas, {-860, 440}, {140, 140}, menu, "Show_RateUs");
  button(e, "PrivacyPolicy_Button", canvas, {-700, 440}, {140, 140}, menu, "Show_Privacy_Policy_Panel");
  button(e, "MoreGames_Button", canvas, {700, 440}, {140, 140}, menu, "MoreGames_Link");
  Button& sound_on = button(e, "Sound_On", canvas, {860, 440}, {140, 140}, menu, "Sound_OnOFF");
  Button& sound_off = button(e, "Sound_Off", canvas, {860, 440}, {140, 140}, menu, "Sound_OnOFF");
  sound_off.game_object().set_active(false);
  menu.Sound_On = sound_on.game_object().get_component<Image>();
  menu.Sound_Off = sound_off.game_object().get_component<Image>();
}

void add_panels(Engine& e, GameObject& canvas, MainMenu& menu) {
  GameObject& rate = panel(e, "RateUs_Panel", canvas);
  button(e, "RateUs_Yes", rate, {-200, -220}, {300, 130}, menu, "RateUS_Link");
  button(e, "RateUs_Close", rate, {480, 280}, {110, 110}, menu, "Close_RateUs");
  menu.RateUs_Panel = &rate;

  GameObject& policy = panel(e, "PrivacyPolicy_Panel", canvas);
  button(e, "PrivacyPolicy_Read", policy, {-220, -220}, {320, 130}, menu, "PrivacyPolicy_Link");
  button(e, "PrivacyPolicy_Accept", policy, {220, -220}, {320, 130}, menu, "Privacyolicy_Accept");
  menu.PrivacyPolicy_Panel = &policy;
  GameObject& first = panel(e, "PrivacyPolicy_Panel_01", canvas);
  closes(button(e, "PrivacyPolicy_01_Show", first, {0, -160}, {320, 130}, menu, "Show_PrivacyPolicy"), first);
  GameObject& second = panel(e, "PrivacyPolicy_Panel_02", canvas);
  closes(button(e, "PrivacyPolicy_02_Visit", second, {0, -160}, {320, 130}, menu, "PrivacyPolicy_Link"), second);
  menu.PrivacyPolicy_Panel_01 = &first;
  menu.PrivacyPolicy_Panel_02 = &second;

  GameObject& quit = panel(e, "Exit_Panel", canvas);
  auto& quit_panel = quit.add_component<Exit_Panel>();
  quit_panel.PopUp_Show_Sound = menu.PopUp_Show_Sound;
  quit_panel.PopUp_Hide_Sound = menu.PopUp_Hide_Sound;
  button(e, "Exit_Yes", quit, {-220, -220}, {300, 130}, quit_panel, "Yes_Button");
  button(e, "Exit_No", quit, {220, -220}, {300, 130}, quit_panel, "No_Button");
  menu.Exit_Panel = &quit;
}

}  // namespace

void build_main_menu_carousel(Engine& e) {
  auto& menu = e.create_object("MainMenu").add_component<MainMenu>();
  GameObject& sounds = e.create_object("Sounds");
  menu.PopUp_Show_Sound = &sound(e, "PopUp_Show_Sound", sounds, 0.4);
  menu.PopUp_Hide_Sound = &sound(e, "PopUp_Hide_Sound", sounds, 0.4);
  menu.Button_Sound = &sound(e, "Button_Sound", sounds, 0.3);
  menu.Move_Button_Sound = &sound(e, "Move_Button_Sound", sounds, 0.4);
  menu.RateUs_Url = "https://play.example.com/store/apps/details?id=com.truckgame.kids";
  menu.MoreGames_Url = "https://play.example.com/store/apps/dev?id=truckgame-maker";
  menu.PrivacyPolicy_Url = "https://www.example.com/truckgame/privacy-policy";

  GameObject& canvas = e.create_object("Canvas");
  canvas.add_component<Canvas>().set_reference_resolution(kScreen);
  picture(e, "Bg", canvas, {0, 0}, kScreen).set_raycast_target(false);
  add_carousel(e, canvas, menu);
  add_corner_buttons(e, canvas, menu);
  add_panels(e, canvas, menu);
}

}  // namespace scenes
