/*
 * Runs each AdMob format through a cycle: a request loads an ad, the load callback hooks up its
 * events, and closing a full-screen ad requests the next one. Initialize starts the SDK, and its
 * completion sets isInitialized, fills in the unit ids and sends the first requests. Steps wrapped
 * by Posted run in the dispatcher's drain, so the ad fields are changed on the main thread only
 * and need no lock. An empty unit id switches its format off, because each request method returns
 * early on it.
 */
#include "services/ads/AdNetworkAdmob.h"

#include "platform/core/engine_system.h"
#include "platform/core/facades.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MonetizationLogger.h"
#include "services/ads/SdkCall.h"
#include "services/ads/ThreadDispatcher.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/consent/AdmobConsentController.h"

namespace {

AdsManager* Manager() { return AdsManager::Instance(); }

}  // namespace

engine::MobileAds& AdNetworkAdmob::Sdk() const { return engine::system_of<engine::MobileAds>(engine()); }

// Each SDK callback only captures its arguments and posts; the step runs in the next drain.
template <class Step>
auto AdNetworkAdmob::Posted(Step step) {
  // The arguments are taken by value and copied into the queued step, so they outlive the SDK's
  // call, and an ad that arrives as a shared_ptr is kept alive until the drain. The Ref is
  // resolved only when the step runs, so an adapter destroyed between the callback and the drain
  // turns the step into a no-op.
  return [self = engine::Ref<AdNetworkAdmob>(this), step](auto... args) {
    ThreadDispatcher::Enqueue([self, step, args...] {
      if (AdNetworkAdmob* adapter = self.get_if_alive()) step(*adapter, args...);
    });
  };
}

// ---- start ----

void AdNetworkAdmob::Initialize() {
  MonetizationLogger::Log("Initializing Admob...");
  SdkCall("Admob Initialize", [&] {
    engine::MobileAds& sdk = Sdk();
    sdk.set_ios_app_pause_on_background(true);
    // Set before initialize, so the age-of-consent tag already applies to the requests sent from
    // the start completion.
    SetConfigurations();
    sdk.set_raise_ad_events_on_main_thread(false);  // every callback arrives on the SDK's threads
    sdk.initialize(Posted([](AdNetworkAdmob& a, const engine::InitializationStatus&) { a.HandleInitCompleteAction(); }));
    // Bypasses Posted: the handler is a static method of the manager and captures nothing, so
    // there is no adapter to keep track of.
    sdk.subscribe_app_state_changed([](engine::AppState state) { AdsManager::OnAppStateChanged(static_cast<int>(state)); });
    if (engine::GameObject* relay = engine::Objects::find(engine::MobileAds::kEventRelayObjectName))
      engine::Objects::destroy(*relay);
  });
}

void AdNetworkAdmob::SetConfigurations() {
  AdsManager* manager = Manager();
  engine::RequestConfiguration configuration;
  // Parsed as (manager && IsForFamily) ? True : False, so a missing manager gives False.
  configuration.tag_for_under_age_of_consent = manager && manager->IsForFamily ? engine::TagForUnderAgeOfConsent::True
                                                                               : engine::TagForUnderAgeOfConsent::False;
  Sdk().set_request_configuration(configuration);
}

// The order matters. The flag opens the show and ready methods, and AssignIDs must come before the
// requests, since each returns at once on an empty id. The medium rectangle is not loaded here but
// on its first ShowMREC.
void AdNetworkAdmob::HandleInitCompleteAction() {
  isInitialized = true;
  AssignIDs();
  RequestRewardedAd();
  RequestInterstitial();
  if (BannerStatus) RequestBanner();  // a banner was asked for before the SDK was ready
  AdsManager* manager = Manager();
  if (!(manager && manager->IsForFamily)) RequestAppOpenAd();
}

