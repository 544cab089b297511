/*
 * Simulates ad loading, showing and banner refresh: calls update state and the journal at once,
 * then put their results on schedule_ with a delay. A scheduled function first changes state and
 * copies the subscribed handlers, then returns a second function that calls those copies, or an
 * empty one when there is nothing to report. Full-screen ads pass through a ready flag per unit,
 * set by a filled load and used up by a show. Banners load on creation and may reload in a chain,
 * with a generation number to drop work left over from an earlier banner of the same unit.
 */
#include "platform/sdk/applovin_max.h"

#include <algorithm>
#include <atomic>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A banner gets revenue but no show script, since its paid event follows a filled load instead of
// a show.
AppLovinMax::FormatSimulation format_defaults(MaxAdFormat format) {
  AppLovinMax::FormatSimulation sim;
  using E = MaxShowEvent;
  switch (format) {
    case MaxAdFormat::Banner: sim.revenue = {0.0011, "AppLovin", ""}; break;
    case MaxAdFormat::Interstitial:
      sim.revenue = {0.012, "AppLovin", ""};
      sim.show_script = {E::Displayed, E::RevenuePaid, E::Hidden};
      break;
    case MaxAdFormat::Rewarded:
      sim.revenue = {0.025, "AppLovin", ""};
      sim.show_script = {E::Displayed, E::RevenuePaid, E::ReceivedReward, E::Hidden};
      break;
  }
  return sim;
}

// Skips empty handlers, because calling an empty std::function throws.
template <class Handlers, class... Args>
void call_all(const Handlers& handlers, const Args&... args) {
  for (const auto& handler : handlers)
    if (handler) handler(args...);
}

}  // namespace

int next_max_event_token() {
  static std::atomic<int> next{0};
  // Incrementing before returning makes the first token 1; the atomic keeps tokens distinct even
  // when events are subscribed to from different threads.
  return ++next;
}

const char* max_ad_format_name(MaxAdFormat format) {
  switch (format) {
    case MaxAdFormat::Banner: return "Banner";
    case MaxAdFormat::Interstitial: return "Interstitial";
    case MaxAdFormat::Rewarded: return "Rewarded";
  }
  return "Unknown";
}

AppLovinMax::AppLovinMax(Engine& engine)
    : SimulatedService(engine, "AppLovinMAX"), ready_(3), loads_(3), shows_(3, 0), schedule_(engine) {
  // The order must match the enumerators, because formats_ is indexed by the format's integer
  // value. A new format also needs the three sizes above raised, or at() throws.
  for (MaxAdFormat format : {MaxAdFormat::Banner, MaxAdFormat::Interstitial, MaxAdFormat::Rewarded})
    formats_.push_back(format_defaults(format));
}

void AppLovinMax::record_call(const std::string& event, std::optional<MaxAdFormat> format) {
  // Passes an empty object, not null, so that the overload below can add its keys.
  record_call(event, format, nlohmann::json::object());
}

void AppLovinMax::record_call(const std::string& event, std::optional<MaxAdFormat> format, nlohmann::json extra) {
  // Set after the caller's fields, so an "event" or "format" in extra is overwritten.
  extra["event"] = event;
  if (format) extra["format"] = max_ad_format_name(*format);
  record("ad", std::move(extra));
}

AppLovinMax::AdEvents& AppLovinMax::events(MaxAdFormat format) {
  switch (format) {
    case MaxAdFormat::Banner: return Banner;
    case MaxAdFormat::Interstitial: return Interstitial;
    case MaxAdFormat::Rewarded: return Rewarded;
  }
  return Banner;
}

// ---- settings and start ----

void AppLovinMax::SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) {
  test_devices_ = ids;
  record_call("test_devices", std::nullopt, {{"count", ids.size()}});  // the ids themselves are personal data
}

void AppLovinMax::SetVerboseLogging(bool on) {
  verbose_ = on;
  record_call("verbose_logging", std::nullopt, {{"value", on}});
}

void AppLovinMax::SetIsAgeRestrictedUser(bool restricted) {
  age_restricted_ = restricted;
  record_call("age_restricted_user", std::nullopt, {{"value", restricted}});
}

