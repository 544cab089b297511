#pragma once
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/ad_paid_values.h"
#include "platform/sdk/ad_position.h"
#include "platform/sdk/sdk_delivery_schedule.h"
#include "platform/sdk/simulated_service.h"

namespace engine {

// Stand-in for the AdMob mobile ads SDK: start, request configuration, ad requests with extras,
// banner views (banner and medium rectangle), interstitial, rewarded and app-open ads, the app-state
// notifier and reads of the application's default preferences. Every call comes from the main
// thread; every callback and ad event arrives on the SDK's worker thread. Calls become "ad" journal
// lines without their ad unit ids; tests read the units through loads().

enum class AdKind { Banner, MediumRectangle, Interstitial, Rewarded, AppOpen };
[[nodiscard]] const char* ad_kind_name(AdKind kind);

enum class TagForUnderAgeOfConsent { Unspecified = -1, False = 0, True = 1 };
struct RequestConfiguration {
  TagForUnderAgeOfConsent tag_for_under_age_of_consent = TagForUnderAgeOfConsent::Unspecified;
};

struct AdRequest {
  std::map<std::string, std::string> extras;  // e.g. "npa" = "1": no personalised ads
};

struct AdError {
  int code = 0;
  std::string message;
};
using LoadAdError = AdError;

struct Reward {
  std::string type = "coins";
  double amount = 1;
};

enum class AppState { Background = 0, Foreground = 1 };
enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight };

struct AdSize {
  static constexpr int kFullWidth = -1;  // the screen's width
  int width = 320;
  int height = 50;
  bool adaptive = false;
  [[nodiscard]] static AdSize medium_rectangle() { return {300, 250, false}; }
  bool operator==(const AdSize&) const = default;
};

struct InitializationStatus {
  std::map<std::string, bool> adapters_ready;
};

// What a full-screen ad's show delivers, in order. A script may repeat an event or leave one out.
enum class FullScreenEvent { Opened, ImpressionRecorded, Paid, Reward, Closed, FailedToShow };

class MobileAds;

// A banner view: banner or medium rectangle. Shows itself when it loads unless it has been hidden.
class BannerView {
 public:
  [[nodiscard]] static std::shared_ptr<BannerView> create(MobileAds& sdk, std::string ad_unit, AdSize size,
                                                          AdPosition position);
  std::function<void()> on_loaded;
  std::function<void(const LoadAdError&)> on_load_failed;
  std::function<void(const AdValue&)> on_paid;

  void load(const AdRequest& request);
  void show();
  void hide();
  void destroy();

  [[nodiscard]] AdSize size() const { return size_; }
  [[nodiscard]] AdPosition position() const { return position_; }
  [[nodiscard]] bool loaded() const { return loaded_; }
  [[nodiscard]] bool hidden() const { return hidden_; }
  [[nodiscard]] bool destroyed() const { return destroyed_; }
  // On screen: loaded, not hidden, not destroyed.
  [[nodiscard]] bool visible() const { return loaded_ && !hidden_ && !destroyed_; }

 private:
  friend class MobileAds;
  BannerView(MobileAds& sdk, std::string ad_unit, AdSize size, AdPosition position)
      : sdk_(sdk), ad_unit_(std::move(ad_unit)), size_(size), position_(position) {}
  [[nodiscard]] AdKind kind() const;

  MobileAds& sdk_;
  std::string ad_unit_;
  AdSize size_;
  AdPosition position_;
  bool loaded_ = false;
  bool hidden_ = false;
  bool destroyed_ = false;
  std::weak_ptr<BannerView> self_;
};

// Common part of the three full-screen ads. An ad shows once; a destroyed or shown one cannot show.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  std::function<void(const AdValue&)> on_paid;
  std::function<void()> on_impression_recorded;
  std::function<void()> on_full_screen_opened;
  std::function<void()> on_full_screen_closed;
  std::function<void(const AdError&)> on_full_screen_failed;

  [[nodiscard]] bool can_show_ad() const { return !shown_ && !destroyed_; }
  void destroy();
  [[nodiscard]] bool destroyed() const { return destroyed_; }
  [[nodiscard]] bool shown() const { return shown_; }
  [[nodiscard]] AdKind kind() const { return kind_; }

 protected:
  FullScreenAd(MobileAds& sdk, AdKind kind) : sdk_(sdk), kind_(kind) {}
  void show_with(std::function<void(const Reward&)> reward_callback);

  MobileAds& sdk_;
  AdKind kind_;
  bool shown_ = false;
  bool destroyed_ = false;
  std::weak_ptr<FullScreenAd> self_;
  friend class MobileAds;
};

class InterstitialAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<LoadAdError>)>;
  static void load(MobileAds& sdk, const std::string& ad_unit, const AdRequest& request, LoadCallback callback);
  void show() { show_with(nullptr); }

 private:
  friend class MobileAds;
  explicit InterstitialAd(MobileAds& sdk) : FullScreenAd(sdk, AdKind::Interstitial) {}
};

class RewardedAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<LoadAdError>)>;
  static void load(MobileAds& sdk, const std::string& ad_unit, const AdRequest& request, LoadCallback callback);
  void show(std::function<void(const Reward&)> on_user_earned_reward) { show_with(std::move(on_user_earned_reward)); }

 private:
  friend class MobileAds;
  explicit RewardedAd(MobileAds& sdk) : FullScreenAd(sdk, AdKind::Rewarded) {}
};

class AppOpenAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<LoadAdError>)>;
  static void load(MobileAds& sdk, const std::string& ad_unit, ScreenOrientation orientation,
                   const AdRequest& request, LoadCallback callback);
  void show() { show_with(nullptr); }

 private:
  friend class MobileAds;
  explicit AppOpenAd(MobileAds& sdk) : FullScreenAd(sdk, AdKind::AppOpen) {}
};

class MobileAds : public SimulatedService {
 public:
  // The SDK's own persistent scene object for relaying events to the main thread, made at start.
  static constexpr std::string_view kEventRelayObjectName = "MobileAdsMainThreadRelay";
  static constexpr int kNoFillCode = 3;

  explicit MobileAds(Engine& engine);

  // ---- simulation ----
  enum class LoadOutcome { Fill, NoFill, Error };
  struct FormatSimulation {
    LoadOutcome outcome = LoadOutcome::Fill;
    int error_code = 0;  // for Error
    std::string error_message = "Internal error.";
    double load_seconds = 0.5;
    std::vector<FullScreenEvent> show_script;  // full-screen formats: what a show delivers
    double display_seconds = 0;  // on screen: from the opening events to the rest of the script
    AdValue paid;
  };
  [[nodiscard]] FormatSimulation& simulate(AdKind kind) { return formats_.at(static_cast<int>(kind)); }
  void set_start_seconds(double seconds) { start_seconds_ = seconds; }
  void set_start_never_completes(bool never) { start_never_completes_ = never; }
  // Every start and load callback arrives twice.
  void set_deliver_twice(bool twice) { deliver_twice_ = twice; }
  // The whole app goes to the background or comes back; subscribers hear it on the worker thread.
  void notify_app_state(AppState state);

  // What tests read: each load with its unit (never journaled), extras, size and orientation.
  struct LoadRecord {
    AdKind kind;
    std::string ad_unit;
    std::map<std::string, std::string> extras;
    std::optional<AdSize> size;
    std::optional<ScreenOrientation> orientation;
  };
  [[nodiscard]] const std::vector<LoadRecord>& loads() const { return loads_; }
  [[nodiscard]] int load_count(AdKind kind) const;
  [[nodiscard]] bool started() const { return started_; }
  [[nodiscard]] bool raise_ad_events_on_main_thread() const { return raise_on_main_thread_; }
  [[nodiscard]] bool ios_app_pause_on_background() const { return ios_pause_; }
  // Blocks until the worker has delivered everything handed to it.
  bool wait_idle(std::chrono::milliseconds timeout = std::chrono::seconds(10)) { return schedule_.wait_idle(timeout); }

  // ---- SDK operations (main thread) ----
  void set_ios_app_pause_on_background(bool pause);
  void set_request_configuration(const RequestConfiguration& configuration);
  [[nodiscard]] const RequestConfiguration& request_configuration() const { return configuration_; }
  void set_raise_ad_events_on_main_thread(bool on);
  void initialize(std::function<void(const InitializationStatus&)> on_complete);
  void subscribe_app_state_changed(std::function<void(AppState)> handler);
  // An anchored adaptive banner for the screen's current orientation; width kFullWidth is the screen's.
  [[nodiscard]] AdSize current_orientation_anchored_adaptive_banner_size(int width) const;
  // The application's default preferences (where the consent SDK writes the IAB TCF keys).
  [[nodiscard]] std::optional<std::string> application_preferences_get_string(std::string_view key) const;
  [[nodiscard]] std::optional<int> application_preferences_get_int(std::string_view key) const;

 private:
  friend class BannerView;
  friend class FullScreenAd;
  friend class InterstitialAd;
  friend class RewardedAd;
  friend class AppOpenAd;

  template <class Ad>
  void load_full_screen(AdKind kind, const std::string& ad_unit, const AdRequest& request,
                        std::optional<ScreenOrientation> orientation,
                        std::function<void(std::shared_ptr<Ad>, std::optional<LoadAdError>)> callback);
  void load_banner(BannerView& view, const AdRequest& request);
  void show_full_screen(FullScreenAd& ad, std::function<void(const Reward&)> reward_callback);
  [[nodiscard]] std::optional<LoadAdError> load_error(AdKind kind) const;
  void note_load(AdKind kind, const std::string& ad_unit, const AdRequest& request, std::optional<AdSize> size,
                 std::optional<ScreenOrientation> orientation);
  void record_call(const std::string& event, AdKind kind);
  void record_call(const std::string& event, AdKind kind, nlohmann::json extra);

  std::vector<FormatSimulation> formats_;
  double start_seconds_ = 0.5;
  bool start_never_completes_ = false;
  bool deliver_twice_ = false;
  bool started_ = false;
  bool raise_on_main_thread_ = true;
  bool ios_pause_ = false;
  RequestConfiguration configuration_;
  std::vector<std::function<void(AppState)>> app_state_handlers_;
  std::vector<LoadRecord> loads_;
  SdkDeliverySchedule schedule_;  // last: its worker is joined before the state above goes
};

}  // namespace engine
