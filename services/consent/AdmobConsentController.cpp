/*
 * Runs a consent gathering as a chain of steps: request parameters, an information update, a form
 * if ads may not be requested yet, then a check of the user's purposes. SDK answers come back
 * through OnMainThread, and the outcomes of a gathering meet in Complete, which runs the caller's
 * callback and then OwnCompletion. WaitForConsentForm runs beside that chain, polls isLoading and
 * ends the wait itself once the limit is passed. GatherConsent has to come first, since it
 * installs the completion and raises isLoading. The privacy-options form takes its own path and
 * shares only CheckPurposeConsent and the stored flags.
 */
#include "services/consent/AdmobConsentController.h"

#include <sstream>

#include "platform/core/engine_system.h"
#include "platform/core/facades.h"
#include "platform/sdk/mobile_ads.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MonetizationLogger.h"
#include "services/ads/ThreadDispatcher.h"

namespace {

constexpr const char* kInitializeAds = "UMP_initializeAds";
constexpr const char* kEurArea = "UMP_isEurArea";
constexpr const char* kPersonalized = "UMP_isPersonalized";

// Written as 1 or 0 because the readers below compare with exactly 1.
void StoreFlag(const char* key, bool value) { engine::Prefs::set_int(key, value ? 1 : 0); }

// A float as the framework prints it: 5 as "5", 7.5 as "7.5".
std::string FormatSeconds(float seconds) {
  std::ostringstream text;
  text << seconds;
  return text.str();
}

}  // namespace

bool AdmobConsentController::CanInitializeAds() { return engine::Prefs::get_int(kInitializeAds, 0) == 1; }
bool AdmobConsentController::isEurArea() { return engine::Prefs::get_int(kEurArea, 0) == 1; }
bool AdmobConsentController::isPersonalized() { return engine::Prefs::get_int(kPersonalized, 1) == 1; }

bool AdmobConsentController::PrivacyOptionsRequired() const {
  return Sdk().privacy_options_requirement_status() == engine::PrivacyOptionsRequirementStatus::Required;
}

engine::ConsentInformation& AdmobConsentController::Sdk() const { return engine::system_of<engine::ConsentInformation>(engine()); }

// Wraps a member step as an SDK callback. The outer lambda runs on the SDK's thread and only
// posts; the liveness test sits in the inner one, so it is made on the main thread right before
// the step runs. The error is captured by value because the posted work can outlive the callback's
// argument.
engine::ConsentCallback AdmobConsentController::OnMainThread(
    void (AdmobConsentController::*step)(const std::optional<engine::FormError>&)) {
  return [self = engine::Ref<AdmobConsentController>(this), step](std::optional<engine::FormError> error) {
    ThreadDispatcher::Enqueue([self, step, error] {
      if (AdmobConsentController* controller = self.get_if_alive()) (controller->*step)(error);
    });
  };
}

// ---- gathering ----

void AdmobConsentController::GatherConsent(bool debugConsent, bool targetUnderAge, Completion onComplete) {
  // The caller's callback runs before OwnCompletion, so inside it isLoading is still true and
  // "UMP_initializeAds" still holds its earlier value. An empty onComplete is allowed; the own
  // completion runs either way.
  m_OnComplete = [this, onComplete = std::move(onComplete)](const std::optional<std::string>& error) {
    if (onComplete) onComplete(error);
    OwnCompletion();
  };
  // Raised before the update call: if update throws, Complete lowers it at once, and raising it
  // afterwards would leave WaitForConsentForm waiting for its time-out.
  isLoading = true;
  const engine::ConsentRequestParameters parameters = GetRequestParameters(debugConsent, targetUnderAge);
  // A call that throws is an update that failed: the gathering completes with its error, as for one the
  // SDK reports, so the start-up goes on and the consent step never blocks the ads for the run.
  try {
    Sdk().update(parameters, OnMainThread(&AdmobConsentController::OnConsentInfoUpdated));
  } catch (const std::exception& e) {
    Complete(std::string("Consent UpdateError : ") + e.what());
  }
}

engine::ConsentRequestParameters AdmobConsentController::GetRequestParameters(bool debugConsent, bool targetUnderAge) const {
  engine::ConsentRequestParameters parameters;
  parameters.tag_for_under_age_of_consent = targetUnderAge;
  // Without debugConsent the debug settings keep their defaults and TestDeviceID is not used.
  if (debugConsent) parameters.debug_settings = GetDebugSettings();
  return parameters;
}

engine::ConsentDebugSettings AdmobConsentController::GetDebugSettings() const {
  return {engine::DebugGeography::Eea, {TestDeviceID}};
}

// Three ways on: an error completes with its message, permission to request ads completes without
// a form or a purpose check, and anything else goes to the consent form.
void AdmobConsentController::OnConsentInfoUpdated(const std::optional<engine::FormError>& error) {
  if (error) return Complete("Consent UpdateError : " + error->message);
  if (Sdk().can_request_ads()) return Complete(std::nullopt);  // the stored facts stay as they are
  // The user needs time to read the form, so the wait starts over with a limit of 10. With 4
  // seconds already counted, the running WaitForConsentForm goes on from 0 and not from 4.
  timeout = 0;
  duration = 10;
  if (AdsManager* manager = AdsManager::Instance()) manager->SetAppOpenAutoShow(false);
  try {
    Sdk().load_and_show_consent_form_if_required(OnMainThread(&AdmobConsentController::OnConsentFormDismissed));
  } catch (const std::exception& e) {
    Complete(std::string("Consent ShowError : ") + e.what());
  }
}