void AppLovinMax::SetHasUserConsent(bool consent) {
  // The stored optional keeps "never told" apart from an explicit refusal.
  user_consent_ = consent;
  record_call("user_consent", std::nullopt, {{"value", consent}});
}

void AppLovinMax::SetSdkKey(const std::string& key) {
  sdk_key_ = key;
  // Records only whether a key was given, keeping its text out of the journal.
  record_call("sdk_key", std::nullopt, {{"set", !key.empty()}});
}

void AppLovinMax::InitializeSdk(const std::vector<std::string>& ad_units) {
  check_failure("InitializeSdk");
  initialize_called_ = true;
  ad_units_ = ad_units;
  record_call("initialize", std::nullopt, {{"ad_units", ad_units.size()}});
  // The call still counts as made, so initialize_called() is true while is_initialized() stays
  // false.
  if (start_never_completes_) return;
  // started_ turns true when the start is delivered, not when it is requested; with the default
  // delay that is 0.5 seconds later.
  schedule_.at(start_seconds_, [this]() -> std::function<void()> {
    started_ = true;
    return [handlers = OnSdkInitializedEvent.snapshot()] { call_all(handlers, MaxSdkConfiguration{}); };
  }, deliver_twice_ ? 2 : 1);
}

// ---- loads and shows ----

std::optional<MaxErrorInfo> AppLovinMax::load_error(MaxAdFormat format) const {
  const FormatSimulation& sim = formats_.at(static_cast<int>(format));
  switch (sim.outcome) {
    case LoadOutcome::Fill: return std::nullopt;
    case LoadOutcome::NoFill: return MaxErrorInfo{kNoFillCode, "No Fill"};
    case LoadOutcome::Error: return MaxErrorInfo{sim.error_code, sim.error_message};
  }
  return std::nullopt;
}

MaxAdInfo AppLovinMax::info(MaxAdFormat format, const std::string& ad_unit) const {
  // Works on a copy, so filling in the unit leaves the format's simulated revenue untouched.
  MaxAdInfo info = formats_.at(static_cast<int>(format)).revenue;
  info.ad_unit_identifier = ad_unit;
  return info;
}

bool AppLovinMax::ready(MaxAdFormat format, const std::string& ad_unit) const {
  // Looks the unit up without inserting it; one that was never loaded reads as not ready.
  const auto& units = ready_.at(static_cast<int>(format));
  auto it = units.find(ad_unit);
  return it != units.end() && it->second;
}

void AppLovinMax::load_full_screen(MaxAdFormat format, const std::string& ad_unit) {
  check_failure("Load");
  loads_.at(static_cast<int>(format)).push_back(ad_unit);
  record_call("load", format);
  // The outcome is fixed when the load is requested, so changing the simulation afterwards does
  // not alter a pending load. The revenue details, in contrast, are read at delivery.
  const std::optional<MaxErrorInfo> error = load_error(format);
  schedule_.at(simulate(format).load_seconds, [this, format, ad_unit, error]() -> std::function<void()> {
    AdEvents& on = events(format);
    // A failure leaves the ready flag alone, so an ad from an earlier filled load can still be
    // shown.
    if (error) return [handlers = on.OnAdLoadFailedEvent.snapshot(), ad_unit, e = *error] { call_all(handlers, ad_unit, e); };
    ready_.at(static_cast<int>(format))[ad_unit] = true;
    return [handlers = on.OnAdLoadedEvent.snapshot(), ad_unit, i = info(format, ad_unit)] { call_all(handlers, ad_unit, i); };
  }, deliver_twice_ ? 2 : 1);
}

