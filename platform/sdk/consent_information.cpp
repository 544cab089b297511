/*
 * Simulates the consent flow: an update decides whether consent is required, a form collects it,
 * and the resulting status tells whether ads may be requested. Each operation journals its call
 * and hands answer() a state change and a callback for later delivery. The update has to succeed
 * first, because the consent form opens only while the status is Required, and the privacy options
 * form only while its own requirement is.
 */
#include "platform/sdk/consent_information.h"

#include <nlohmann/json.hpp>

#include "platform/core/engine_system.h"
#include "platform/sdk/android_default_preferences.h"

namespace engine {
namespace {

const char* geography_name(DebugGeography geography) {
  switch (geography) {
    case DebugGeography::Disabled: return "Disabled";
    case DebugGeography::Eea: return "EEA";
    case DebugGeography::NotEea: return "NotEEA";
  }
  return "Disabled";
}

}  // namespace

const char* consent_status_name(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown: return "Unknown";
    case ConsentStatus::NotRequired: return "NotRequired";
    case ConsentStatus::Required: return "Required";
    case ConsentStatus::Obtained: return "Obtained";
  }
  return "Unknown";
}

ConsentInformation::ConsentInformation(Engine& engine) : SimulatedService(engine, "Consent"), schedule_(engine) {}

// Unknown and Required both block requests. The status is loaded once, so both comparisons see the
// same value even if another thread changes it in between.
bool ConsentInformation::can_request_ads() const {
  const ConsentStatus status = status_.load();
  return status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained;
}

// The scheduled step applies the change and returns the callback as a second function, so the
// caller hears the answer after the state has changed. An empty callback still lets the change
// happen. Because deliver_twice asks for two deliveries, a change must be harmless to repeat.
void ConsentInformation::answer(double delay, std::function<void()> change, ConsentCallback callback,
                                std::optional<FormError> error) {
  schedule_.at(delay, [change = std::move(change), callback = std::move(callback), error]() -> std::function<void()> {
    if (change) change();
    if (!callback) return nullptr;
    return [callback, error] { callback(error); };
  }, simulation_.deliver_twice ? 2 : 1);
}

void ConsentInformation::update(const ConsentRequestParameters& parameters, ConsentCallback on_done) {
  check_failure("Update");
  last_request_ = parameters;
  const DebugGeography geography =
      parameters.debug_settings ? parameters.debug_settings->debug_geography : DebugGeography::Disabled;
  record("ad", {{"event", "consent_update"},
                {"tag_for_under_age_of_consent", parameters.tag_for_under_age_of_consent},
                {"debug_geography", geography_name(geography)},
                {"test_devices", parameters.debug_settings ? parameters.debug_settings->test_device_hashed_ids.size() : 0}});
  // Eea and NotEea override the simulated region: NotEea gives false even when in_eea is set, and
  // Disabled falls back to in_eea.
  const bool eea = geography == DebugGeography::Eea || (geography == DebugGeography::Disabled && simulation_.in_eea);
  if (simulation_.update_never_answers) return;
  std::optional<FormError> error = simulation_.update_error;
  // A moved-from optional still reports has_value(), so failed is right whichever argument is
  // evaluated first. A failed update keeps the earlier status and requirement.
  answer(simulation_.update_seconds, [this, eea, failed = error.has_value()] {
    if (failed) return;
    eea_for_request_ = eea;
    if (!eea) {
      status_ = ConsentStatus::NotRequired;
      privacy_requirement_ = PrivacyOptionsRequirementStatus::NotRequired;
      return;
    }
    // Consent obtained earlier survives a new update, so the form is not asked for again.
    if (status_.load() != ConsentStatus::Obtained) status_ = ConsentStatus::Required;
    privacy_requirement_ = PrivacyOptionsRequirementStatus::Required;
  }, std::move(on_done), std::move(error));
}

void ConsentInformation::load_and_show_consent_form_if_required(ConsentCallback on_dismissed) {
  check_failure("LoadAndShowConsentFormIfRequired");
  record("ad", {{"event", "consent_form_load"}});
  // Every status but Required, including Unknown before the first update, answers without a form
  // and without an error.
  if (status_.load() != ConsentStatus::Required) return answer(0, nullptr, std::move(on_dismissed), std::nullopt);
  if (simulation_.form_error) return answer(0, nullptr, std::move(on_dismissed), simulation_.form_error);
  ++forms_shown_;
  record("ad", {{"event", "consent_form_shown"}});
  if (simulation_.form_never_closes) return;
  // The choice is written before the status turns Obtained, so code that acts on Obtained finds
  // the keys already written.
  answer(simulation_.form_seconds, [this] {
    write_user_choice();
    status_ = ConsentStatus::Obtained;
  }, std::move(on_dismissed), std::nullopt);
}

void ConsentInformation::show_privacy_options_form(ConsentCallback on_dismissed) {
  check_failure("ShowPrivacyOptionsForm");
  record("ad", {{"event", "privacy_options_form"}});
  if (privacy_requirement_.load() != PrivacyOptionsRequirementStatus::Required)
    return answer(0, nullptr, std::move(on_dismissed), FormError{5, "Privacy options form is not required."});
  if (simulation_.privacy_form_error) return answer(0, nullptr, std::move(on_dismissed), simulation_.privacy_form_error);
  // Changing the choice here rewrites the stored keys but leaves the consent status alone.
  answer(simulation_.form_seconds, [this] { write_user_choice(); }, std::move(on_dismissed), std::nullopt);
}

void ConsentInformation::write_user_choice() {
  auto& preferences = system_of<AndroidDefaultPreferences>(engine());
  // Without a purpose string the key is removed, so a choice from an earlier form does not linger.
  if (simulation_.purpose_consents) preferences.put_string(kPurposeConsentsKey, *simulation_.purpose_consents);
  else preferences.remove(kPurposeConsentsKey);
  // An explicit gdpr_applies wins. Otherwise the value follows the region of the last successful
  // update, or 0 if there was none.
  preferences.put_int(kGdprAppliesKey, simulation_.gdpr_applies.value_or(eea_for_request_ ? 1 : 0));
}

}  // namespace engine
