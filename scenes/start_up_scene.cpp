// Scene data of the start-up scene, the first of the build: the launch holders, the persistent ad
// object, the privacy-policy gate with its panel template, and the splash the gate continues to.
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "scenes/ad_object.h"
#include "scenes/scene_kit.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/rect_transform.h"
#include "platform/ui/widgets/text.h"
#include "services/InternetConnectivity.h"
#include "services/RemoteSettingCloud.h"
#include "services/SplashManager.h"
#include "services/SplashPolicyPanel.h"
#include "services/ads/AppOpenStandby.h"
#include "shell/ABTest_Script.h"
#include "shell/AdsIdsDef.h"
#include "shell/Game_AdsManager_Values.h"
#include "shell/Splash.h"

namespace scenes {

using namespace engine;

namespace {

void add_holders(Engine& e) {
  GameObject& values = e.create_object("Game_AdsManager_Values");
  values.add_component<Game_AdsManager_Values>();
  // The timed-ping checker sits beside the remote configuration, so it is alive when the fetch ends.
  values.add_component<InternetConnectivity>();
  values.add_component<RemoteSettingCloud>();
  auto& ids = e.create_object("AdsIdsDef").add_component<AdsIdsDef>();
  ids.moreGames = "https://play.example.com/store/apps/dev?id=truckgame-maker";
  ids.ratesusAndroid = "https://play.example.com/store/apps/details?id=com.truckgame.kids";
  ids.privacypolicy = "https://www.example.com/truckgame/privacy-policy";
  e.create_object("ABTest").add_component<ABTest_Script>();
}

constexpr const char* kPolicyPanelPath = "Prefabs/PolicyPanel (Landscape)";
constexpr int kPolicyPanelSortOrder = 50;

}  // namespace

// The policy panel template: the gate adds its own handlers to the two buttons when it makes the panel.
void build_policy_panel(GameObject& root) {
  Engine& e = root.engine();
  root.add_component<Canvas>().set_sort_order(kPolicyPanelSortOrder);
  auto& panel = root.add_component<SplashPolicyPanel>();
  ui_element(e, "Policy_Dim", root, {0, 0}, {1920, 1080}).add_component<Image>().set_sprite(Sprite{"PolicyPanel_Dim", {1920, 1080}});
  GameObject& frame = ui_element(e, "Policy_Frame", root, {0, 0}, {1100, 700});
  frame.add_component<Image>().set_sprite(Sprite{"PolicyPanel_Frame", {1100, 700}});
  ui_element(e, "Policy_Title", frame, {0, 230}, {1000, 120}).add_component<Text>().set_text("Privacy Policy");
  ui_element(e, "Policy_Message", frame, {0, 50}, {1000, 200})
      .add_component<Text>()
      .set_text("Please read and accept our privacy policy to play.");
  GameObject& accept = ui_element(e, "Accept_Button", frame, {200, -230}, {360, 130});
  accept.add_component<Image>().set_sprite(Sprite{"PolicyPanel_Accept", {360, 130}});
  panel.m_AcceptBtn = &accept.add_component<Button>();
  GameObject& policy = ui_element(e, "PrivacyPolicy_Button", frame, {-200, -230}, {360, 130});
  policy.add_component<Image>().set_sprite(Sprite{"PolicyPanel_Read", {360, 130}});
  panel.m_PolicyBtn = &policy.add_component<Button>();
}

namespace {

void add_gate(Engine& e, Splash& splash) {
  auto& gate = e.create_object("SplashManager").add_component<SplashManager>();
  gate.Callback = &splash;
  gate.resourcePath = kPolicyPanelPath;
  gate.ShowAppopenOnLoad = true;
}

Splash& add_splash(Engine& e) {
  GameObject& canvas = e.create_object("Splash_Canvas");
  canvas.add_component<Canvas>();
  GameObject& title = e.create_object("Title", &canvas);
  title.add_component<Image>().set_sprite(Sprite{"Title"});
  title.transform().set_local_position({0, 700, 0});
  GameObject& bar = e.create_object("FillBar", &canvas);
  bar.add_component<Image>().set_sprite(Sprite{"FillBar"});
  bar.transform().set_position({-1400, -420, 0});
  auto& bar_animator = bar.add_component<Animator>();
  auto controller = std::make_shared<AnimatorController>();
  AnimatorState glow;
  glow.name = "FillBar_Glow";
  glow.loop = true;
  controller->states.push_back(glow);
  bar_animator.set_controller(controller);
  bar_animator.set_enabled(false);
  auto& splash = canvas.add_component<Splash>();
  splash.Title = &title;
  splash.FillBar = &bar;
  splash.FillBar_Animator = &bar_animator;
  return splash;
}

// Over the splash (below the policy panel, and letting taps through to it): the child's first touch
// after a second withdraws the first app-open ad while it is still loading, so a slow one does not pop
// up over the intro or the menu the child has already gone on to.
void add_app_open_standby(Engine& e, GameObject& splash_canvas) {
  Image& overlay = art(e, "AppOpen_Standby", splash_canvas, {0, 0, 0}, kFullScreen);
  overlay.set_color({0, 0, 0, 0});
  overlay.game_object().add_component<AppOpenStandby>();
}

}  // namespace

void build_start_up_scene(Engine& e, const std::string& max_sdk_key) {
  add_holders(e);
  add_ad_object(e, max_sdk_key);
  Splash& splash = add_splash(e);
  add_app_open_standby(e, splash.game_object());
  add_gate(e, splash);
}

}  // namespace scenes
