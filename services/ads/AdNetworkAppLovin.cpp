/*
 * Drives AppLovin MAX, which addresses its ads by unit id, so this adapter holds ids, handler
 * tokens and a few flags but no ad objects. Initialize subscribes to the SDK's start event and
 * then starts the SDK; OnSdkInitialized registers the handlers of each format and gets the first
 * loads going. Closing a full-screen ad loads the next one, and a failed load gets one delayed
 * retry until a ready ad rearms it. The stored tokens are what DestroyBanner and on_destroy need
 * to unsubscribe.
 */
#include "services/ads/AdNetworkAppLovin.h"

#include "platform/core/engine_system.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MonetizationLogger.h"
#include "services/ads/SdkCall.h"
#include "services/ads/ThreadDispatcher.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

AdsManager* Manager() { return AdsManager::Instance(); }

constexpr double kRetryDelaySeconds = 2;
// Holds the first rewarded load back behind the banner and the interstitial, which are requested
// as soon as the SDK has started.
constexpr double kFirstRewardedDelaySeconds = 5;
constexpr float kHalfBannerWidth = 320;

}  // namespace

AdNetworkAppLovin::AdNetworkAppLovin() {
  // invoke finds these two by name, so the strings given to it and to RetryOnce must match the
  // methods listed here.
  EXPOSE_METHODS(&AdNetworkAppLovin::RequestInterstitial, &AdNetworkAppLovin::RequestRewardedAd);
}

engine::AppLovinMax& AdNetworkAppLovin::Sdk() const { return engine::system_of<engine::AppLovinMax>(engine()); }

// Each SDK handler only captures its arguments and posts; the step runs in the next drain, and only
// while this adapter is alive.
template <class Step>
auto AdNetworkAppLovin::Posted(Step step) {
  // The arguments arrive by reference and are copied into the queued step, because the SDK's
  // strings and info objects may be gone when the drain runs.
  return [self = engine::Ref<AdNetworkAppLovin>(this), step](const auto&... args) {
    ThreadDispatcher::Enqueue([self, step, args...] {
      if (AdNetworkAppLovin* adapter = self.get_if_alive()) step(*adapter, args...);
    });
  };
}

// Runs where the failure arrives: the flag is tested and cleared in one atomic step, so two failures
// racing on two SDK threads still give one retry.
auto AdNetworkAppLovin::RetryOnce(std::atomic<bool>& flag, const char* method) {
  // The flag is captured by reference, so it has to live as long as the handler stays registered.
  // It is a member of the adapter, and on_destroy takes the handlers off.
  return [&flag, self = engine::Ref<AdNetworkAppLovin>(this), method](const std::string&, const engine::MaxErrorInfo&) {
    // exchange returns the old value. With the flag true, the first failure reads true, leaves
    // false and schedules a retry in 2 seconds; if that load fails too, it reads false and stops
    // here.
    if (!flag.exchange(false)) return;
    ThreadDispatcher::Enqueue([self, method] {
      if (AdNetworkAppLovin* adapter = self.get_if_alive()) adapter->invoke(method, kRetryDelaySeconds);
    });
  };
}

// ---- start ----

void AdNetworkAppLovin::Initialize() {
  MonetizationLogger::Log("Initializing Applovin...");
  SdkCall("Applovin Initialize", [&] {
    engine::AppLovinMax& sdk = Sdk();
    AdsManager* manager = Manager();
    if (manager && manager->TestAds) {
      if (std::optional<std::string> id = AdsManager::GetAdvertisingID()) sdk.SetTestDeviceAdvertisingIdentifiers({*id});
    }
    // Subscribed before InitializeSdk so that the start event cannot be missed. The test device,
    // log level, age flag and key are likewise set before that call, so they hold from the start.
    tokens_.sdk_initialized = sdk.OnSdkInitializedEvent.add(
        Posted([](AdNetworkAppLovin& a, const engine::MaxSdkConfiguration&) { a.OnSdkInitialized(); }));
    std::vector<std::string> adUnits;
    AssignIDs(adUnits);
    sdk.SetVerboseLogging(AdConstants::UseLogs());
    sdk.SetIsAgeRestrictedUser(manager && manager->IsForFamily);
    sdk.SetSdkKey(manager ? manager->MaxSDKKey : std::string());
    sdk.InitializeSdk(adUnits);
  });
}

void AdNetworkAppLovin::AssignIDs(std::vector<std::string>& adUnits) {
  if (AdsManager* manager = Manager()) {
    InterstitialID = manager->MaxInterstitial;
    RewardedID = manager->MaxRewarded;
    BannerID = manager->MaxBanner;
  }
  // Replaces whatever the caller's list held. Without a manager the ids keep their earlier values.
  adUnits = {InterstitialID, RewardedID, BannerID};
}

void AdNetworkAppLovin::OnSdkInitialized() {
  if (isInitialized) return;  // an SDK that reports its start twice gets one set of handlers and loads
  isInitialized = true;
  // Only registers handlers; the load follows 5 seconds later, so they are in place before any
  // rewarded event can come from it.
  InitializeRewardedAds();
  invoke("RequestRewardedAd", kFirstRewardedDelaySeconds);
  InitializeBannerAds();
  InitializeInterstitialAds();
}

