#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/routine.h"
#include "platform/sdk/consent_information.h"

// Asks the consent SDK whether the user must consent to ads, shows its consent form when required,
// and keeps two stored facts derived from the IAB TCF keys the SDK writes: whether the GDPR applies
// ("UMP_isEurArea") and whether personalised ads are allowed ("UMP_isPersonalized"). Persistent, on
// the ad manager's object. The SDK answers on its own thread; each answer is posted to the
// main-thread dispatcher, because the key-value store and the ad manager are main-thread only.
class AdmobConsentController : public engine::Behaviour {
 public:
  // Null on success, else the failure's message. Runs on the main thread.
  using Completion = std::function<void(const std::optional<std::string>& error)>;

  // Scene data: a hashed test device (32 upper-case hexadecimal digits and an underscore), debug only.
  std::string TestDeviceID = "5D41402ABC4B2A76B9719D911017C592_";
  float timeout = 0;   // real seconds counted while waiting
  float duration = 5;  // the waiting limit; 10 once a consent form is needed
  bool isLoading = false;

  // Stored facts; each true only when its key holds exactly 1.
  [[nodiscard]] static bool CanInitializeAds();  // "UMP_initializeAds" (default 0): a gathering completed
  [[nodiscard]] static bool isEurArea();         // "UMP_isEurArea" (default 0)
  [[nodiscard]] static bool isPersonalized();    // "UMP_isPersonalized" (default 1)
  [[nodiscard]] bool PrivacyOptionsRequired() const;

  // Starts a gathering; onComplete runs at each completion (an answer after a time-out completes again).
  void GatherConsent(bool debugConsent, bool targetUnderAge, Completion onComplete);
  // Ends when the gathering completes or times out (unscaled time: runs on at time scale 0).
  engine::Routine WaitForConsentForm();
  // Shows the privacy-options form; onComplete gets the SDK's error message alone, or null.
  void ShowPrivacyOptionsForm(Completion onComplete);

 private:
  [[nodiscard]] engine::ConsentInformation& Sdk() const;
  [[nodiscard]] engine::ConsentRequestParameters GetRequestParameters(bool debugConsent, bool targetUnderAge) const;
  [[nodiscard]] engine::ConsentDebugSettings GetDebugSettings() const;
  void OnConsentInfoUpdated(const std::optional<engine::FormError>& error);
  void OnConsentFormDismissed(const std::optional<engine::FormError>& error);
  void CheckPurposeConsent();
  [[nodiscard]] static bool CompareStringWithChars(const std::string& consent, const std::string& aquired);
  void Complete(const std::optional<std::string>& error);
  void OwnCompletion();
  // The SDK's answer, handed to the main thread; dropped if this controller is gone by then.
  [[nodiscard]] engine::ConsentCallback OnMainThread(void (AdmobConsentController::*step)(const std::optional<engine::FormError>&));

  Completion m_OnComplete;
};
