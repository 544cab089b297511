/*
 * Starts Firebase and passes on the stored consent choice. Initialize returns before the outcome
 * is known: the dependency check finishes later through a callback, which raises hasInitialized,
 * the flag AnalyticsManager tests before sending ad revenue to Firebase.
 */
#include "services/analytics/FirebaseManager.h"

#include "platform/core/engine_system.h"
#include "platform/core/facades.h"
#include "platform/sdk/firebase_analytics.h"
#include "services/ads/ThreadDispatcher.h"
#include "services/analytics/AnalyticsGuard.h"

void FirebaseManager::Initialize() {
  analytics_guard("FirebaseManager.Initialize", [] {
    // Cleared first, so that after a repeated call Firebase revenue events stop until the new
    // check succeeds.
    hasInitialized = false;
    auto& firebase = engine::current_system<engine::FirebaseAnalytics>();
    firebase.set_log_level(engine::FirebaseLogLevel::Error);
    // Runs on the SDK's thread: it touches only the thread-safe switch and the flag, and leaves its log
    // line to the main thread, where the engine log lives.
    firebase.check_and_fix_dependencies_async([&firebase](engine::FirebaseDependencyStatus status) {
      // With any other status the flag stays false and Firebase revenue events are skipped.
      if (status != engine::FirebaseDependencyStatus::Available) return;
      // Collection is switched on before the flag is raised, because events may be sent as soon as
      // the flag reads true.
      firebase.set_analytics_collection_enabled(true);
      hasInitialized = true;
      ThreadDispatcher::Enqueue([] { engine::Debug::log("Enabling firebase Analytics"); });
    });
  });
}

void FirebaseManager::UpdateConsentStatus() {
  analytics_guard("FirebaseManager.UpdateConsentStatus", [] {
    // A missing key reads as 1, so consent counts as granted until another value is stored; any
    // value but 1 denies it.
    const bool personalized = engine::Prefs::get_int("UMP_isPersonalized", 1) == 1;
    const auto state = personalized ? engine::FirebaseConsentStatus::Granted : engine::FirebaseConsentStatus::Denied;
    using engine::FirebaseConsentType;
    engine::current_system<engine::FirebaseAnalytics>().set_consent({{FirebaseConsentType::AdStorage, state},
                                                                              {FirebaseConsentType::AnalyticsStorage, state},
                                                                              {FirebaseConsentType::AdUserData, state},
                                                                              {FirebaseConsentType::AdPersonalization, state}});
  });
}