void AdNetworkAdmob::AssignIDs() {
  AdsManager* manager = Manager();
  // Without a manager the ids keep the values they have; while those are empty, the request
  // methods send nothing.
  if (!manager) return;
  if (manager->TestAds) {
    // A format with no sample unit would become an empty id, which its request method treats as
    // switched off.
    auto sample = [](AdFormat format) { return AdConstants::GetAdmobTestID(format).value_or(""); };
    bannerAdUnit = sample(AdFormat::Banner);
    mrecAdUnit = sample(AdFormat::MREC);
    interAdUnitId = sample(AdFormat::Interstitial);
    rewardAdUnitId = sample(AdFormat::Rewarded);
    appopenAdUnit = sample(AdFormat::AppOpen);
    return;
  }
  bannerAdUnit = manager->BannerID;
  mrecAdUnit = manager->MrecID;
  interAdUnitId = manager->InterstitialID;
  rewardAdUnitId = manager->RewardedID;
  appopenAdUnit = manager->AppOpenID;
}

engine::AdRequest AdNetworkAdmob::CreateAdRequest() {
  engine::AdRequest request;
  // The extra is the inverse of the consent: personalized sends "0", anything else sends "1",
  // which asks AdMob for non-personalized ads. It is read for each request, so a changed consent
  // affects the next load and not an ad already held.
  request.extras.emplace("npa", AdmobConsentController::isPersonalized() ? "0" : "1");
  return request;
}

// ---- banner ----

void AdNetworkAdmob::ShowBanner() {
  // Recorded before any early return, because the start completion and the loaded callback both
  // read it later.
  BannerStatus = true;
  if (!isInitialized) return;  // the start completion requests it
  if (bannerView) SdkCall("Admob ShowBanner", [&] { bannerView->show(); });
  else RequestBanner();
}

void AdNetworkAdmob::ShowBanner_Priorty() {
  BannerStatus = true;
  if (!isInitialized) return;
  if (bannerView) {
    SdkCall("Admob ShowBanner", [&] { bannerView->show(); });
    return;
  }
  RequestBanner();
  // Also runs when RequestBanner returned early on an empty id, so the backup covers that case as
  // well as a slow or failed load.
  if (AdsManager* manager = Manager()) manager->ShowBanner_Max_BackUp();
}

void AdNetworkAdmob::RequestBanner() {
  if (bannerAdUnit.empty()) return;
  SdkCall("Admob RequestBanner", [&] { LoadBanner(); });
}

void AdNetworkAdmob::LoadBanner() {
  AdsManager* manager = Manager();
  // Half asks for an adaptive size 320 wide and anything else for the full width; the SDK works
  // out the height from the orientation. Without a manager the result is a full-width banner at
  // the bottom.
  const bool half = manager && manager->BannerSize == AdsManager::BannerWidth::Half;
  const engine::AdSize size = Sdk().current_orientation_anchored_adaptive_banner_size(half ? 320 : engine::AdSize::kFullWidth);
  // The old view goes first, so it is not left on the screen under its replacement.
  if (bannerView) bannerView->destroy();
  bannerView = engine::BannerView::create(Sdk(), bannerAdUnit, size, manager ? manager->BannerPos : engine::AdPosition::Bottom);
  bannerView->on_loaded = Posted([](AdNetworkAdmob& a) {
    // A banner view appears by itself once loaded, so a banner that is still wanted needs no
    // further step.
    if (a.BannerStatus) return;
    if (a.bannerView) a.bannerView->hide();  // it loaded after the game stopped wanting it
    a.BannerStatus = false;
  });
  // A failed load drops the view and the wish together, so the next ShowBanner sends a new request
  // and does not try to show an empty view.
  bannerView->on_load_failed = Posted([](AdNetworkAdmob& a, const engine::LoadAdError&) { a.DestroyBanner(); });
  bannerView->on_paid = Posted([](AdNetworkAdmob& a, const engine::AdValue& value) {
    AnalyticsManager::ReportRevenue_Admob(&value, AdFormat::Banner, a.bannerAdUnit);
  });
  // Loading comes last, when the handlers are in place, so no event can arrive before there is
  // something to receive it.
  bannerView->load(CreateAdRequest());
}

