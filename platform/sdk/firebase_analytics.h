#pragma once
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/sdk/sdk_delivery_schedule.h"
#include "platform/sdk/simulated_service.h"

namespace engine {

enum class FirebaseDependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
enum class FirebaseLogLevel { Verbose, Debug, Info, Warning, Error, Assert };
enum class FirebaseConsentType { AdStorage, AnalyticsStorage, AdUserData, AdPersonalization };
enum class FirebaseConsentStatus { Granted, Denied };

struct FirebaseParameter {
  std::string name;
  std::variant<std::string, double> value;
};

// Stand-in for Firebase Analytics: the dependency check (its continuation runs on the SDK's worker
// thread, at the start of the next frame), the log level, analytics collection, logged events and the
// consent state.
class FirebaseAnalytics : public SimulatedService {
 public:
  using Continuation = std::function<void(FirebaseDependencyStatus)>;
  explicit FirebaseAnalytics(Engine& engine) : SimulatedService(engine, "Firebase"), schedule_(engine) {}

  // Simulation: what the dependency check will answer.
  void set_dependency_status(FirebaseDependencyStatus status) { dependency_status_ = status; }

  // Starts the check; `continuation` runs on the SDK's worker thread with the result at the start of
  // the next frame, while the main thread waits for it.
  void check_and_fix_dependencies_async(Continuation continuation);

  void set_log_level(FirebaseLogLevel level) { log_level_ = level; }
  [[nodiscard]] FirebaseLogLevel log_level() const { return log_level_; }
  // Safe from any thread: the start-up continuation switches collection on where it runs.
  void set_analytics_collection_enabled(bool on) { collection_enabled_ = on; }
  [[nodiscard]] bool analytics_collection_enabled() const { return collection_enabled_; }

  void log_event(const std::string& name, const std::vector<FirebaseParameter>& parameters);
  void set_consent(const std::map<FirebaseConsentType, FirebaseConsentStatus>& consent);

 private:
  FirebaseDependencyStatus dependency_status_ = FirebaseDependencyStatus::Available;
  FirebaseLogLevel log_level_ = FirebaseLogLevel::Info;
  std::atomic<bool> collection_enabled_ = false;
  SdkDeliverySchedule schedule_;  // last: its worker is joined before the state above goes
};

}  // namespace engine