void AppLovinMax::show_full_screen(MaxAdFormat format, const std::string& ad_unit) {
  record_call("show", format);
  // Counts attempts, including those that end in DisplayFailed.
  ++shows_.at(static_cast<int>(format));
  std::vector<MaxShowEvent> script = simulate(format).show_script;
  // The flag is cleared at the call, before any event arrives, so a second show without a new load
  // fails.
  if (ready(format, ad_unit)) ready_.at(static_cast<int>(format))[ad_unit] = false;
  else script = {MaxShowEvent::DisplayFailed};
  // What comes as the ad appears arrives at once; the rest once it has been on screen for display_seconds.
  auto on_screen = std::find_if(script.begin(), script.end(), [](MaxShowEvent e) {
    return e != MaxShowEvent::Displayed && e != MaxShowEvent::RevenuePaid;
  });
  // Taken once, so both halves of the script report the same revenue even if the simulation
  // changes in between.
  const MaxAdInfo ad_info = info(format, ad_unit);
  auto deliver = [this, format, ad_unit, ad_info](std::vector<MaxShowEvent> script_part) -> SdkDeliverySchedule::Delivery {
    return [this, format, ad_unit, ad_info, script_part]() -> std::function<void()> {
      // Either half may be empty. For an ad that was not ready the first one is, and DisplayFailed
      // comes with the second, after display_seconds.
      if (script_part.empty()) return nullptr;
      AdEvents& on = events(format);
      // The handlers subscribed now are the ones that hear these events.
      return [script_part, ad_unit, ad_info, displayed = on.OnAdDisplayedEvent.snapshot(),
              failed = on.OnAdDisplayFailedEvent.snapshot(), hidden = on.OnAdHiddenEvent.snapshot(),
              paid = on.OnAdRevenuePaidEvent.snapshot(), reward = on.OnAdReceivedRewardEvent.snapshot()] {
        for (MaxShowEvent event : script_part) {
          switch (event) {
            case MaxShowEvent::Displayed: call_all(displayed, ad_unit, ad_info); break;
            case MaxShowEvent::RevenuePaid: call_all(paid, ad_unit, ad_info); break;
            case MaxShowEvent::ReceivedReward: call_all(reward, ad_unit, MaxReward{}, ad_info); break;
            case MaxShowEvent::Hidden: call_all(hidden, ad_unit, ad_info); break;
            case MaxShowEvent::DisplayFailed: call_all(failed, ad_unit, MaxErrorInfo{-23, "Ad not ready"}, ad_info); break;
          }
        }
      };
    };
  };
  // The split falls at the first event that is neither Displayed nor RevenuePaid. The default
  // rewarded script sends those two now, then ReceivedReward and Hidden after display_seconds. A
  // RevenuePaid placed after Hidden would wait with the second half.
  schedule_.at(0, deliver({script.begin(), on_screen}));
  schedule_.at(simulate(format).display_seconds, deliver({on_screen, script.end()}));
}

// ---- banners ----

const AppLovinMax::BannerState* AppLovinMax::banner(const std::string& ad_unit) const {
  // Destroyed banners are still found here, since their records stay in the map; live_banner()
  // filters them out.
  auto it = banners_.find(ad_unit);
  return it == banners_.end() ? nullptr : &it->second.state;
}

AppLovinMax::BannerRecord* AppLovinMax::live_banner(const std::string& ad_unit) {
  auto it = banners_.find(ad_unit);
  return it == banners_.end() || it->second.state.destroyed ? nullptr : &it->second;
}

void AppLovinMax::CreateBanner(const std::string& ad_unit, MaxBannerPosition position) {
  check_failure("CreateBanner");
  BannerRecord& record = banners_[ad_unit];
  // Read before the reset below, which would set it back to 0. The first banner of a unit gets 1
  // and its replacement 2, so a load still pending for 1 no longer matches.
  const int generation = record.generation + 1;
  record = BannerRecord{};
  record.generation = generation;
  record.state.position = position;
  ++banners_created_;
  record_call("create_banner", MaxAdFormat::Banner, {{"position", static_cast<int>(position)}});
  load_banner(ad_unit, generation);  // a MAX banner starts loading as soon as it is made
}

