// Scene data of "Legacy_Ad_Callers", the behaviours of the earlier ad and menu layer together: the
// interstitial at the scene's start, the menu-button set with its privacy and rate-us panels, reward
// buttons, a sprite that forwards its touches as a message, and the ad countdown indicator.
#include <string>

#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/media/sprite_renderer.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/method_binding.h"
#include "platform/ui/widgets/text.h"
#include "scenes/ui_layout.h"
#include "shell/AdCaller.h"
#include "shell/AdTimerIndicationScript.h"
#include "shell/ClickedDetactorAds.h"
#include "shell/MainMenuButtons.h"
#include "shell/RewardedVideoAdCallers.h"

namespace scenes {

using namespace engine;

namespace {

constexpr Vec2 kScreen{1920, 1080};

GameObject& picture(Engine& e, const std::string& name, GameObject& parent, Vec2 position, Vec2 size) {
  GameObject& object = add_ui_element(e, name, parent, position, size);
  object.add_component<Image>().set_sprite(Sprite{name, size});
  return object;
}

Button& button(Engine& e, const std::string& name, GameObject& parent, Vec2 position, Behaviour& target,
               const char* method) {
  Button& b = picture(e, name, parent, position, {300, 120}).add_component<Button>();
  if (method) b.on_click().add_binding(MethodBinding::call(target, method));
  return b;
}

GameObject& panel(Engine& e, const std::string& name, GameObject& canvas) {
  GameObject& p = picture(e, name, canvas, {0, 0}, {1100, 700});
  p.set_active(false);
  return p;
}

void add_menu_buttons(Engine& e, GameObject& canvas) {
  auto& buttons = canvas.add_component<MainMenuButtons>();
  button(e, "MoreGames_Button", canvas, {-600, 420}, buttons, "MoreGames");
  button(e, "PrivacyPolicy_Button", canvas, {-200, 420}, buttons, "PrivacyPolicyLink");
  button(e, "Exit_Button", canvas, {600, 420}, buttons, "ExitApplication");
  GameObject& rate = panel(e, "RateUs", canvas);
  button(e, "RateUs_Rate", rate, {-200, -220}, buttons, "RateUsLink");
  button(e, "RateUs_Close", rate, {200, -220}, buttons, "ClosePanel");
  buttons.RateUs = &rate;
  GameObject& privacy = panel(e, "GDPRPanel", canvas);
  button(e, "GDPR_Read", privacy, {-200, -220}, buttons, "PrivacyPolicyLink");
  button(e, "GDPR_Close", privacy, {200, -220}, buttons, "CloseGDPRPanel");
  buttons.GDPRPanel = &privacy;
}

void add_reward_buttons(Engine& e, GameObject& canvas) {
  GameObject& plain = picture(e, "Reward_Button", canvas, {-500, -300}, {300, 120});
  auto& caller = plain.add_component<RewardedVideoAdCaller>();
  plain.add_component<Button>().on_click().add_binding(MethodBinding::call(caller, "WatchRewardedVideo"));
  // Its key, named like the object, is stored by nothing: the button stays, not pressable.
  GameObject& once = picture(e, "Reward_Button_Once", canvas, {-100, -300}, {300, 120});
  once.add_component<Button>();
  auto& remover = once.add_component<DestroyRewardedVideoAdCaller>();
  once.get_component<Button>()->on_click().add_binding(MethodBinding::call(remover, "WatchRewardedVideo"));
}

// A sprite in the world, under the camera, whose touches open the maker's page.
void add_forwarding_sprite(Engine& e, MainMenuButtons& buttons) {
  GameObject& sprite = e.create_object("Play_Sprite");
  sprite.transform().set_position({300, -300, 0});
  sprite.transform().set_local_scale({240, 160, 1});
  sprite.add_component<SpriteRenderer>().set_sprite(Sprite{"Play_Sprite", {240, 160}});
  auto& forwarder = sprite.add_component<ClickedDetactorAds>();
  forwarder.TragetObject = &buttons.game_object();
  forwarder.SendMessageToTraget = "MoreGames";
}

void add_countdown(Engine& e, GameObject& canvas) {
  GameObject& root = add_ui_element(e, "Ad_Timer", canvas, {700, -300}, {200, 200});
  GameObject& indicator = picture(e, "Ad_Timer_Indicator", root, {0, 0}, {200, 200});
  indicator.set_active(false);
  Text& count = add_ui_element(e, "Ad_Timer_Text", indicator, {0, 0}, {180, 100}).add_component<Text>();
  root.add_component<AdTimerIndicationScript>().countDownText = &count;
}

}  // namespace

void build_legacy_ad_callers(Engine& e) {
  e.create_object("Main Camera").add_component<Camera>().set_orthographic_size(540);
  e.create_object("AdCaller").add_component<AdCaller>().preference = Adspref_02::ShowAds;
  GameObject& canvas = e.create_object("Canvas");
  canvas.add_component<Canvas>().set_reference_resolution(kScreen);
  add_menu_buttons(e, canvas);
  add_reward_buttons(e, canvas);
  add_forwarding_sprite(e, *canvas.get_component<MainMenuButtons>());
  add_countdown(e, canvas);
}

}  // namespace scenes
