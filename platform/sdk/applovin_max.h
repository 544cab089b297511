#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/sdk/ad_paid_values.h"
#include "platform/sdk/ad_position.h"
#include "platform/sdk/sdk_delivery_schedule.h"
#include "platform/sdk/simulated_service.h"

namespace engine {

enum class MaxAdFormat { Banner, Interstitial, Rewarded };
[[nodiscard]] const char* max_ad_format_name(MaxAdFormat format);

struct MaxErrorInfo {
  int code = 0;
  std::string message;
};

struct MaxReward {
  std::string label = "coins";
  int amount = 1;
};

struct MaxSdkConfiguration {
  bool consent_dialog_shown = false;
};

// A list of handlers an SDK event calls; add() answers a token that remove() takes back. Tokens are
// unique across every event, so removing one from an event that lacks it does nothing.
[[nodiscard]] int next_max_event_token();

template <class... Args>
class MaxEvent {
 public:
  using Handler = std::function<void(Args...)>;
  int add(Handler handler) {
    const int token = next_max_event_token();
    handlers_.push_back({token, std::move(handler)});
    return token;
  }
  void remove(int token) { std::erase_if(handlers_, [&](const Entry& e) { return e.token == token; }); }
  [[nodiscard]] std::size_t size() const { return handlers_.size(); }
  // The handlers subscribed now, for a callback that runs later on the worker thread.
  [[nodiscard]] std::vector<Handler> snapshot() const {
    std::vector<Handler> out;
    for (const Entry& e : handlers_) out.push_back(e.handler);
    return out;
  }

 private:
  struct Entry {
    int token;
    Handler handler;
  };
  std::vector<Entry> handlers_;
};

// What a full-screen ad's show delivers, in order. A script may repeat an event or leave one out.
enum class MaxShowEvent { Displayed, RevenuePaid, ReceivedReward, Hidden, DisplayFailed };

// Stand-in for the AppLovin MAX SDK (the real one is a set of static calls): SDK key, flags and
// test devices, start with a list of ad units, banners with auto refresh, interstitial and rewarded
// ads with their event sets. Calls come from the main thread; every event arrives on the SDK's worker
// thread. "ad" journal lines never carry an ad unit, the SDK key or an advertising id; tests read
// those through the queries below.
class AppLovinMax : public SimulatedService {
 public:
  static constexpr int kNoFillCode = 204;

  explicit AppLovinMax(Engine& engine);

  // ---- events ----
  MaxEvent<const MaxSdkConfiguration&> OnSdkInitializedEvent;
  struct AdEvents {
    MaxEvent<const std::string&, const MaxAdInfo&> OnAdLoadedEvent;
    MaxEvent<const std::string&, const MaxErrorInfo&> OnAdLoadFailedEvent;
    MaxEvent<const std::string&, const MaxAdInfo&> OnAdDisplayedEvent;
    MaxEvent<const std::string&, const MaxErrorInfo&, const MaxAdInfo&> OnAdDisplayFailedEvent;
    MaxEvent<const std::string&, const MaxAdInfo&> OnAdHiddenEvent;
    MaxEvent<const std::string&, const MaxAdInfo&> OnAdRevenuePaidEvent;
    MaxEvent<const std::string&, const MaxReward&, const MaxAdInfo&> OnAdReceivedRewardEvent;  // rewarded only
  };
  AdEvents Banner, Interstitial, Rewarded;

  // ---- simulation ----
  enum class LoadOutcome { Fill, NoFill, Error };
  struct FormatSimulation {
    LoadOutcome outcome = LoadOutcome::Fill;
    int error_code = -1;
    std::string error_message = "Unspecified error.";
    double load_seconds = 0.5;
    std::vector<MaxShowEvent> show_script;  // full-screen formats
    double display_seconds = 0;             // from Displayed/RevenuePaid to the rest of the script
    MaxAdInfo revenue;
  };
  [[nodiscard]] FormatSimulation& simulate(MaxAdFormat format) { return formats_.at(static_cast<int>(format)); }
  void set_start_seconds(double seconds) { start_seconds_ = seconds; }
  void set_start_never_completes(bool never) { start_never_completes_ = never; }
  void set_deliver_twice(bool twice) { deliver_twice_ = twice; }  // every start and load event twice
  void set_banner_refresh_seconds(double seconds) { banner_refresh_seconds_ = seconds; }
  bool wait_idle(std::chrono::milliseconds timeout = std::chrono::seconds(10)) { return schedule_.wait_idle(timeout); }

