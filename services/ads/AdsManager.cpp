/*
 * Decides which network shows an ad and whether one may show now, and keeps the timers, banner
 * wish and pending reward action behind that. A rewarded request needs a connection and an
 * interstitial needs its timer to have run out; each then tries MAX before AdMob and pushes both
 * timers forward before showing. App-open ads and the medium rectangle go to AdMob alone.
 * BannerStatus holds the banner wish, which the two swap methods read later, when the choice
 * between the networks' banners changes. Adapters are looked up through Live at each use, and a
 * missing one is skipped.
 */
#include "services/ads/AdsManager.h"

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/core/facades.h"
#include "services/ads/AdConstants.h"
#include "services/ads/MobileToast.h"
#include "services/ads/ThreadDispatcher.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/AdFlowSettings.h"

// ---- creation ----

void AdsManager::awake() {
  // Instance() gives null for a destroyed manager, so only a living one turns the newcomer away.
  // The early return keeps the duplicate from replacing instance_ or being made persistent.
  if (AdsManager* live = Instance(); live && live != this) {
    engine().destroy(game_object());  // a start-up scene loaded again: the first manager stays
    return;
  }
  instance_ = this;
  engine().dont_destroy_on_load(game_object());
  engine::Debug::set_log_enabled(AdConstants::UseLogs());
}

// Prepares the dispatcher that OnAppStateChanged posts through.
void AdsManager::start() {
  engine::Screen::set_sleep_timeout(engine::Device::kNeverSleep);
  ThreadDispatcher::Initialize();
}

// Clears the statics only. The stored "RemoteValues" text stays, so the next RemoteSettings call
// reads it again.
void AdsManager::reset_run_state() {
  instance_ = nullptr;
  m_Remote.reset();
}

double AdsManager::Now() { return engine::Time::time(); }

// Takes the placement from AnalyticsManager::PlacementName, so a show method must set that name
// before it records an outcome.
void AdsManager::Record(AdFormat format, const std::string& outcome) const {
  engine().record("ad", {{"format", AdFormatName(format)}, {"placement", AnalyticsManager::PlacementName}, {"outcome", outcome}});
}

// ---- remote settings ----

const AdsRemoteSettings& AdsManager::RemoteSettings() {
  // Preferences are read once per run; later calls return the record held in memory until
  // SetRemoteSettings or reset_run_state changes it.
  if (m_Remote) return *m_Remote;
  const bool stored = engine::Prefs::has_key("RemoteValues");
  std::optional<AdsRemoteSettings> record;
  if (stored) {
    std::string error;
    record = AdsRemoteSettings::FromJson(engine::Prefs::get_string("RemoteValues"), &error);
    if (!record) engine::Debug::log_warning("Stored ad settings ignored (" + error + "); using the defaults");
  }
  m_Remote = record.value_or(AdsRemoteSettings{});
  // Written when nothing was stored or the stored text was rejected, so a bad copy is replaced by
  // the defaults and does not warn again in the next run.
  if (!record) engine::Prefs::set_string("RemoteValues", m_Remote->ToJson());
  engine::Debug::log("Local RemoteValues : " + m_Remote->ToJson());
  return *m_Remote;
}

// An interstitial timer that is already running keeps its old end; a new delay counts from the
// next ExtendInterstitialTime.
void AdsManager::SetRemoteSettings(const AdsRemoteSettings& settings) {
  m_Remote = settings;
  engine::Prefs::set_string("RemoteValues", settings.ToJson());
  engine::Debug::log("Cloud RemoteValues : " + settings.ToJson());
}

// ---- rewarded ----

void AdsManager::ShowRewarded(std::function<void()> UserReward, const std::string& placementName) {
  if (!AdConstants::InternetAvailable()) {
    MobileToast::Show("Sorry, No Internet Connection!", true);
    // Recorded directly, not through Record, because PlacementName still holds the previous
    // placement here. An offline refusal also leaves the pending reward action as it was.
    engine().record("ad", {{"format", "Rewarded"}, {"placement", placementName}, {"outcome", "refused: offline"}});
    return;
  }
  OnRewardComplete = std::move(UserReward);
  AnalyticsManager::PlacementName = placementName;
  for (AdNetworkBase* network : {Live(Applovin), Live(Admob)}) {
    // Asking with true makes a network without a ready ad start loading one. If MAX has none, the
    // loop goes on to AdMob, so a refused request can leave both loading for the next attempt.
    if (network && network->HasRewarded(true)) {
      // Both timers move before the ad opens, so neither an interstitial nor an app-open ad
      // follows it at once.
      ExtendAdsTime();
      Record(AdFormat::Rewarded, network == Live(Applovin) ? "shown: Applovin" : "shown: Admob");
      network->ShowRewarded();
      return;
    }
  }
  Record(AdFormat::Rewarded, "refused: no ad ready");
}

