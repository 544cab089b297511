/*
 * Forwards a button press to the ad manager; without one the press does nothing.
 */
#include "services/PrivacyPolicyBtn.h"

#include "services/ads/AdsManager.h"

PrivacyPolicyBtn::PrivacyPolicyBtn() { EXPOSE_METHODS(&PrivacyPolicyBtn::VisitWebsite); }

void PrivacyPolicyBtn::VisitWebsite() {
  if (AdsManager* manager = AdsManager::Instance()) manager->VisitPrivacyPolicy();
}
