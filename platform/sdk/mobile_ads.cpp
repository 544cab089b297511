/*
 * Simulates an ad SDK: start-up, app-state changes, and the loading, showing and reporting of
 * banners and full-screen ads. Ad objects forward to MobileAds, which journals the call, picks the
 * outcome from the format's simulation settings and schedules a delivery. A delivery has two
 * steps: the first updates state and copies the handlers, and the function it returns calls them.
 * Deliveries to an existing ad hold it weakly, so an ad released before its answer arrives hears
 * nothing. A full-screen ad object is created only when its load succeeds.
 */
#include "platform/sdk/mobile_ads.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/sdk/android_default_preferences.h"

namespace engine {
namespace {

const char* tag_name(TagForUnderAgeOfConsent tag) {
  switch (tag) {
    case TagForUnderAgeOfConsent::Unspecified: return "Unspecified";
    case TagForUnderAgeOfConsent::False: return "False";
    case TagForUnderAgeOfConsent::True: return "True";
  }
  return "Unspecified";
}

// A show script lists the events that one show reports, in order. Rewarded alone includes Reward,
// placed before Closed so the reward is heard before the ad closes. The two banner kinds get no
// script here because they do not pass through show_full_screen.
MobileAds::FormatSimulation format_defaults(AdKind kind) {
  MobileAds::FormatSimulation sim;
  using E = FullScreenEvent;
  switch (kind) {
    case AdKind::Banner: sim.paid = {1200, "USD"}; break;
    case AdKind::MediumRectangle: sim.paid = {2500, "USD"}; break;
    case AdKind::Interstitial:
      sim.paid = {15000, "USD"};
      sim.show_script = {E::Opened, E::ImpressionRecorded, E::Paid, E::Closed};
      break;
    case AdKind::Rewarded:
      sim.paid = {30000, "USD"};
      sim.show_script = {E::Opened, E::ImpressionRecorded, E::Paid, E::Reward, E::Closed};
      break;
    case AdKind::AppOpen:
      sim.paid = {8000, "USD"};
      sim.show_script = {E::Opened, E::ImpressionRecorded, E::Paid, E::Closed};
      break;
  }
  return sim;
}

template <class F>
void call_if(const F& handler, auto&&... args) {
  // Calling an empty std::function throws, so handlers that nobody set are skipped.
  if (handler) handler(args...);
}

}  // namespace

const char* ad_kind_name(AdKind kind) {
  switch (kind) {
    case AdKind::Banner: return "Banner";
    case AdKind::MediumRectangle: return "MREC";
    case AdKind::Interstitial: return "Interstitial";
    case AdKind::Rewarded: return "Rewarded";
    case AdKind::AppOpen: return "AppOpen";
  }
  return "Unknown";
}

// ---- banner views ----

std::shared_ptr<BannerView> BannerView::create(MobileAds& sdk, std::string ad_unit, AdSize size, AdPosition position) {
  std::shared_ptr<BannerView> view(new BannerView(sdk, std::move(ad_unit), size, position));
  // self_ is a weak pointer, so the view does not keep itself alive. Load deliveries copy it to
  // find out whether the view still exists.
  view->self_ = view;
  sdk.record_call("banner_view_created", view->kind(), {{"width", size.width}, {"height", size.height},
                                                        {"position", static_cast<int>(position)}});
  return view;
}

AdKind BannerView::kind() const {
  // The kind follows from the size alone: an exact medium rectangle counts as MREC, and every
  // other size, adaptive ones included, as a banner.
  return size_ == AdSize::medium_rectangle() ? AdKind::MediumRectangle : AdKind::Banner;
}

void BannerView::load(const AdRequest& request) { sdk_.load_banner(*this, request); }

void BannerView::show() {
  sdk_.record_call("show", kind());
  hidden_ = false;
}

void BannerView::hide() {
  sdk_.record_call("hide", kind());
  hidden_ = true;
}

void BannerView::destroy() {
  sdk_.record_call("destroy", kind());
  // Marks the view only; a load still under way checks this flag when it is delivered.
  destroyed_ = true;
}

// ---- full-screen ads ----

void FullScreenAd::destroy() {
  sdk_.record_call("destroy", kind_);
  // Events already scheduled by a show still arrive after this, because those deliveries check
  // only that the object exists. A later show that fails reports the destroyed message.
  destroyed_ = true;
}

void FullScreenAd::show_with(std::function<void(const Reward&)> reward_callback) {
  sdk_.show_full_screen(*this, std::move(reward_callback));
}

void InterstitialAd::load(MobileAds& sdk, const std::string& ad_unit, const AdRequest& request, LoadCallback callback) {
  sdk.load_full_screen<InterstitialAd>(AdKind::Interstitial, ad_unit, request, std::nullopt, std::move(callback));
}

void RewardedAd::load(MobileAds& sdk, const std::string& ad_unit, const AdRequest& request, LoadCallback callback) {
  sdk.load_full_screen<RewardedAd>(AdKind::Rewarded, ad_unit, request, std::nullopt, std::move(callback));
}

void AppOpenAd::load(MobileAds& sdk, const std::string& ad_unit, ScreenOrientation orientation,
                     const AdRequest& request, LoadCallback callback) {
  sdk.load_full_screen<AppOpenAd>(AdKind::AppOpen, ad_unit, request, orientation, std::move(callback));
}

// ---- the SDK ----

MobileAds::MobileAds(Engine& engine) : SimulatedService(engine, "AdMob"), schedule_(engine) {
  // The order must match the numeric values of AdKind, because load_error() uses the kind as an
  // index into formats_. A new kind needs an entry at its own position.
  for (AdKind kind : {AdKind::Banner, AdKind::MediumRectangle, AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen})
    formats_.push_back(format_defaults(kind));
}

void MobileAds::record_call(const std::string& event, AdKind kind) { record_call(event, kind, nlohmann::json::object()); }

// The event and format are written last, so they replace any keys of the same name in extra.
void MobileAds::record_call(const std::string& event, AdKind kind, nlohmann::json extra) {
  extra["event"] = event;
  extra["format"] = ad_kind_name(kind);
  record("ad", std::move(extra));
}

int MobileAds::load_count(AdKind kind) const {
  // Counts load attempts, failed ones included, since each is noted before its outcome is
  // delivered.
  return static_cast<int>(std::count_if(loads_.begin(), loads_.end(), [&](const LoadRecord& r) { return r.kind == kind; }));
}

void MobileAds::set_ios_app_pause_on_background(bool pause) {
  ios_pause_ = pause;
  record("ad", {{"event", "set_ios_app_pause_on_background"}, {"value", pause}});
}

void MobileAds::set_request_configuration(const RequestConfiguration& configuration) {
  check_failure("SetRequestConfiguration");
  configuration_ = configuration;
  record("ad", {{"event", "request_configuration"},
                {"tag_for_under_age_of_consent", tag_name(configuration.tag_for_under_age_of_consent)}});
}

void MobileAds::set_raise_ad_events_on_main_thread(bool on) {
  raise_on_main_thread_ = on;
  record("ad", {{"event", "raise_ad_events_on_main_thread"}, {"value", on}});
}

void MobileAds::initialize(std::function<void(const InitializationStatus&)> on_complete) {
  check_failure("Initialize");
  record("ad", {{"event", "initialize"}});
  // The relay object is created once and kept across scene loads, so a repeated initialize finds
  // it by name. This happens before the check below, so the object exists even when start-up never
  // completes.
  if (!engine().find(kEventRelayObjectName)) {
    GameObject& relay = engine().create_object(std::string(kEventRelayObjectName));
    engine().dont_destroy_on_load(relay);
  }
  if (start_never_completes_) return;
  schedule_.at(start_seconds_, [this, on_complete = std::move(on_complete)]() -> std::function<void()> {
    // Start-up counts as done even without a callback, and the flag is set before the callback is
    // handed back.
    started_ = true;
    if (!on_complete) return nullptr;
    return [on_complete] { on_complete(InitializationStatus{{{"GADMobileAds", true}}}); };
  }, deliver_twice_ ? 2 : 1);
}

void MobileAds::subscribe_app_state_changed(std::function<void(AppState)> handler) {
  record("ad", {{"event", "subscribe_app_state"}});
  app_state_handlers_.push_back(std::move(handler));
}

void MobileAds::notify_app_state(AppState state) {
  record("ad", {{"event", "app_state"}, {"state", state == AppState::Foreground ? "Foreground" : "Background"}});
  // The handler list is read at delivery, so a handler subscribed after the notification but
  // before its delivery still hears it. The returned function works on a copy, so a handler that
  // subscribes another one does not change the list being walked.
  schedule_.at(0, [this, state]() -> std::function<void()> {
    if (app_state_handlers_.empty()) return nullptr;
    return [handlers = app_state_handlers_, state] {
      for (const auto& handler : handlers) call_if(handler, state);
    };
  });
}

AdSize MobileAds::current_orientation_anchored_adaptive_banner_size(int width) const {
  const Device& device = engine().device();
  const int w = width == AdSize::kFullWidth ? device.screen_width() : width;
  // Orientation comes from the screen, not from the requested width, and a square screen counts as
  // portrait. A width of 360 in portrait gives 360 / 6 = 60, and 1080 gives 180, cut to 90. In
  // landscape 800 gives 800 / 12 = 66 by integer division, and 300 gives 25, raised to 32.
  const bool landscape = device.screen_width() > device.screen_height();
  // Taller on wide screens, within the anchored banner's range.
  const int height = landscape ? std::clamp(w / 12, 32, 90) : std::clamp(w / 6, 50, 90);
  return {w, height, true};
}

// Reads the same default preferences that closing a consent form writes, so the consent keys can
// be looked up here.
std::optional<std::string> MobileAds::application_preferences_get_string(std::string_view key) const {
  return engine().system<AndroidDefaultPreferences>().get_string(key);
}

std::optional<int> MobileAds::application_preferences_get_int(std::string_view key) const {
  return engine().system<AndroidDefaultPreferences>().get_int(key);
}

std::optional<LoadAdError> MobileAds::load_error(AdKind kind) const {
  // at() throws for a kind that has no entry.
  const FormatSimulation& sim = formats_.at(static_cast<int>(kind));
  switch (sim.outcome) {
    case LoadOutcome::Fill: return std::nullopt;
    case LoadOutcome::NoFill: return LoadAdError{kNoFillCode, "No fill."};
    case LoadOutcome::Error: return LoadAdError{sim.error_code, sim.error_message};
  }
  return std::nullopt;
}

void MobileAds::note_load(AdKind kind, const std::string& ad_unit, const AdRequest& request, std::optional<AdSize> size,
                          std::optional<ScreenOrientation> orientation) {
  // Comes before the bookkeeping, so a load that this call ends by throwing is neither counted nor
  // journalled.
  check_failure("Load");
  loads_.push_back({kind, ad_unit, request.extras, size, orientation});
  nlohmann::json extras = nlohmann::json::object();
  for (const auto& [key, value] : request.extras) extras[key] = value;
  record_call("load", kind, {{"extras", std::move(extras)}});
}

void MobileAds::load_banner(BannerView& view, const AdRequest& request) {
  const AdKind kind = view.kind();
  note_load(kind, view.ad_unit_, request, view.size_, std::nullopt);
  // The outcome and paid value are fixed at the call, so changing the simulation later does not
  // affect a load under way. The handlers are read at delivery instead, so they may be set after
  // load().
  const std::optional<LoadAdError> error = load_error(kind);
  const AdValue paid = simulate(kind).paid;
  schedule_.at(simulate(kind).load_seconds, [weak = view.self_, error, paid]() -> std::function<void()> {
    auto view = weak.lock();
    if (!view || view->destroyed_) return nullptr;  // a destroyed view reports nothing
    if (error) return [failed = view->on_load_failed, e = *error] { call_if(failed, e); };
    // Set only on success; a later failed load does not clear it.
    view->loaded_ = true;
    // The handlers are copied, so a callback may replace them on the view without changing the one
    // that is running.
    return [loaded = view->on_loaded, on_paid = view->on_paid, paid] {
      call_if(loaded);
      call_if(on_paid, paid);  // the first impression
    };
  }, deliver_twice_ ? 2 : 1);
}

// The body is visible in this source alone, so each full-screen format needs a load function here
// that instantiates it, like the three above.
template <class Ad>
void MobileAds::load_full_screen(AdKind kind, const std::string& ad_unit, const AdRequest& request,
                                 std::optional<ScreenOrientation> orientation,
                                 std::function<void(std::shared_ptr<Ad>, std::optional<LoadAdError>)> callback) {
  note_load(kind, ad_unit, request, std::nullopt, orientation);
  const std::optional<LoadAdError> error = load_error(kind);
  schedule_.at(simulate(kind).load_seconds, [this, error, callback = std::move(callback)]() -> std::function<void()> {
    // Without a callback nobody could receive the ad, so none is created.
    if (!callback) return nullptr;
    if (error) return [callback, e = *error] { callback(nullptr, e); };
    std::shared_ptr<Ad> ad(new Ad(*this));
    // The callback's shared pointer is what keeps the ad alive, as self_ does not. A caller that
    // does not store it loses the ad once the callback is released.
    ad->self_ = ad;
    return [callback, ad] { callback(ad, std::nullopt); };
  }, deliver_twice_ ? 2 : 1);
}

void MobileAds::show_full_screen(FullScreenAd& ad, std::function<void(const Reward&)> reward_callback) {
  record_call("show", ad.kind_);
  const FormatSimulation& sim = simulate(ad.kind_);
  // A copy, because a show that is refused replaces the script while the format's settings must
  // stay as they are.
  std::vector<FullScreenEvent> script = sim.show_script;
  // Chosen before shown_ is set below; otherwise a first show whose script contains FailedToShow
  // would claim the ad had already been shown.
  const std::string failure = ad.destroyed_ ? "The ad has been destroyed."
                              : ad.shown_   ? "The ad has already been shown."
                                            : "The ad failed to show.";
  // shown_ is set at the call and not when the ad opens, so it already holds if show is called
  // again before the first events arrive.
  if (ad.can_show_ad()) ad.shown_ = true;
  else script = {FullScreenEvent::FailedToShow};
  // What comes as the ad appears arrives at once; the rest once it has been on screen for display_seconds.
  auto on_screen = std::find_if(script.begin(), script.end(), [](FullScreenEvent e) {
    return e != FullScreenEvent::Opened && e != FullScreenEvent::ImpressionRecorded && e != FullScreenEvent::Paid;
  });
  // The split falls at the first event that does not belong to appearing, and everything after it
  // waits too. The default rewarded script gives Opened, ImpressionRecorded and Paid first, then
  // Reward and Closed. A lone FailedToShow leaves appearing empty and goes into leaving.
  const std::vector<FullScreenEvent> appearing(script.begin(), on_screen), leaving(on_screen, script.end());
  auto deliver = [weak = ad.self_, paid = sim.paid, failure, reward_callback = std::move(reward_callback)](
                     std::vector<FullScreenEvent> events) -> SdkDeliverySchedule::Delivery {
    return [weak, paid, failure, reward_callback, events = std::move(events)]() -> std::function<void()> {
      // Each batch looks the ad up again, so an ad released while on screen misses its closing
      // events and its reward. The caller has to hold it until it closes.
      auto ad = weak.lock();
      if (!ad || events.empty()) return nullptr;
      // The handlers subscribed now are the ones that hear these events.
      return [events, paid, failure, reward_callback, opened = ad->on_full_screen_opened,
              impression = ad->on_impression_recorded, on_paid = ad->on_paid, closed = ad->on_full_screen_closed,
              failed = ad->on_full_screen_failed] {
        for (FullScreenEvent event : events) {
          switch (event) {
            case FullScreenEvent::Opened: call_if(opened); break;
            case FullScreenEvent::ImpressionRecorded: call_if(impression); break;
            case FullScreenEvent::Paid: call_if(on_paid, paid); break;
            // The reward callback belongs to this one show, not to the ad. It is empty when the
            // caller passed none, and the event is then skipped.
            case FullScreenEvent::Reward: call_if(reward_callback, Reward{}); break;
            case FullScreenEvent::Closed: call_if(closed); break;
            case FullScreenEvent::FailedToShow: call_if(failed, AdError{1, failure}); break;
          }
        }
      };
    };
  };
  // Both batches are scheduled now, so both delays count from this call. Neither uses
  // deliver_twice_, which applies to start-up and loads.
  schedule_.at(0, deliver(appearing));
  schedule_.at(sim.display_seconds, deliver(leaving));
}

}  // namespace engine
