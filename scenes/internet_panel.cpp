// Template data of the ad framework's no-internet pop-up, "Prefabs/InternetPanel": a full-screen
// overlay canvas above every scene with a message and a retry button.
#include "platform/core/engine.h"
#include "scenes/scene_kit.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/method_binding.h"
#include "platform/ui/widgets/rect_transform.h"
#include "platform/ui/widgets/text.h"
#include "platform/ui/event_system_component.h"
#include "services/NoInternetPanel.h"
#include "services/ads/EventSystemEnabler.h"

namespace scenes {

using namespace engine;

namespace {

constexpr int kAboveEveryScene = 100;

}  // namespace

void build_internet_panel(GameObject& root) {
  Engine& e = root.engine();
  auto& canvas = root.add_component<Canvas>();
  canvas.set_sort_order(kAboveEveryScene);
  auto& panel = root.add_component<NoInternetPanel>();
  panel.PauseTimeScale = true;
  panel.MuteAudioListner = true;

  ui_element(e, "Blocker", root, {0, 0}, {1920, 1080}).add_component<Image>().set_sprite(Sprite{"InternetPanel_Dim", {1920, 1080}});
  GameObject& frame = ui_element(e, "Panel", root, {0, 0}, {900, 600});
  frame.add_component<Image>().set_sprite(Sprite{"InternetPanel_Frame", {900, 600}});
  ui_element(e, "Title", frame, {0, 160}, {800, 120}).add_component<Text>().set_text("No Internet Connection!");
  ui_element(e, "Message", frame, {0, 20}, {800, 140}).add_component<Text>().set_text("Please check your connection and try again.");
  GameObject& retry = ui_element(e, "Retry_Button", frame, {0, -190}, {360, 130});
  retry.add_component<Image>().set_sprite(Sprite{"InternetPanel_Retry", {360, 130}});
  retry.add_component<Button>().on_click().add_binding(MethodBinding::call(panel, "Panel_RetryBtn"));

  // Its own event system, off in the template: switched on only in a scene that has none.
  GameObject& events = e.create_object("EventSystem", &root);
  auto& system = events.add_component<EventSystemComponent>();
  auto& module = events.add_component<StandaloneInputModule>();
  system.set_enabled(false);
  module.set_enabled(false);
  auto& enabler = events.add_component<EventSystemEnabler>();
  enabler.m_EventSystem = &system;
  enabler.m_InputModule = &module;
}

}  // namespace scenes
