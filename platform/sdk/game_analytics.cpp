/*
 * Turns progression and design events into "analytics" journal lines at the moment of the call.
 * The event methods do not consult the initialised flag, so events are recorded before
 * initialisation too.
 */
#include "platform/sdk/game_analytics.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

const char* status_name(GAProgressionStatus status) {
  switch (status) {
    case GAProgressionStatus::Undefined: return "Undefined";
    case GAProgressionStatus::Start: return "Start";
    case GAProgressionStatus::Complete: return "Complete";
    case GAProgressionStatus::Fail: return "Fail";
  }
  // A value outside the enumerators, such as one cast from an integer, gets the same name as
  // Undefined.
  return "Undefined";
}

}  // namespace

void GameAnalytics::initialize() {
  check_failure("Initialize");
  initialized_ = true;
}

void GameAnalytics::add_progression_event(GAProgressionStatus status, const std::string& name) {
  check_failure("NewProgressionEvent");
  record("analytics", {{"event", "progression"}, {"status", status_name(status)}, {"name", name}});
}

void GameAnalytics::add_design_event(const std::string& name) {
  check_failure("NewDesignEvent");
  record("analytics", {{"event", "design"}, {"name", name}});
}

}  // namespace engine