  // ---- what tests read ----
  struct BannerState {
    MaxBannerPosition position = MaxBannerPosition::BottomCenter;
    bool auto_refresh = false;
    bool visible = false;  // shown and not hidden since (whether it has an ad or not)
    bool loaded = false;
    bool destroyed = false;
    std::optional<Color> background;
    std::optional<float> width;
    std::map<std::string, std::string> extra_parameters;
  };
  [[nodiscard]] const BannerState* banner(const std::string& ad_unit) const;
  [[nodiscard]] int banners_created() const { return banners_created_; }
  [[nodiscard]] const std::vector<std::string>& loads(MaxAdFormat format) const {
    return loads_.at(static_cast<int>(format));
  }
  [[nodiscard]] int load_count(MaxAdFormat format) const { return static_cast<int>(loads(format).size()); }
  [[nodiscard]] int show_count(MaxAdFormat format) const { return shows_.at(static_cast<int>(format)); }
  [[nodiscard]] const std::vector<std::string>& test_device_advertising_ids() const { return test_devices_; }
  [[nodiscard]] const std::string& sdk_key() const { return sdk_key_; }
  [[nodiscard]] bool verbose_logging() const { return verbose_; }
  [[nodiscard]] bool is_age_restricted_user() const { return age_restricted_; }
  [[nodiscard]] std::optional<bool> has_user_consent() const { return user_consent_; }
  [[nodiscard]] const std::vector<std::string>& initialized_ad_units() const { return ad_units_; }
  [[nodiscard]] bool initialize_called() const { return initialize_called_; }
  [[nodiscard]] bool is_initialized() const { return started_; }

  // ---- SDK operations (main thread) ----
  void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids);
  void SetVerboseLogging(bool on);
  void SetIsAgeRestrictedUser(bool restricted);
  void SetHasUserConsent(bool consent);
  void SetSdkKey(const std::string& key);
  void InitializeSdk(const std::vector<std::string>& ad_units);

  void CreateBanner(const std::string& ad_unit, MaxBannerPosition position);
  void StartBannerAutoRefresh(const std::string& ad_unit);
  void SetBannerExtraParameter(const std::string& ad_unit, const std::string& key, const std::string& value);
  void SetBannerBackgroundColor(const std::string& ad_unit, Color color);
  void SetBannerWidth(const std::string& ad_unit, float width);
  void ShowBanner(const std::string& ad_unit);
  void HideBanner(const std::string& ad_unit);
  void DestroyBanner(const std::string& ad_unit);

  void LoadInterstitial(const std::string& ad_unit) { load_full_screen(MaxAdFormat::Interstitial, ad_unit); }
  [[nodiscard]] bool IsInterstitialReady(const std::string& ad_unit) const { return ready(MaxAdFormat::Interstitial, ad_unit); }
  void ShowInterstitial(const std::string& ad_unit) { show_full_screen(MaxAdFormat::Interstitial, ad_unit); }
  void LoadRewardedAd(const std::string& ad_unit) { load_full_screen(MaxAdFormat::Rewarded, ad_unit); }
  [[nodiscard]] bool IsRewardedAdReady(const std::string& ad_unit) const { return ready(MaxAdFormat::Rewarded, ad_unit); }
  void ShowRewardedAd(const std::string& ad_unit) { show_full_screen(MaxAdFormat::Rewarded, ad_unit); }

 private:
  struct BannerRecord {
    BannerState state;
    int generation = 0;  // a destroyed banner's pending loads report nothing
  };
  [[nodiscard]] AdEvents& events(MaxAdFormat format);
  [[nodiscard]] std::optional<MaxErrorInfo> load_error(MaxAdFormat format) const;
  [[nodiscard]] MaxAdInfo info(MaxAdFormat format, const std::string& ad_unit) const;
  [[nodiscard]] bool ready(MaxAdFormat format, const std::string& ad_unit) const;
  void load_full_screen(MaxAdFormat format, const std::string& ad_unit);
  void show_full_screen(MaxAdFormat format, const std::string& ad_unit);
  void load_banner(const std::string& ad_unit, int generation);
  [[nodiscard]] BannerRecord* live_banner(const std::string& ad_unit);
  void record_call(const std::string& event, std::optional<MaxAdFormat> format);
  void record_call(const std::string& event, std::optional<MaxAdFormat> format, nlohmann::json extra);

  std::vector<FormatSimulation> formats_;
  double start_seconds_ = 0.5;
  double banner_refresh_seconds_ = 30;
  bool start_never_completes_ = false;
  bool deliver_twice_ = false;
  bool initialize_called_ = false;
  bool started_ = false;
  bool verbose_ = false;
  bool age_restricted_ = false;
  std::optional<bool> user_consent_;
  std::string sdk_key_;
  std::vector<std::string> test_devices_;
  std::vector<std::string> ad_units_;
  std::map<std::string, BannerRecord> banners_;
  int banners_created_ = 0;
  std::vector<std::map<std::string, bool>> ready_;  // per format: unit -> a loaded ad waits
  std::vector<std::vector<std::string>> loads_;
  std::vector<int> shows_;
  SdkDeliverySchedule schedule_;  // last: its worker is joined before the state above goes
};

}  // namespace engine
