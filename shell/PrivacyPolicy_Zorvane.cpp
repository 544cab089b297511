/*
 * Asks the ads manager, if there is one, to hide the banner each time the object is enabled.
 */
#include "shell/PrivacyPolicy_Zorvane.h"

#include <exception>

#include "platform/core/facades.h"
#include "services/ads/AdsManager.h"

void PrivacyPolicy_Zorvane::on_enable() {
  try {
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
  } catch (const std::exception& e) {
    engine::Debug::log(e.what());
  }
}
