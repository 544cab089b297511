/*
 * Keeps the no-internet pop-up in step with the connection state it is told about. Scene changes
 * and the one-second poll are two sources that both end in Hide, which creates or destroys the
 * pop-up; Visibility selects the source.
 */
#include "services/InternetPanelManager.h"

#include "platform/core/engine.h"
#include "services/CheckInternetOverTime.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdsManager.h"

// The engine's scene-change notification has no unsubscribe: the behaviour subscribes once, and its
// enable and disable switch whether the notification acts.
void InternetPanelManager::on_enable() {
  listening_ = Visibility == PopupStatus::OnSceneChange;
  if (!listening_ || subscribed_) return;
  subscribed_ = true;
  engine().scenes().on_active_scene_changed(this, [this](const std::string&, const std::string&) { OnActiveSceneChanged(); });
}

void InternetPanelManager::on_disable() { listening_ = false; }

void InternetPanelManager::OnActiveSceneChanged() {
  if (listening_) Hide(AdConstants::InternetAvailable());
}

void InternetPanelManager::Initialize() {
  if (Visibility != PopupStatus::OnUpdateLoop) return;
  auto& poll = game_object().add_component<CheckInternetOverTime>();
  // The callback holds a Ref instead of a bare pointer, so a poll result that arrives after the
  // manager is gone does nothing.
  poll.SetCallback([self = engine::Ref<InternetPanelManager>(this)](bool online) {
    if (InternetPanelManager* manager = self.get_if_alive()) manager->Hide(online);
  });
}

void InternetPanelManager::Hide(bool internetStatus) {
  if (internetStatus) {
    // The pop-up may already have been destroyed elsewhere, hence the liveness test before
    // destroying it.
    if (engine::GameObject* panel = Panel.get_if_alive()) engine().destroy(*panel);
    Panel = nullptr;
    return;
  }
  // Repeated offline results stop here while a pop-up is up.
  if (!AdsManager::RemoteSettings().ShowInternetPopup || Panel) return;
  engine::GameObject* panel = engine().instantiate(resourcePath);
  Panel = panel;
  // Keeps the pop-up across scene loads, so it stays until an online result removes it.
  engine().dont_destroy_on_load(*panel);
}
