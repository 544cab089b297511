#pragma once
// The corner buttons and side panels that both menus' scene data hold the same way, bound by method
// name to the menu's handlers of the same names.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/media/audio_source.h"
#include "platform/ui/widgets/image.h"

namespace scenes {

struct MenuCornerButtons {
  engine::Image* rate_us = nullptr;
  engine::Image* privacy_policy = nullptr;
  engine::Image* sound_on = nullptr;   // shown while the sound is on
  engine::Image* sound_off = nullptr;  // hidden at first
};
// Rate us, privacy policy, more games, and the sound switch as two buttons in one place.
MenuCornerButtons add_menu_corner_buttons(engine::Engine& e, engine::GameObject& canvas, engine::Behaviour& menu);

struct MenuSidePanels {
  engine::GameObject* rate_us = nullptr;
  engine::GameObject* privacy_policy = nullptr;
  engine::GameObject* privacy_policy_01 = nullptr;  // before the policy was accepted in the menu
  engine::GameObject* privacy_policy_02 = nullptr;  // after
  engine::GameObject* exit = nullptr;                // the quit panel of the back key
};
// The rate-us panel, the privacy-policy panels and the quit panel, hidden. The second privacy panel's
// button calls `visit_method`, the menu's way of only visiting the policy page.
MenuSidePanels add_menu_side_panels(engine::Engine& e, engine::GameObject& canvas, engine::Behaviour& menu,
                                    engine::AudioSource& popup_show, engine::AudioSource& popup_hide,
                                    const std::string& visit_method);

}  // namespace scenes
