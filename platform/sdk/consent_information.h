#pragma once
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/sdk_delivery_schedule.h"
#include "platform/sdk/simulated_service.h"

namespace engine {

// Stand-in for the AdMob platform's consent SDK: the consent information update, the consent form
// (loaded and shown when required) and the privacy-options form. Calls come from the main thread;
// answers arrive on the SDK's worker thread, or never, as the simulation says. Closing a form writes
// the IAB TCF keys to the application's default preferences. Calls become "ad" journal lines (the
// test-device ids are counted, never written).

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
[[nodiscard]] const char* consent_status_name(ConsentStatus status);  // "Unknown", "NotRequired", ...
enum class PrivacyOptionsRequirementStatus { Unknown = 0, NotRequired = 1, Required = 2 };
enum class DebugGeography { Disabled = 0, Eea = 1, NotEea = 2 };

struct ConsentDebugSettings {
  DebugGeography debug_geography = DebugGeography::Disabled;
  std::vector<std::string> test_device_hashed_ids;
};

struct ConsentRequestParameters {
  bool tag_for_under_age_of_consent = false;
  std::optional<ConsentDebugSettings> debug_settings;
};

struct FormError {
  int code = 0;
  std::string message;
};
using ConsentCallback = std::function<void(std::optional<FormError>)>;  // none: success

class ConsentInformation : public SimulatedService {
 public:
  static constexpr const char* kPurposeConsentsKey = "IABTCF_PurposeConsents";
  static constexpr const char* kGdprAppliesKey = "IABTCF_gdprApplies";

  explicit ConsentInformation(Engine& engine);

  // ---- simulation ----
  struct Simulation {
    bool in_eea = false;            // the device's region (debug geography overrides it)
    double update_seconds = 0.2;    // until the consent information answers
    std::optional<FormError> update_error;
    bool update_never_answers = false;
    double form_seconds = 2;        // the user's time on a form before closing it
    std::optional<FormError> form_error;          // the consent form fails to load or show
    std::optional<FormError> privacy_form_error;  // the privacy-options form fails
    bool form_never_closes = false;  // the consent form is left open
    // The user's choice as the TCF purpose string written on closing a form; none writes no string.
    std::optional<std::string> purpose_consents = "1111111111";
    std::optional<int> gdpr_applies;  // written on closing a form; none: 1 in the EEA, else 0
    bool deliver_twice = false;      // every answer arrives twice
  };
  [[nodiscard]] Simulation& simulate() { return simulation_; }
  [[nodiscard]] const std::optional<ConsentRequestParameters>& last_request() const { return last_request_; }
  [[nodiscard]] int forms_shown() const { return forms_shown_; }
  bool wait_idle(std::chrono::milliseconds timeout = std::chrono::seconds(10)) { return schedule_.wait_idle(timeout); }

  // ---- SDK operations ----
  void update(const ConsentRequestParameters& parameters, ConsentCallback on_done);
  void load_and_show_consent_form_if_required(ConsentCallback on_dismissed);
  void show_privacy_options_form(ConsentCallback on_dismissed);
  // Any thread.
  [[nodiscard]] bool can_request_ads() const;
  [[nodiscard]] ConsentStatus consent_status() const { return status_.load(); }
  [[nodiscard]] PrivacyOptionsRequirementStatus privacy_options_requirement_status() const {
    return privacy_requirement_.load();
  }

 private:
  void answer(double delay, std::function<void()> change, ConsentCallback callback, std::optional<FormError> error);
  void write_user_choice();

  Simulation simulation_;
  std::optional<ConsentRequestParameters> last_request_;
  bool eea_for_request_ = false;
  int forms_shown_ = 0;
  std::atomic<ConsentStatus> status_{ConsentStatus::Unknown};
  std::atomic<PrivacyOptionsRequirementStatus> privacy_requirement_{PrivacyOptionsRequirementStatus::Unknown};
  SdkDeliverySchedule schedule_;  // last: its worker is joined before the state above goes
};

}  // namespace engine