void AdNetworkAdmob::HideBanner() {
  if (bannerView) SdkCall("Admob HideBanner", [&] { bannerView->hide(); });
  // Cleared even when there is no view: a banner asked for before the start is then not requested,
  // and one still loading is hidden when it arrives.
  BannerStatus = false;
}

void AdNetworkAdmob::DestroyBanner() {
  if (bannerView) SdkCall("Admob DestroyBanner", [&] { bannerView->destroy(); });
  // Outside the SdkCall, so the field becomes null even if destroy throws, and the next show makes
  // a new view.
  bannerView = nullptr;
  BannerStatus = false;
}

// ---- medium rectangle ----

void AdNetworkAdmob::ShowMREC() {
  // An early call is not remembered here as it is for the banner; the wish for this format is the
  // manager's MrecStatus.
  if (!isInitialized) return;
  if (mrecView) SdkCall("Admob ShowMREC", [&] { mrecView->show(); });
  else RequestMREC();
}

void AdNetworkAdmob::RequestMREC() {
  if (mrecAdUnit.empty()) return;
  SdkCall("Admob RequestMREC", [&] { LoadMREC(); });
}

void AdNetworkAdmob::LoadMREC() {
  AdsManager* manager = Manager();
  if (mrecView) mrecView->destroy();
  mrecView = engine::BannerView::create(Sdk(), mrecAdUnit, engine::AdSize::medium_rectangle(),
                                        manager ? manager->MrecPos : engine::AdPosition::BottomLeft);
  mrecView->on_load_failed = Posted([](AdNetworkAdmob&, const engine::LoadAdError&) {
    if (AdsManager* m = Manager()) m->DestroyMREC();  // clears the manager's wish and destroys the view
  });
  mrecView->on_loaded = Posted([](AdNetworkAdmob& a) {
    AdsManager* m = Manager();
    // A missing manager counts as not wanted, so the view is hidden in that case too.
    if (!(m && m->MrecStatus) && a.mrecView) a.mrecView->hide();
  });
  mrecView->on_paid = Posted([](AdNetworkAdmob& a, const engine::AdValue& value) {
    AnalyticsManager::ReportRevenue_Admob(&value, AdFormat::MREC, a.mrecAdUnit);
  });
  mrecView->load(CreateAdRequest());
}

// Keeps the view, so a later ShowMREC brings it back without a new load; after DestroyMREC it has
// to load again.
void AdNetworkAdmob::HideMREC() {
  if (mrecView) SdkCall("Admob HideMREC", [&] { mrecView->hide(); });
}

void AdNetworkAdmob::DestroyMREC() {
  if (mrecView) SdkCall("Admob DestroyMREC", [&] { mrecView->destroy(); });
  mrecView = nullptr;
}

// ---- interstitial ----

bool AdNetworkAdmob::HasInterstitial(bool doRequest) {
  if (!isInitialized) return false;
  if (interstitialAd) {
    // Starts as false, so an exception caught inside SdkCall counts as not ready.
    bool ready = false;
    SdkCall("Admob HasInterstitial", [&] { ready = interstitialAd->can_show_ad(); });
    if (ready || !doRequest) return ready;
  } else if (!doRequest) {
    return false;
  }
  RequestInterstitial();  // no flag holds back a second load while one is under way
  return false;
}

void AdNetworkAdmob::RequestInterstitial() {
  if (interAdUnitId.empty()) return;
  SdkCall("Admob RequestInterstitial", [&] {
    if (interstitialAd) interstitialAd->destroy();  // the field keeps it until a new ad arrives
    engine::InterstitialAd::load(Sdk(), interAdUnitId, CreateAdRequest(),
                                 Posted([](AdNetworkAdmob& a, std::shared_ptr<engine::InterstitialAd> ad,
                                           const std::optional<engine::LoadAdError>& error) {
                                   a.OnInterstitialLoaded(std::move(ad), error);
                                 }));
  });
}

