#pragma once
#include <atomic>

// Starts Firebase Analytics and hands it the consent state.
class FirebaseManager {
 public:
  // True once Firebase reported its dependencies available. Written by the SDK's continuation thread,
  // read by the revenue reports on the main thread.
  static inline std::atomic<bool> hasInitialized = false;

  // Starts the dependency check; when it answers "available", collection is switched on and the flag set.
  static void Initialize();
  // Grants or denies the four consent types by the stored personalisation flag ("UMP_isPersonalized").
  static void UpdateConsentStatus();

  static void reset_run_state() { hasInitialized = false; }
};
