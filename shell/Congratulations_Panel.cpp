/*
 * Each button plays the click sound and hands over to a scene. Only the next button has to work
 * out its target, which depends on the scene the panel is shown in; leaving "Washing" also
 * advances the stored level position and the selected truck.
 */
#include "shell/Congratulations_Panel.h"

#include <algorithm>
#include <utility>

#include "platform/core/facades.h"
#include "shell/progression_keys.h"
#include "shell/scene_hand_over.h"

using namespace engine;

Congratulations_Panel::Congratulations_Panel() {
  EXPOSE_METHODS(&Congratulations_Panel::Next_Button_Func, &Congratulations_Panel::Home_Button_Func,
                 &Congratulations_Panel::Restart_Button_Func);
}

void Congratulations_Panel::Next_Button_Func(std::string SceneName) {
  Button_Sound->play();
  const std::string& active = Scenes::active_name();
  std::string target = std::move(SceneName);
  // The SceneName argument matters only outside "Fueling" and "Washing"; those two replace it.
  if (active == "Fueling") target = progression::read_string(progression::Next_Scene);
  else if (active == "Washing") target = next_level_from_washing();
  hand_over_to(target);
}

// Moves the level position one entry along the list ("MainMenu" past its end; a position that is not in
// the list stays) and selects the position's vehicle; the last level goes back to the menu.
std::string Congratulations_Panel::next_level_from_washing() {
  std::string position = progression::read_string(progression::Next_Scene_Automatically);
  const auto at = std::find_if(Construction_Images.begin(), Construction_Images.end(),
                               [&](const Sprite& level) { return level.name == position; });
  if (at != Construction_Images.end()) {
    // With levels A, B and C, position "B" becomes "C" and "C" becomes "MainMenu". The result is
    // written back, so each press in "Washing" moves one level on.
    position = std::next(at) != Construction_Images.end() ? std::next(at)->name : "MainMenu";
    progression::write_string(progression::Next_Scene_Automatically, position);
  }
  // A position without a truck of its own leaves the earlier selection in place.
  if (const auto truck = progression::construction_truck_for(position)) progression::write_int(progression::Selected_Construction_Truck, *truck);
  return position == "Construction Scene 14" ? "MainMenu" : "Assembling";
}

void Congratulations_Panel::Home_Button_Func() {
  Button_Sound->play();
  hand_over_to("MainMenu");
}

void Congratulations_Panel::Restart_Button_Func() {
  Button_Sound->play();
  hand_over_to(Scenes::active_name());
}