// The ad is stored and its handlers attached within one main-thread step, so no ShowInterstitial
// can come between the two.
void AdNetworkAdmob::OnInterstitialLoaded(std::shared_ptr<engine::InterstitialAd> ad,
                                          const std::optional<engine::LoadAdError>& error) {
  if (error || !ad) return;  // no retry: the next ready check with doRequest loads again
  interstitialAd = std::move(ad);
  interstitialAd->on_paid = Posted([](AdNetworkAdmob& a, const engine::AdValue& value) {
    AnalyticsManager::ReportRevenue_Admob(&value, AdFormat::Interstitial, a.interAdUnitId);
  });
  interstitialAd->on_impression_recorded = Posted([](AdNetworkAdmob&) {
    AdsManager* m = Manager();
    // Reported at the impression, while the AppLovin adapter reports at the close. The type is
    // asked of the manager, since it is not always a plain interstitial.
    AnalyticsManager::ReportPlacementEvent(AdNetwork::Admob, m ? m->InterstitialType() : AdFormat::Interstitial);
  });
  interstitialAd->on_full_screen_closed = Posted([](AdNetworkAdmob& a) {
    // InvokeReward is called after each closed interstitial, and what is pending is the manager's
    // business. The next load follows at once, so that an ad can be ready for the next show.
    if (AdsManager* m = Manager()) m->InvokeReward();
    a.RequestInterstitial();
  });
}

// Does nothing without a stored ad and starts no load; HasInterstitial(true) is the call that gets
// one.
void AdNetworkAdmob::ShowInterstitial() {
  if (interstitialAd) SdkCall("Admob ShowInterstitial", [&] { interstitialAd->show(); });
}

// ---- rewarded ----

bool AdNetworkAdmob::HasRewarded(bool doRequest) {
  if (!isInitialized) return false;
  if (rewardedAd) {
    bool ready = false;
    SdkCall("Admob HasRewarded", [&] { ready = rewardedAd->can_show_ad(); });
    if (ready || !doRequest) return ready;
  } else if (!doRequest) {
    return false;
  }
  RequestRewardedAd();
  return false;
}

void AdNetworkAdmob::RequestRewardedAd() {
  if (rewardAdUnitId.empty()) return;
  SdkCall("Admob RequestRewardedAd", [&] {
    if (rewardedAd) rewardedAd->destroy();
    engine::RewardedAd::load(Sdk(), rewardAdUnitId, CreateAdRequest(),
                             Posted([](AdNetworkAdmob& a, std::shared_ptr<engine::RewardedAd> ad,
                                       const std::optional<engine::LoadAdError>& error) {
                               a.OnRewardedLoaded(std::move(ad), error);
                             }));
  });
}

void AdNetworkAdmob::OnRewardedLoaded(std::shared_ptr<engine::RewardedAd> ad, const std::optional<engine::LoadAdError>& error) {
  // A failed load leaves the field as it was and schedules no retry; the next HasRewarded(true)
  // that finds nothing showable loads again.
  if (error || !ad) return;
  rewardedAd = std::move(ad);
  rewardedAd->on_paid = Posted([](AdNetworkAdmob& a, const engine::AdValue& value) {
    AnalyticsManager::ReportRevenue_Admob(&value, AdFormat::Rewarded, a.rewardAdUnitId);
  });
  rewardedAd->on_impression_recorded = Posted([](AdNetworkAdmob&) {
    AnalyticsManager::ReportPlacementEvent(AdNetwork::Admob, AdFormat::Rewarded);
  });
  // The close gives no reward. That comes from the callback passed to show, so an ad closed too
  // early only loads its successor.
  rewardedAd->on_full_screen_closed = Posted([](AdNetworkAdmob& a) { a.RequestRewardedAd(); });
}