bool AdsManager::HasRewarded() const {
  if (AdNetworkBase* max = Live(Applovin); max && max->HasRewarded(false)) return true;
  AdNetworkBase* admob = Live(Admob);
  return admob && admob->HasRewarded(false);
}

// Counts a MAX interstitial as well, since an interstitial can also carry a reward action. AdMob
// is asked for a rewarded ad only.
bool AdsManager::HasAnyRewarded() const {
  if (AdNetworkBase* max = Live(Applovin); max && (max->HasRewarded(false) || max->HasInterstitial(false))) return true;
  AdNetworkBase* admob = Live(Admob);
  return admob && admob->HasRewarded(false);
}

// Because the action is taken out first, it may itself request another rewarded ad: the new action
// it stores is not wiped when this one returns. With nothing pending, no reward is recorded.
void AdsManager::InvokeReward() {
  std::function<void()> reward = std::exchange(OnRewardComplete, nullptr);
  if (!reward) return;
  engine().record("reward", {{"placement", AnalyticsManager::PlacementName}});
  reward();
}

// ---- interstitials ----

bool AdsManager::ReadyForNextInterstitial() const { return Now() > InterstitialTimer; }

// Asks with false, so this check starts no load. A loaded ad still counts as unavailable while the
// timer runs.
bool AdsManager::HasInterstitial() const {
  AdNetworkBase* max = Live(Applovin);
  AdNetworkBase* admob = Live(Admob);
  const bool ready = (max && max->HasInterstitial(false)) || (admob && admob->HasInterstitial(false));
  return ready && ReadyForNextInterstitial();
}

// The pending action is the only thing that tells the two formats apart, so both ShowInterstitial
// overloads set or clear it before the shared path reads it.
AdFormat AdsManager::InterstitialType() const { return OnRewardComplete ? AdFormat::RewardedInt : AdFormat::Interstitial; }

void AdsManager::ShowInterstitial(const std::string& placementName) {
  AnalyticsManager::PlacementName = placementName;
  OnRewardComplete = nullptr;  // an ordinary interstitial never runs an old reward action when it closes
  ShowInterstitialOnAnyNetwork();
}

void AdsManager::ShowInterstitial(std::function<void()> onReward, const std::string& placementName) {
  AnalyticsManager::PlacementName = placementName;
  OnRewardComplete = std::move(onReward);
  // A rewarded interstitial skips the gap: with the timer at 0, any game-clock time above 0 passes
  // the check.
  InterstitialTimer = 0;
  ShowInterstitialOnAnyNetwork();
}

void AdsManager::ShowInterstitialOnAnyNetwork() {
  const AdFormat format = InterstitialType();
  // The timer is tested before the networks are asked, so a refusal here starts no load.
  if (!ReadyForNextInterstitial()) return Record(format, "refused: timer");
  for (AdNetworkBase* network : {Live(Applovin), Live(Admob)}) {
    if (network && network->HasInterstitial(true)) {
      ExtendAdsTime();
      Record(format, network == Live(Applovin) ? "shown: Applovin" : "shown: Admob");
      network->ShowInterstitial();
      return;
    }
  }
  Record(format, "refused: no ad ready");
}

// With the default delay of 10, an ad shown at 100 s sets the timer to 110. The comparison is
// strict, so a request at exactly 110 is still refused and the first later one passes.
void AdsManager::ExtendInterstitialTime() { InterstitialTimer = Now() + RemoteSettings().NextInterstitialDelay; }

void AdsManager::ExtendAppOpenTime() { AppOpenTimer = Now() + NextAppOpenDelay; }

void AdsManager::ExtendAdsTime() {
  ExtendInterstitialTime();
  ExtendAppOpenTime();
}

// ---- banner and medium rectangle ----

