/*
 * Builds the corner buttons and the side panels under the caller's canvas and returns pointers to
 * them, which the caller copies into its menu's fields. Taps reach the menu by handler name, while
 * the quit panel answers its own two buttons.
 */
#include "scenes/menu_side_panels.h"

#include "scenes/scene_kit.h"
#include "shell/Exit_Panel.h"

using namespace engine;

namespace scenes {

MenuCornerButtons add_menu_corner_buttons(Engine& e, GameObject& canvas, Behaviour& menu) {
  Button& rate = button(e, "RateUs_Button", canvas, {-860, 440, 0}, {140, 140});
  Button& privacy = button(e, "PrivacyPolicy_Button", canvas, {-700, 440, 0}, {140, 140});
  Button& more = button(e, "MoreGames_Button", canvas, {700, 440, 0}, {140, 140});
  Button& sound_on = button(e, "Sound_On", canvas, {860, 440, 0}, {140, 140});
  Button& sound_off = button(e, "Sound_Off", canvas, {860, 440, 0}, {140, 140});
  on_tap(rate, menu, "Show_RateUs");
  on_tap(privacy, menu, "Show_Privacy_Policy_Panel");
  on_tap(more, menu, "MoreGames_Link");
  on_tap(sound_on, menu, "Sound_OnOFF");
  on_tap(sound_off, menu, "Sound_OnOFF");
  // The two sound buttons share one place and one handler, so just one of them should show at a
  // time; the scene starts with the sound-on button.
  hidden(sound_off.game_object());
  auto image_of = [](Button& b) { return b.game_object().get_component<Image>(); };
  // The order must follow the fields of MenuCornerButtons: all four have the same type, so a swap
  // would compile and go unnoticed.
  return {image_of(rate), image_of(privacy), image_of(sound_on), image_of(sound_off)};
}

MenuSidePanels add_menu_side_panels(Engine& e, GameObject& canvas, Behaviour& menu, AudioSource& popup_show,
                                    AudioSource& popup_hide, const std::string& visit_method) {
  MenuSidePanels panels;
  GameObject& rate = panel(e, "RateUs_Panel", canvas);
  on_tap(button(e, "RateUs_Yes", rate, {-200, -220, 0}, {300, 130}), menu, "RateUS_Link");
  on_tap(button(e, "RateUs_Close", rate, {480, 280, 0}, {110, 110}), menu, "Close_RateUs");
  panels.rate_us = &rate;

  GameObject& policy = panel(e, "PrivacyPolicy_Panel", canvas);
  on_tap(button(e, "PrivacyPolicy_Read", policy, {-220, -220, 0}, {320, 130}), menu, "PrivacyPolicy_Link");
  // The handler is bound by this exact string, so its spelling has to match the menu's method.
  on_tap(button(e, "PrivacyPolicy_Accept", policy, {220, -220, 0}, {320, 130}), menu, "Privacyolicy_Accept");
  panels.privacy_policy = &policy;
  GameObject& first = panel(e, "PrivacyPolicy_Panel_01", canvas, {900, 560});
  Button& show_policy = button(e, "PrivacyPolicy_01_Show", first, {0, -160, 0}, {320, 130});
  closes(show_policy, first);
  on_tap(show_policy, menu, "Show_PrivacyPolicy");
  closes(button(e, "PrivacyPolicy_01_Close", first, {390, 220, 0}, {110, 110}), first);
  panels.privacy_policy_01 = &first;
  GameObject& second = panel(e, "PrivacyPolicy_Panel_02", canvas, {900, 560});
  Button& visit = button(e, "PrivacyPolicy_02_Visit", second, {0, -160, 0}, {320, 130});
  closes(visit, second);
  // The carousel menu passes PrivacyPolicy_Link here and the category menu
  // PrivacyPolicy_Link_JustVisit; the Read button above uses PrivacyPolicy_Link for both.
  on_tap(visit, menu, visit_method);
  closes(button(e, "PrivacyPolicy_02_Close", second, {390, 220, 0}, {110, 110}), second);
  panels.privacy_policy_02 = &second;

  GameObject& quit = panel(e, "Exit_Panel", canvas);
  auto& quit_panel = quit.add_component<Exit_Panel>();
  // The quit panel borrows the caller's pop-up sounds, so they must exist before this function is
  // called.
  quit_panel.PopUp_Show_Sound = &popup_show;
  quit_panel.PopUp_Hide_Sound = &popup_hide;
  on_tap(button(e, "Exit_Yes", quit, {-220, -220, 0}, {300, 130}), quit_panel, "Yes_Button");
  on_tap(button(e, "Exit_No", quit, {220, -220, 0}, {300, 130}), quit_panel, "No_Button");
  panels.exit = &quit;
  return panels;
}

}  // namespace scenes
