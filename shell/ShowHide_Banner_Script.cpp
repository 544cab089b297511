/*
 * Shows the medium rectangle when the object is enabled and brings the banner back when it is
 * disabled; the two exposed methods swap both ads at once. Without an ad manager nothing happens.
 */
#include "shell/ShowHide_Banner_Script.h"

#include "services/ads/AdsManager.h"

ShowHide_Banner_Script::ShowHide_Banner_Script() {
  EXPOSE_METHODS(&ShowHide_Banner_Script::Show_BigBanner, &ShowHide_Banner_Script::Hide_BigBanner);
}

void ShowHide_Banner_Script::on_enable() {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowMREC();
}

void ShowHide_Banner_Script::on_disable() { Hide_BigBanner(); }

void ShowHide_Banner_Script::Show_BigBanner() {
  if (AdsManager* ads = AdsManager::Instance()) {
    ads->HideBanner();
    ads->ShowMREC();
  }
}

void ShowHide_Banner_Script::Hide_BigBanner() {
  if (AdsManager* ads = AdsManager::Instance()) {
    ads->ShowBanner();
    ads->HideMREC();
  }
}