void AdsManager::ShowBanner() {
  AdNetworkBase* admob = Live(Admob);
  AdNetworkBase* max = Live(Applovin);
  if (!AdFlowSettings::Banner_Max_Priority) {
    if (admob) admob->ShowBanner_Priorty();  // the adapter calls ShowBanner_Max_BackUp when it requests
    return;
  }
  // The wish is noted before any network is asked, so a MAX banner that loads later is shown by
  // SwapToMaxBanner and not hidden.
  BannerStatus = true;
  if (max && max->IsBannerCreated() && max->IsBannerLoaded()) {
    max->ShowBanner();
    return;
  }
  // Creation needs a started SDK and does not show the banner; until it has loaded, the call below
  // lets AdMob fill the place.
  if (max && !max->IsBannerCreated() && max->IsInitialized()) max->CreateBanner();
  if (admob) admob->ShowBanner();  // AdMob covers until MAX has a banner
}

// Shows a loaded MAX banner or creates a missing one. One that is created but still loading is
// left alone, so it is not created twice.
void AdsManager::ShowBanner_Max_BackUp() {
  AdNetworkBase* max = Live(Applovin);
  if (!max) return;
  if (max->IsBannerCreated()) {
    if (max->IsBannerLoaded()) max->ShowBanner();
  } else if (max->IsInitialized()) {
    max->CreateBanner();
  }
}

// AdMob is hidden first so that the two banners do not overlap. BannerStatus is read but not
// changed, so a swap in either direction keeps the game's wish.
void AdsManager::SwapToMaxBanner() {
  if (AdNetworkBase* admob = Live(Admob)) admob->HideBanner();
  AdNetworkBase* max = Live(Applovin);
  if (!max) return;
  if (BannerStatus) max->ShowBanner();
  else max->HideBanner();
}

void AdsManager::SwapFromMaxBanner() {
  if (AdNetworkBase* max = Live(Applovin)) max->HideBanner();
  AdNetworkBase* admob = Live(Admob);
  if (!admob) return;
  if (BannerStatus) admob->ShowBanner();
  else admob->HideBanner();
}

void AdsManager::HideBanner() {
  // Cleared so that a banner finishing its load after this call is hidden by the swap methods.
  BannerStatus = false;
  if (AdNetworkBase* max = Live(Applovin)) max->HideBanner();
  if (AdNetworkBase* admob = Live(Admob)) admob->HideBanner();
}

void AdsManager::DestroyBanner() {
  BannerStatus = false;
  if (AdNetworkBase* max = Live(Applovin)) max->DestroyBanner();
  if (AdNetworkBase* admob = Live(Admob)) admob->DestroyBanner();
}

// An unchanged position and width return early and keep the current banner. Otherwise the adapters
// are called directly, not through DestroyBanner, so BannerStatus survives the move.
void AdsManager::RepositionBanner(engine::AdPosition pos, BannerWidth width) {
  if (pos == BannerPos && width == BannerSize) return;
  BannerPos = pos;
  BannerSize = width;
  if (AdNetworkBase* max = Live(Applovin)) max->DestroyBanner();
  if (AdNetworkBase* admob = Live(Admob)) admob->DestroyBanner();
}

void AdsManager::ShowMREC() {
  MrecStatus = true;
  if (AdNetworkBase* admob = Live(Admob)) admob->ShowMREC();
}

void AdsManager::HideMREC() {
  MrecStatus = false;
  if (AdNetworkBase* admob = Live(Admob)) admob->HideMREC();
}

void AdsManager::DestroyMREC() {
  MrecStatus = false;
  if (AdNetworkBase* admob = Live(Admob)) admob->DestroyMREC();
}

// Goes through DestroyMREC, so unlike a moved banner the rectangle also loses its wish and needs a
// new ShowMREC.
void AdsManager::RepositionMREC(engine::AdPosition newPos) {
  if (newPos == MrecPos) return;
  MrecPos = newPos;
  DestroyMREC();
}

void AdsManager::HideAllBanners() {
  // Both wishes are copied before the hide calls, which clear them; in the other order
  // ResumeAllBanners would find nothing to bring back.
  BannerWasActive = BannerStatus;
  MrecWasActive = MrecStatus;
  HideBanner();
  HideMREC();
}

void AdsManager::ResumeAllBanners() {
  if (BannerWasActive) ShowBanner();
  if (MrecWasActive) ShowMREC();
}

