// Scene data of "Legacy_Ad_Callers", the behaviours of the earlier ad and menu layer together: the
// interstitial at the scene's start, the menu-button set with its privacy and rate-us panels, reward
// buttons, a sprite that forwards its touches as a message, and the ad countdown indicator.
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/media/sprite_renderer.h"
#include "platform/ui/widgets/canvas.h"
#include "scenes/scene_kit.h"
#include "shell/AdCaller.h"
#include "shell/AdTimerIndicationScript.h"
#include "shell/ClickedDetactorAds.h"
#include "shell/MainMenuButtons.h"
#include "shell/RewardedVideoAdCallers.h"

using namespace engine;

namespace scenes {

namespace {

constexpr Vec2 kButtonSize{300, 120};

MainMenuButtons& add_menu_buttons(Engine& e, GameObject& canvas) {
  auto& buttons = canvas.add_component<MainMenuButtons>();
  on_tap(button(e, "MoreGames_Button", canvas, {-600, 420, 0}, kButtonSize), buttons, "MoreGames");
  on_tap(button(e, "PrivacyPolicy_Button", canvas, {-200, 420, 0}, kButtonSize), buttons, "PrivacyPolicyLink");
  on_tap(button(e, "Exit_Button", canvas, {600, 420, 0}, kButtonSize), buttons, "ExitApplication");
  GameObject& rate = panel(e, "RateUs", canvas);
  on_tap(button(e, "RateUs_Rate", rate, {-200, -220, 0}, kButtonSize), buttons, "RateUsLink");
  on_tap(button(e, "RateUs_Close", rate, {200, -220, 0}, kButtonSize), buttons, "ClosePanel");
  buttons.RateUs = &rate;
  GameObject& privacy = panel(e, "GDPRPanel", canvas);
  on_tap(button(e, "GDPR_Read", privacy, {-200, -220, 0}, kButtonSize), buttons, "PrivacyPolicyLink");
  on_tap(button(e, "GDPR_Close", privacy, {200, -220, 0}, kButtonSize), buttons, "CloseGDPRPanel");
  buttons.GDPRPanel = &privacy;
  return buttons;
}

void add_reward_buttons(Engine& e, GameObject& canvas) {
  Button& plain = button(e, "Reward_Button", canvas, {-500, -300, 0}, kButtonSize);
  on_tap(plain, plain.game_object().add_component<RewardedVideoAdCaller>(), "WatchRewardedVideo");
  // Its key, named like the object, is stored by nothing: the button stays, not pressable.
  Button& once = button(e, "Reward_Button_Once", canvas, {-100, -300, 0}, kButtonSize);
  on_tap(once, once.game_object().add_component<DestroyRewardedVideoAdCaller>(), "WatchRewardedVideo");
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
  GameObject& root = ui_element(e, "Ad_Timer", canvas, {700, -300, 0}, {200, 200});
  GameObject& indicator = hidden(art(e, "Ad_Timer_Indicator", root, {0, 0, 0}, {200, 200}).game_object());
  Text& count = text(e, "Ad_Timer_Text", indicator, {0, 0, 0}, {180, 100}, "");
  root.add_component<AdTimerIndicationScript>().countDownText = &count;
}

}  // namespace

void build_legacy_ad_callers(Engine& e) {
  e.create_object("Main Camera").add_component<Camera>().set_orthographic_size(540);
  e.create_object("AdCaller").add_component<AdCaller>().preference = Adspref_02::ShowAds;
  GameObject& canvas = e.create_object("Canvas");
  canvas.add_component<Canvas>().set_reference_resolution(kFullScreen);
  MainMenuButtons& buttons = add_menu_buttons(e, canvas);
  add_reward_buttons(e, canvas);
  add_forwarding_sprite(e, buttons);
  add_countdown(e, canvas);
}

}  // namespace scenes