// An error leaves both consent flags as they were. Without one the purposes are read before
// Complete, so the caller's callback already sees the new flags.
void AdmobConsentController::OnConsentFormDismissed(const std::optional<engine::FormError>& error) {
  if (error) return Complete("Consent ShowError : " + error->message);
  CheckPurposeConsent();
  Complete(std::nullopt);
}

// Adds the frame time to timeout until isLoading falls or the limit is passed. The comparison is
// strict: at exactly 5 of 5 seconds it waits one more frame. If the gathering is already complete,
// it ends on its first step.
engine::Routine AdmobConsentController::WaitForConsentForm() {
  for (;;) {
    if (!isLoading) co_return;
    timeout += static_cast<float>(engine::Time::unscaled_delta_time());
    if (timeout > duration) {
      // Without an answer the flags fall back to "not in the EUR area" and "not personalised",
      // stored before Complete so that its callback reads them. The SDK request is not cancelled:
      // a form dismissed later without an error still runs CheckPurposeConsent and overwrites
      // both.
      StoreFlag(kEurArea, false);
      StoreFlag(kPersonalized, false);
      Complete("Consent Timeout : Failed to get consent info within " + FormatSeconds(duration) + " seconds.");
      co_return;
    }
    co_await engine::next_frame();
  }
}

void AdmobConsentController::Complete(const std::optional<std::string>& error) {
  // Empty until the first GatherConsent; a completion before that does nothing.
  if (m_OnComplete) m_OnComplete(error);
}

// Runs on failure and time-out as well as on success, so "UMP_initializeAds" says that a gathering
// ended and not that consent was given. Lowering isLoading is what ends WaitForConsentForm.
void AdmobConsentController::OwnCompletion() {
  isLoading = false;
  StoreFlag(kInitializeAds, true);
}

// ---- purpose check ----

void AdmobConsentController::CheckPurposeConsent() {
  auto& ads = engine::system_of<engine::MobileAds>(engine());
  const std::optional<std::string> purposes = ads.application_preferences_get_string(engine::ConsentInformation::kPurposeConsentsKey);
  // A missing key counts as 0, which stores "UMP_isEurArea" as false.
  const int gdprApplies = ads.application_preferences_get_int(engine::ConsentInformation::kGdprAppliesKey).value_or(0);
  MonetizationLogger::Log("PurposeConsents = " + purposes.value_or("") + ", gdprApplies = " + std::to_string(gdprApplies));
  StoreFlag(kEurArea, gdprApplies == 1);
  // Besides denying personalisation for a missing or short string, this keeps the indexing below
  // in range, as p[9] needs ten characters.
  if (!purposes || purposes->size() < 10) return StoreFlag(kPersonalized, false);
  // TCF purposes 1, 2, 3, 4, 7, 9 and 10; the others do not decide personalisation.
  const std::string& p = *purposes;
  // Purpose n is character n - 1. From "1111001011" the picked characters give "1111111", so ads
  // are personalised although purposes 5, 6 and 8 are 0; "1111001010" gives "1111110" and they are
  // not.
  const std::string acquired{p[0], p[1], p[2], p[3], p[6], p[8], p[9]};
  StoreFlag(kPersonalized, CompareStringWithChars("1111111", acquired));
}

bool AdmobConsentController::CompareStringWithChars(const std::string& consent, const std::string& aquired) {
  // The length test comes first so that the loop can index both strings with one counter.
  if (consent.size() != aquired.size()) return false;
  for (std::size_t i = 0; i < consent.size(); ++i)
    if (consent[i] != aquired[i]) return false;
  return true;
}

// ---- privacy options ----

void AdmobConsentController::ShowPrivacyOptionsForm(Completion onComplete) {
  auto self = engine::Ref<AdmobConsentController>(this);
  // One handler serves both the SDK's answer and a thrown error, so either way the result reaches
  // onComplete through the dispatcher. It bypasses Complete, leaving isLoading and
  // "UMP_initializeAds" untouched.
  auto dismissed = [self, onComplete](std::optional<engine::FormError> error) {
    ThreadDispatcher::Enqueue([self, onComplete, error] {
      AdmobConsentController* controller = self.get_if_alive();
      if (!controller) return;
      // Refreshes the stored flags before onComplete, so a caller that applies consent there uses
      // the new choice. After an error they stay as they were.
      if (!error) controller->CheckPurposeConsent();
      if (onComplete) onComplete(error ? std::optional<std::string>(error->message) : std::nullopt);
    });
  };
  try {
    Sdk().show_privacy_options_form(dismissed);
  } catch (const std::exception& e) {
    dismissed(engine::FormError{0, e.what()});  // a form that failed to show, like one the SDK reports
  }
}