void AdNetworkAppLovin::on_disable() {
  // Disabling before the start is reported leaves the subscription in place, so the start can
  // still complete.
  if (isInitialized) Sdk().OnSdkInitializedEvent.remove(tokens_.sdk_initialized);
}

void AdNetworkAppLovin::on_destroy() {
  // Unlike Sdk(), this lookup can come back empty, and then there is nothing left to unsubscribe
  // from.
  engine::AppLovinMax* sdk = engine::find_system_of<engine::AppLovinMax>(engine());
  if (!sdk) return;
  sdk->OnSdkInitializedEvent.remove(tokens_.sdk_initialized);
  auto remove_all = [](engine::AppLovinMax::AdEvents& on, const std::vector<int>& tokens) {
    for (int token : tokens) {
      on.OnAdHiddenEvent.remove(token);
      on.OnAdLoadFailedEvent.remove(token);
      on.OnAdLoadedEvent.remove(token);
      on.OnAdRevenuePaidEvent.remove(token);
      on.OnAdReceivedRewardEvent.remove(token);
    }
  };
  remove_all(sdk->Banner, tokens_.banner);
  remove_all(sdk->Interstitial, tokens_.interstitial);
  remove_all(sdk->Rewarded, tokens_.rewarded);
}

// ---- banner ----

void AdNetworkAppLovin::InitializeBannerAds() {
  // Makes the call repeatable: HasBanner may come here many times, and a new banner is built only
  // at first or after DestroyBanner.
  if (bannerCreated) return;
  SdkCall("Applovin InitializeBannerAds", [&] { CreateBannerView(); });
}

void AdNetworkAppLovin::CreateBannerView() {
  AdsManager* manager = Manager();
  engine::AppLovinMax& sdk = Sdk();
  sdk.CreateBanner(BannerID, manager ? manager->MaxBannerPos() : engine::MaxBannerPosition::BottomCenter);
  sdk.StartBannerAutoRefresh(BannerID);
  sdk.SetBannerExtraParameter(BannerID, "adaptive_banner", "true");
  sdk.SetBannerBackgroundColor(BannerID, manager ? manager->BannerBgColor : engine::Color{0, 0, 0, 1});
  // The order of this list is a contract: DestroyBanner removes the tokens by position, 0 for load
  // failed, 1 for loaded and 2 for revenue paid. A handler added in the middle would shift them.
  tokens_.banner = {
      sdk.Banner.OnAdLoadFailedEvent.add(Posted([](AdNetworkAppLovin& a, const std::string&, const engine::MaxErrorInfo&) {
        // Updated before the manager's hook runs, so a hook that asks HasBanner gets the new
        // state.
        a.bannerLoaded = false;
        if (AdsManager* m = Manager(); m && m->OnMaxBannerFailed) m->OnMaxBannerFailed();
      })),
      sdk.Banner.OnAdLoadedEvent.add(Posted([](AdNetworkAppLovin& a, const std::string&, const engine::MaxAdInfo&) {
        a.bannerLoaded = true;
        if (AdsManager* m = Manager(); m && m->OnMaxBannerLoaded) m->OnMaxBannerLoaded();
      })),
      sdk.Banner.OnAdRevenuePaidEvent.add(Posted([](AdNetworkAppLovin&, const std::string&, const engine::MaxAdInfo& info) {
        AnalyticsManager::ReportRevenue_Applovin(&info, AdFormat::Banner);
      })),
  };
  // Set only once the steps above have gone through. If one throws, SdkCall catches it, the flag
  // stays false and a later HasBanner tries again.
  bannerCreated = true;
  if (manager && manager->BannerSize == AdsManager::BannerWidth::Half) sdk.SetBannerWidth(BannerID, kHalfBannerWidth);
}

void AdNetworkAppLovin::ShowBanner() {
  SdkCall("Applovin ShowBanner", [&] { Sdk().ShowBanner(BannerID); });
}

void AdNetworkAppLovin::HideBanner() {
  if (isInitialized && bannerCreated) SdkCall("Applovin HideBanner", [&] { Sdk().HideBanner(BannerID); });
}

void AdNetworkAppLovin::DestroyBanner() {
  if (!isInitialized) return;
  bannerLoaded = false;
  // A second call stops here, so the at() lookups below do not meet the emptied token list, on
  // which they would throw.
  if (!bannerCreated) return;
  bannerCreated = false;
  engine::AppLovinMax& sdk = Sdk();
  sdk.Banner.OnAdLoadFailedEvent.remove(tokens_.banner.at(0));
  sdk.Banner.OnAdLoadedEvent.remove(tokens_.banner.at(1));
  sdk.Banner.OnAdRevenuePaidEvent.remove(tokens_.banner.at(2));
  tokens_.banner.clear();
  SdkCall("Applovin DestroyBanner", [&] { sdk.DestroyBanner(BannerID); });
}