engine::MaxBannerPosition AdsManager::MaxBannerPos() const {
  using engine::AdPosition;
  using engine::MaxBannerPosition;
  switch (BannerPos) {
    case AdPosition::Top: return MaxBannerPosition::TopCenter;
    case AdPosition::Bottom: return MaxBannerPosition::BottomCenter;
    case AdPosition::TopLeft: return MaxBannerPosition::TopLeft;
    case AdPosition::TopRight: return MaxBannerPosition::TopRight;
    case AdPosition::BottomLeft: return MaxBannerPosition::BottomLeft;
    case AdPosition::BottomRight: return MaxBannerPosition::BottomRight;
    case AdPosition::Center: return MaxBannerPosition::Centered;
  }
  // Reached only by a value that matches no case above.
  return MaxBannerPosition::BottomCenter;
}

// ---- app-open ----

bool AdsManager::isFirstLaunch() {
  // The query itself writes the key, so a second call returns false even within the same run.
  if (engine::Prefs::has_key("FirstLaunch")) return false;
  engine::Prefs::set_int("FirstLaunch", 1);
  return true;
}

void AdsManager::SetAppOpenAutoShow(bool value) {
  // Only a request to show counts as the installation's first query. A withdrawal that comes first (a
  // touch on the app-open standby before the policy is accepted) would otherwise use it up and let the
  // first launch's own request through.
  if (value && isFirstLaunch() && SkipFirstAppopen) return;
  if (AdNetworkBase* admob = Live(Admob)) admob->SetShowAppOpenOnLoad(value);
}

void AdsManager::OnAppStateChanged(int state) {
  if (state != 1) return;  // background
  // The manager is looked up on the main thread, where liveness may be tested.
  ThreadDispatcher::Enqueue([] {
    if (AdsManager* manager = Instance()) manager->ShowAppOpen();
  });
}

void AdsManager::ShowAppOpen() {
  if (IsForFamily) return;
  if (!(Now() > AppOpenTimer)) return Record(AdFormat::AppOpen, "refused: timer");
  // Moved on before the network is looked up, so a request without AdMob also uses up the wait.
  // With the default delay of 5, a request at 20 s blocks others up to and including 25 s. The
  // interstitial timer is untouched.
  AppOpenTimer = Now() + NextAppOpenDelay;
  AdNetworkBase* admob = Live(Admob);
  Record(AdFormat::AppOpen, admob ? "asked: Admob" : "refused: no network");
  if (admob) admob->ShowAppOpen();
}

// ---- privacy policy, device ----

void AdsManager::VisitPrivacyPolicy() {
  AppOpenTimer = Now() + NextAppOpenDelay;  // coming back from the browser shows no app-open ad at once
  if (PrivacyPolicy.empty()) MobileToast::Show("PrivacyPolicy is missing!", false);
  else engine::Application::open_url(PrivacyPolicy);
}

float AdsManager::Ram() {
  // -1 marks a size not yet read; the result is kept for the life of the manager.
  if (RamSize != -1) return RamSize;
  // GB rounded up to a tenth, in whole numbers so that 2048 MB is exactly 2.0.
  const long long mb = engine::Application::system_memory_mb();
  // Adding 1023 before dividing by 1024 rounds up: 3000 MB gives 31023 / 1024 = 30 tenths, so 3.0,
  // while 2048 MB gives 21503 / 1024 = 20, so 2.0.
  const long long tenths = (mb * 10 + 1023) / 1024;
  RamSize = static_cast<float>(tenths) / 10.0f;
  return RamSize;
}

std::optional<engine::JavaObject> AdsManager::GetAndroidContext() { return MobileToast::GetCurrentActivity(); }

std::optional<std::string> AdsManager::GetAdvertisingID() {
  try {
    auto activity = GetAndroidContext();
    if (!activity) return std::nullopt;
    auto& bridge = engine::Engine::current().system<engine::AndroidBridge>();
    engine::JavaValue id = bridge.call_static(engine::AndroidBridge::kPluginClass, "getAdvertisingId", {*activity});
    // The bridge returns a variant, so a reply that is not a string counts as no id.
    if (auto* text = std::get_if<std::string>(&id)) return *text;
    return std::nullopt;
  } catch (...) {
    return std::nullopt;
  }
}