void AdNetworkAdmob::ShowRewardedAd() {
  if (!rewardedAd) return;
  SdkCall("Admob ShowRewardedAd", [&] {
    rewardedAd->show(Posted([](AdNetworkAdmob&, const engine::Reward&) {
      // The manager is looked up when the step runs, not captured at the show, since it may be
      // gone by then.
      if (AdsManager* m = Manager()) m->InvokeReward();
    }));
  });
}

// ---- app-open ----

void AdNetworkAdmob::RequestAppOpenAd() {
  if (appopenAdUnit.empty()) return;
  // Stays true until OnAppOpenLoaded runs or the load fails to start. ShowAppOpen reads it so that
  // it does not send a second load on top of this one.
  LoadingAppOpen = true;
  const bool loading = SdkCall("Admob RequestAppOpenAd", [&] {
    if (appOpenAd) appOpenAd->destroy();  // the field is not cleared
    engine::AppOpenAd::load(Sdk(), appopenAdUnit, engine::ScreenOrientation::LandscapeLeft, CreateAdRequest(),
                            Posted([](AdNetworkAdmob& a, std::shared_ptr<engine::AppOpenAd> ad,
                                      const std::optional<engine::LoadAdError>& error) {
                              a.OnAppOpenLoaded(std::move(ad), error);
                            }));
  });
  if (!loading) LoadingAppOpen = false;  // a load that never started must not hold back the next one
}

void AdNetworkAdmob::OnAppOpenLoaded(std::shared_ptr<engine::AppOpenAd> ad, const std::optional<engine::LoadAdError>& error) {
  LoadingAppOpen = false;
  // An error also clears the field, which may still hold the previous ad that RequestAppOpenAd
  // destroyed.
  if (error || !ad) return DestroyAppOpen();
  appOpenAd = std::move(ad);
  // Written where it arrives, so a show asked for before the next drain already sees it. The adapter
  // lives on the persistent ad object for the whole run; the flag is atomic for the SDK's thread.
  appOpenAd->on_full_screen_opened = [flag = &m_IsShowingAppOpenAd] { flag->store(true); };
  appOpenAd->on_full_screen_closed = Posted([](AdNetworkAdmob& a) {
    // Destroying first clears the showing flag and the field, so the request that follows has no
    // used ad to destroy again. The banners hidden by ShowAppOpen come back last.
    a.DestroyAppOpen();
    a.RequestAppOpenAd();
    if (AdsManager* m = Manager()) m->ResumeAllBanners();
  });
  appOpenAd->on_full_screen_failed = Posted([](AdNetworkAdmob& a, const engine::AdError&) { a.DestroyAppOpen(); });
  appOpenAd->on_paid = Posted([](AdNetworkAdmob& a, const engine::AdValue& value) {
    AnalyticsManager::ReportRevenue_Admob(&value, AdFormat::AppOpen, a.appopenAdUnit);
  });
  if (ShowAppOpenOnLoad) {
    // Cleared before the show, so the wish is good for one ad: the one loaded after this closes
    // waits until it is asked for.
    ShowAppOpenOnLoad = false;
    ShowAppOpen();
  }
}

void AdNetworkAdmob::ShowAppOpen() {
  // The flag turns true as soon as the SDK reports the opening and false in DestroyAppOpen, so a
  // second show in between is ignored.
  if (!isInitialized || m_IsShowingAppOpenAd.load()) return;
  if (appOpenAd) {
    if (AdsManager* m = Manager()) m->HideAllBanners();
    SdkCall("Admob ShowAppOpen", [&] { appOpenAd->show(); });
    return;
  }
  // Nothing is shown by this call. It only starts a load if none is under way, and the loaded ad
  // appears by itself only when ShowAppOpenOnLoad is set.
  if (!LoadingAppOpen) RequestAppOpenAd();
}

// The common end of a closed ad, a failed show and a failed load; with no ad held it only resets
// the flag.
void AdNetworkAdmob::DestroyAppOpen() {
  m_IsShowingAppOpenAd = false;
  if (appOpenAd) SdkCall("Admob DestroyAppOpen", [&] { appOpenAd->destroy(); });
  appOpenAd = nullptr;
}
