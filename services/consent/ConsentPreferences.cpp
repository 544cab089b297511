/*
 * Shows or hides the settings button by the SDK's requirement status, and on a press runs the
 * privacy-options form behind a loading panel. The form belongs to the ad manager's consent
 * controller; its result comes back through a callback that hides the panel, checks the button
 * again and applies the consent.
 */
#include "services/consent/ConsentPreferences.h"

#include "platform/core/engine_system.h"
#include "platform/core/facades.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MonetizationLogger.h"
#include "services/ads/ThreadDispatcher.h"
#include "services/consent/AdmobConsentController.h"

ConsentPreferences::ConsentPreferences() { EXPOSE_METHODS(&ConsentPreferences::OpenSettings); }

void ConsentPreferences::start() { UpdateButtonVisibility(); }

void ConsentPreferences::UpdateButtonVisibility() {
  const bool required = engine::system_of<engine::ConsentInformation>(engine()).privacy_options_requirement_status() ==
                        engine::PrivacyOptionsRequirementStatus::Required;
  SettingsBtn->game_object().set_active(required);
}

void ConsentPreferences::OpenSettings() {
  AdsManager* manager = AdsManager::Instance();
  AdmobConsentController* consent = manager ? manager->ConsentSettings.get_if_alive() : nullptr;
  // Checked before the loading panel goes up, because without a controller no callback would come
  // to take it down.
  if (!consent) return engine::Debug::log_error("No consent controller: privacy options can't be shown");
  LoadingPanel->set_active(true);
  auto self = engine::Ref<ConsentPreferences>(this);
  consent->ShowPrivacyOptionsForm([self](const std::optional<std::string>& error) {
    ThreadDispatcher::Enqueue([self, error] {
      ConsentPreferences* button = self.get_if_alive();
      // The controller persists across scenes while this button may be gone when the form closes,
      // so the reference is tested before any member is touched.
      if (!button) return;
      button->LoadingPanel->set_active(false);
      button->UpdateButtonVisibility();
      // Consent is applied only after success; by then the controller has already rewritten the
      // stored flags.
      if (error) MonetizationLogger::LogError("Failed to show privacy options with error : " + *error);
      else AdsManager::ApplyConsentSettings();
    });
  });
}
