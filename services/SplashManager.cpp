/*
 * Gates the start-up on the privacy policy: start goes straight to the continuation when a stored
 * acceptance is found, and otherwise makes the panel and waits for its buttons. Both routes end in
 * OnPolicyAccepted, which passes the app-open choice to the ad manager, starts the ad networks and
 * then calls back. The continued_ flag is set on entry there, so a second accept click does not
 * repeat the sequence.
 */
#include "services/SplashManager.h"

#include "platform/core/facades.h"
#include "services/SplashPolicyPanel.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdsManager.h"

SplashManager::SplashManager() {
  EXPOSE_METHODS(&SplashManager::Accept, &SplashManager::VisitWebsite);
}

void SplashManager::start() {
  if (AdConstants::PolicyAccepted()) return OnPolicyAccepted();
  ShowPolicyPanel();
}

// Without its template the gate cannot show the panel, and the start-up stays held.
void SplashManager::ShowPolicyPanel() {
  engine::GameObject* panel = nullptr;
  try {
    panel = engine::Objects::instantiate(resourcePath);
  } catch (const std::exception& e) {
    engine::Debug::log_error(std::string("The privacy policy panel can't be made: ") + e.what());
    return;
  }
  PolicyPanel = panel;
  auto* listeners = panel->get_component<SplashPolicyPanel>();
  if (!listeners) {
    engine::Debug::log_error("The privacy policy panel '" + resourcePath + "' has no SplashPolicyPanel");
    return;
  }
  // The click handlers hold a Ref, not a raw this, so a click that comes after the gate is
  // destroyed does nothing.
  auto self = engine::Ref<SplashManager>(this);
  listeners->SetListeners(
      [self] {
        if (SplashManager* gate = self.get_if_alive()) gate->Accept();
      },
      [self] {
        if (SplashManager* gate = self.get_if_alive()) gate->VisitWebsite();
      });
}

void SplashManager::Accept() {
  OnPolicyAccepted();
  AdConstants::AcceptPolicy();
  if (engine::GameObject* panel = PolicyPanel.get_if_alive()) panel->set_active(false);
}

void SplashManager::VisitWebsite() {
  if (AdsManager* manager = AdsManager::Instance()) manager->VisitPrivacyPolicy();
}

void SplashManager::OnPolicyAccepted() {
  if (continued_) return;  // once per launch, however the accept button is reached
  continued_ = true;
  if (AdsManager* manager = AdsManager::Instance()) {
    // The auto-show choice goes in before the networks start, so it is in place for whatever that
    // start requests.
    manager->SetAppOpenAutoShow(ShowAppopenOnLoad);
    manager->Initialize_AdNetworks();
  } else {
    engine::Debug::log_error("No ad manager: the ads do not start in this launch");
  }
  Callback->OnPolicyAccepted();
}
