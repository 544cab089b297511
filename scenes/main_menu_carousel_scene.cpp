// Scene data of "MainMenu_Carousel", the earlier menu of the construction levels: a carousel of the
// seven level cards between two arrows, a play button, and the menu's corner buttons and panels.
#include <string>

#include "platform/core/engine.h"
#include "platform/ui/widgets/canvas.h"
#include "scenes/level_lists.h"
#include "scenes/menu_side_panels.h"
#include "scenes/scene_kit.h"
#include "shell/MainMenu.h"

using namespace engine;

namespace scenes {

namespace {

// Full size of a card, for the sprites as well as the slots: at scale 0.75 it shows as 450 by 360,
// at 0.5 as 300 by 240.
constexpr Vec2 kCardSize{600, 480};
// A slot of the carousel at its resting place (all at y -50), with its picture.
Image& slot(Engine& e, const char* name, GameObject& holder, float x, float scale, const Sprite& shows) {
  Image& picture = art(e, name, holder, {x, -50, 0}, kCardSize);
  // The object keeps its slot name while the sprite carries the card, so a slot can show another
  // card without being renamed.
  picture.set_sprite(shows);
  picture.transform().set_local_scale({scale, scale, 1});
  return picture;
}

// Fills the menu's two picture lists, lays out the slots as if level 1 were chosen, then adds the
// arrows and the play button.
void add_carousel(Engine& e, GameObject& canvas, MainMenu& menu) {
  menu.Construction_Images = construction_level_list(kCardSize);
  // Both lists hold seven entries in level order and are filled before the slots read them by
  // index, up to demos[6]; entry i belongs to level i + 1.
  for (int level = 1; level <= 7; ++level)
    menu.Construction_Images_Demo.push_back(Sprite{numbered("Level_Demo_", level), kCardSize});
  const auto& cards = menu.Construction_Images;
  const auto& demos = menu.Construction_Images_Demo;

  GameObject& holder = ui_element(e, "Selection_Holder", canvas, {0, 0, 0}, kFullScreen);
  menu.Selection_Holder = &holder;
  // Takes two of the menu's fields by reference and sets both from one slot, so the object and its
  // picture cannot point at different slots.
  auto place = [&](Ref<GameObject>& object, Ref<Image>& picture, const char* name, float x, float scale,
                   const Sprite& shows) {
    picture = &slot(e, name, holder, x, scale, shows);
    object = &picture->game_object();
  };
  // The row wraps round: with level 1 in the middle, its left neighbour is level 7 (demos[6]) and
  // the one further out level 6 (demos[5]); on the right come levels 2 and 3.
  place(menu.Left_01, menu.Left_01_Sprite, "Left_01", -435, 0.5f, demos[5]);
  place(menu.Left_02, menu.Left_02_Sprite, "Left_02", -250, 0.75f, demos[6]);
  place(menu.Right_01, menu.Right_01_Sprite, "Right_01", 435, 0.5f, demos[2]);
  place(menu.Right_02, menu.Right_02_Sprite, "Right_02", 250, 0.75f, demos[1]);
  // A second slot at the outer right place, at scale 0 so that it takes up no room on screen until
  // it is scaled up.
  place(menu.Right_Dummy, menu.Right_Dummy_Sprite, "Right_Dummy", 435, 0, demos[2]);
  place(menu.Middle, menu.Middle_Sprite, "Middle", 0, 1, cards[0]);
  // This one lies exactly over Right_02 but holds level 2's picture from Construction_Images
  // instead of its demo picture, so it starts hidden.
  place(menu.Right_Dummy_Middle, menu.Right_Dummy_Middle_Sprite, "Right_Dummy_Middle", 250, 0.75f, cards[1]);
  hidden(*menu.Right_Dummy_Middle);
  menu.Middle_Original_Sprite = Sprite{"Middle_Frame", kCardSize};
  menu.Middle_Dim_Sprite = Sprite{"Middle_Frame_Dim", kCardSize};
  menu.Middle_Sprite_01 = &art(e, "Middle_Frame_01", *menu.Middle, {0, 0, 0}, kCardSize);
  menu.Middle_Sprite_02 = &art(e, "Middle_Frame_02", *menu.Middle, {0, -200, 0}, {kCardSize.x, 80});
  for (Image* frame : {menu.Middle_Sprite_01.get(), menu.Middle_Sprite_02.get()}) frame->set_sprite(menu.Middle_Original_Sprite);
  menu.Level_Number_Text = &text(e, "Level_Number_Text", holder, {0, -360, 0}, {500, 100}, "Level 1", 64);

  // The right arrow brings the next card in (the slots move left), the left arrow the previous one.
  Button& right = button(e, "Right_Move_Button", canvas, {800, -50, 0}, {160, 160});
  Button& left = button(e, "Left_Move_Button", canvas, {-800, -50, 0}, {160, 160});
  on_tap(right, menu, "Left_Button_Clicked");
  on_tap(left, menu, "Right_Button_Clicked");
  menu.Right_Move_Button = &right;
  menu.Left_Move_Button = &left;
  on_tap(button(e, "Play_Button", canvas, {0, -450, 0}, {320, 140}), menu, "PlayButton_Func");
}

}  // namespace

void build_main_menu_carousel(Engine& e) {
  auto& menu = e.create_object("MainMenu").add_component<MainMenu>();
  GameObject& sounds = e.create_object("Sounds");
  // The sounds come before the panels: the call to add_menu_side_panels below dereferences both
  // pop-up sounds.
  menu.PopUp_Show_Sound = &sound(e, "PopUp_Show_Sound", sounds, 0.4);
  menu.PopUp_Hide_Sound = &sound(e, "PopUp_Hide_Sound", sounds, 0.4);
  menu.Button_Sound = &sound(e, "Button_Sound", sounds, 0.3);
  menu.Move_Button_Sound = &sound(e, "Move_Button_Sound", sounds, 0.4);
  menu.RateUs_Url = "https://play.example.com/store/apps/details?id=com.truckgame.kids";
  menu.MoreGames_Url = "https://play.example.com/store/apps/dev?id=truckgame-maker";
  menu.PrivacyPolicy_Url = "https://www.example.com/truckgame/privacy-policy";

  GameObject& canvas = e.create_object("Canvas");
  canvas.add_component<Canvas>().set_reference_resolution(kFullScreen);
  art(e, "Bg", canvas, {0, 0, 0}, kFullScreen);
  add_carousel(e, canvas, menu);
  const MenuCornerButtons corner = add_menu_corner_buttons(e, canvas, menu);
  // Of the four corner images this menu keeps the two of the sound switch.
  menu.Sound_On = corner.sound_on;
  menu.Sound_Off = corner.sound_off;
  // This menu only visits the policy page from either panel.
  const MenuSidePanels side =
      add_menu_side_panels(e, canvas, menu, *menu.PopUp_Show_Sound, *menu.PopUp_Hide_Sound, "PrivacyPolicy_Link");
  menu.RateUs_Panel = side.rate_us;
  menu.PrivacyPolicy_Panel = side.privacy_policy;
  menu.PrivacyPolicy_Panel_01 = side.privacy_policy_01;
  menu.PrivacyPolicy_Panel_02 = side.privacy_policy_02;
  menu.Exit_Panel = side.exit;
}

}  // namespace scenes