void AppLovinMax::load_banner(const std::string& ad_unit, int generation) {
  loads_.at(static_cast<int>(MaxAdFormat::Banner)).push_back(ad_unit);
  record_call("load", MaxAdFormat::Banner);
  const std::optional<MaxErrorInfo> error = load_error(MaxAdFormat::Banner);
  schedule_.at(simulate(MaxAdFormat::Banner).load_seconds, [this, ad_unit, generation, error]() -> std::function<void()> {
    BannerRecord* record = live_banner(ad_unit);
    // The generation check also covers a banner that was destroyed and made again while this load
    // was pending: the record is live, but belongs to the newer one.
    if (!record || record->generation != generation) return nullptr;  // destroyed meanwhile
    record->state.loaded = !error;
    // The refresh delay runs from the delivery of a load, filled or failed. With the defaults, a
    // load requested at 0 s arrives at 0.5 s, the next is requested at 30.5 s and arrives at 31 s.
    if (record->state.auto_refresh)
      schedule_.at(banner_refresh_seconds_, [this, ad_unit, generation]() -> std::function<void()> {
        BannerRecord* again = live_banner(ad_unit);
        // Everything is checked again because the banner may have been destroyed or replaced
        // during the wait; if so, the chain ends here.
        if (again && again->generation == generation && again->state.auto_refresh) load_banner(ad_unit, generation);
        return nullptr;
      });
    if (error) return [handlers = Banner.OnAdLoadFailedEvent.snapshot(), ad_unit, e = *error] { call_all(handlers, ad_unit, e); };
    // Each filled load, refreshes included, reports loaded and then paid, whether or not the
    // banner is visible.
    return [loaded = Banner.OnAdLoadedEvent.snapshot(), paid = Banner.OnAdRevenuePaidEvent.snapshot(), ad_unit,
            i = info(MaxAdFormat::Banner, ad_unit)] {
      call_all(loaded, ad_unit, i);
      call_all(paid, ad_unit, i);  // the first impression
    };
  }, deliver_twice_ ? 2 : 1);
}

void AppLovinMax::StartBannerAutoRefresh(const std::string& ad_unit) {
  record_call("start_auto_refresh", MaxAdFormat::Banner);
  // Only sets the flag; a load reads it on delivery to decide whether to schedule the next one.
  if (BannerRecord* record = live_banner(ad_unit)) record->state.auto_refresh = true;
}

void AppLovinMax::SetBannerExtraParameter(const std::string& ad_unit, const std::string& key, const std::string& value) {
  record_call("extra_parameter", MaxAdFormat::Banner, {{"key", key}, {"value", value}});
  // As with the other banner setters, the call is journaled even when no live banner exists, but
  // then the value is dropped. Creating the banner again also clears earlier settings, so they
  // must follow CreateBanner.
  if (BannerRecord* record = live_banner(ad_unit)) record->state.extra_parameters[key] = value;
}

void AppLovinMax::SetBannerBackgroundColor(const std::string& ad_unit, Color color) {
  record_call("background_color", MaxAdFormat::Banner, {{"rgba", {color.r, color.g, color.b, color.a}}});
  if (BannerRecord* record = live_banner(ad_unit)) record->state.background = color;
}

void AppLovinMax::SetBannerWidth(const std::string& ad_unit, float width) {
  record_call("banner_width", MaxAdFormat::Banner, {{"width", width}});
  if (BannerRecord* record = live_banner(ad_unit)) record->state.width = width;
}

void AppLovinMax::ShowBanner(const std::string& ad_unit) {
  record_call("show", MaxAdFormat::Banner);
  if (BannerRecord* record = live_banner(ad_unit)) record->state.visible = true;
}

void AppLovinMax::HideBanner(const std::string& ad_unit) {
  record_call("hide", MaxAdFormat::Banner);
  if (BannerRecord* record = live_banner(ad_unit)) record->state.visible = false;
}

void AppLovinMax::DestroyBanner(const std::string& ad_unit) {
  record_call("destroy", MaxAdFormat::Banner);
  if (BannerRecord* record = live_banner(ad_unit)) {
    // The record is marked, not erased, so its generation survives for the next CreateBanner.
    // Pending loads and refreshes see the mark through live_banner() and stop.
    record->state.destroyed = true;
    record->state.visible = false;
    record->state.loaded = false;
  }
}

}  // namespace engine
