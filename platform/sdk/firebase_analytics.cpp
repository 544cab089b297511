/*
 * Simulates the analytics SDK by turning logged events and consent settings into "analytics"
 * journal lines during the call itself. The dependency check is the one operation that answers
 * later, through the delivery schedule.
 */
#include "platform/sdk/firebase_analytics.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

const char* consent_type_name(FirebaseConsentType type) {
  switch (type) {
    case FirebaseConsentType::AdStorage: return "ad_storage";
    case FirebaseConsentType::AnalyticsStorage: return "analytics_storage";
    case FirebaseConsentType::AdUserData: return "ad_user_data";
    case FirebaseConsentType::AdPersonalization: return "ad_personalization";
  }
  return "unknown";
}

}  // namespace

void FirebaseAnalytics::check_and_fix_dependencies_async(Continuation continuation) {
  check_failure("CheckAndFixDependenciesAsync");
  // The status is copied at the call, so a later set_dependency_status does not alter a check
  // already under way.
  const FirebaseDependencyStatus status = dependency_status_;
  schedule_.at(0, [continuation = std::move(continuation), status]() -> std::function<void()> {
    if (!continuation) return nullptr;
    return [continuation, status] { continuation(status); };
  });
}

void FirebaseAnalytics::log_event(const std::string& name, const std::vector<FirebaseParameter>& parameters) {
  check_failure("LogEvent");
  nlohmann::json list = nlohmann::json::array();  // in the order given, as the service receives them
  // Each parameter becomes a [name, value] pair, such as ["level", 3.0], with strings and numbers
  // keeping their JSON type. An array of pairs also keeps repeated names, which an object would
  // merge.
  for (const auto& p : parameters)
    std::visit([&](const auto& v) { list.push_back({p.name, v}); }, p.value);
  record("analytics", {{"event", name}, {"parameters", std::move(list)}});
}

void FirebaseAnalytics::set_consent(const std::map<FirebaseConsentType, FirebaseConsentStatus>& consent) {
  check_failure("SetConsent");
  nlohmann::json states = nlohmann::json::object();
  // A consent type absent from the map is left out of the line, not reported as denied.
  for (const auto& [type, status] : consent)
    states[consent_type_name(type)] = status == FirebaseConsentStatus::Granted ? "granted" : "denied";
  record("analytics", {{"event", "consent"}, {"consent", std::move(states)}});
}

}  // namespace engine