bool AdNetworkAppLovin::HasBanner() {
  // More than a query: with no banner it creates one, and it still answers false because the load
  // is reported later by an event.
  if (bannerCreated) return bannerLoaded;
  if (isInitialized) InitializeBannerAds();
  return false;
}

// ---- interstitial ----

void AdNetworkAppLovin::InitializeInterstitialAds() {
  // The handlers are added once, but the load at the end is sent on each call; a second set would
  // invoke the reward twice for one close.
  if (tokens_.interstitial.empty()) {
    engine::AppLovinMax::AdEvents& on = Sdk().Interstitial;
    tokens_.interstitial = {
        on.OnAdHiddenEvent.add(Posted([](AdNetworkAppLovin& a, const std::string&, const engine::MaxAdInfo&) {
          AdsManager* m = Manager();
          // MAX reports the placement at the close, while the pending reward action still tells the kind.
          AnalyticsManager::ReportPlacementEvent(AdNetwork::Applovin, m ? m->InterstitialType() : AdFormat::Interstitial);
          if (m) m->InvokeReward();
          a.RequestInterstitial();
        })),
        on.OnAdLoadFailedEvent.add(RetryOnce(reqInterstitialOnFail, "RequestInterstitial")),
        on.OnAdRevenuePaidEvent.add(Posted([](AdNetworkAppLovin&, const std::string&, const engine::MaxAdInfo& info) {
          AnalyticsManager::ReportRevenue_Applovin(&info, AdFormat::Interstitial);
        })),
    };
  }
  RequestInterstitial();
}

bool AdNetworkAppLovin::HasInterstitial(bool doRequest) {
  if (!isInitialized) return false;
  bool ready = false;
  SdkCall("Applovin HasInterstitial", [&] { ready = Sdk().IsInterstitialReady(InterstitialID); });
  if (ready) {
    // A ready ad rearms the single retry. After a load and its retry have both failed, automatic
    // retries stay off until an ad is seen ready here, though a call with doRequest still loads.
    reqInterstitialOnFail = true;
    return true;
  }
  if (doRequest) RequestInterstitial();
  return false;
}

void AdNetworkAppLovin::RequestInterstitial() {
  SdkCall("Applovin RequestInterstitial", [&] { Sdk().LoadInterstitial(InterstitialID); });
}

void AdNetworkAppLovin::ShowInterstitial() {
  SdkCall("Applovin ShowInterstitial", [&] { Sdk().ShowInterstitial(InterstitialID); });
}

// ---- rewarded ----

void AdNetworkAppLovin::InitializeRewardedAds() {
  // Guards against a second set of handlers. Unlike the interstitial counterpart it sends no load,
  // which OnSdkInitialized schedules separately.
  if (!tokens_.rewarded.empty()) return;
  engine::AppLovinMax::AdEvents& on = Sdk().Rewarded;
  tokens_.rewarded = {
      on.OnAdHiddenEvent.add(Posted([](AdNetworkAppLovin& a, const std::string&, const engine::MaxAdInfo&) {
        // The close reports the placement and loads the next ad but grants nothing. The reward has
        // its own event below, so an ad closed early pays nothing.
        AnalyticsManager::ReportPlacementEvent(AdNetwork::Applovin, AdFormat::Rewarded);
        a.RequestRewardedAd();
      })),
      on.OnAdLoadFailedEvent.add(RetryOnce(reqRewardedOnFail, "RequestRewardedAd")),
      on.OnAdRevenuePaidEvent.add(Posted([](AdNetworkAppLovin&, const std::string&, const engine::MaxAdInfo& info) {
        AnalyticsManager::ReportRevenue_Applovin(&info, AdFormat::Rewarded);
      })),
      on.OnAdReceivedRewardEvent.add(
          Posted([](AdNetworkAppLovin&, const std::string&, const engine::MaxReward&, const engine::MaxAdInfo&) {
            if (AdsManager* m = Manager()) m->InvokeReward();
          })),
  };
}

bool AdNetworkAppLovin::HasRewarded(bool doRequest) {
  if (!isInitialized) return false;
  bool ready = false;
  SdkCall("Applovin HasRewarded", [&] { ready = Sdk().IsRewardedAdReady(RewardedID); });
  if (ready) {
    // Rearms the rewarded retry, which has its own flag, so failures of one format do not use up
    // the retry of the other.
    reqRewardedOnFail = true;
    return true;
  }
  if (doRequest) RequestRewardedAd();
  return false;
}

// Also reached by name through invoke, 5 seconds after the start and 2 seconds after a failed
// load, so a new name has to be carried into both strings.
void AdNetworkAppLovin::RequestRewardedAd() {
  SdkCall("Applovin RequestRewardedAd", [&] { Sdk().LoadRewardedAd(RewardedID); });
}

// Makes no readiness test of its own; HasRewarded is the check to make before it.
void AdNetworkAppLovin::ShowRewardedAd() {
  SdkCall("Applovin ShowRewardedAd", [&] { Sdk().ShowRewardedAd(RewardedID); });
}
