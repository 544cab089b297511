/*
 * Sends AppMetrica events through static functions, so no instance is needed. ReportEvent sends a
 * bare name, while both level senders go through send_level_status; a service failure ends as a
 * log line.
 */
#include "services/analytics/AppMetricaReportEvent.h"

#include <typeinfo>

#include <nlohmann/json.hpp>

#include "platform/core/engine_system.h"
#include "platform/core/facades.h"
#include "platform/sdk/app_metrica.h"

namespace {

// The catch blocks log what they caught; a log that is not there (no engine) loses the line, not the caller.
void log_quietly(const std::string& text) noexcept {
  try {
    engine::Debug::log(text);
  } catch (...) {
  }
}

void send_level_status(const std::string& level, const std::string& scene, const std::string& status) {
  try {
    // The level is the event name and the scene is the key of a one-pair object: scene "Garage"
    // with status "done" gives {"Garage":"done"}.
    engine::current_system<engine::AppMetrica>().report_event(level, nlohmann::json{{scene, status}});
  } catch (const std::exception& e) {
    log_quietly(engine::readable_type_name(typeid(e).name()) + ": " + e.what());
  } catch (...) {
    log_quietly("unknown exception");
  }
}

}  // namespace

void AppMetricaReportEvent::ReportEvent(const std::string& myevent) {
  try {
    engine::current_system<engine::AppMetrica>().report_event(myevent);
  } catch (const std::exception& e) {
    log_quietly(e.what());
  } catch (...) {
    log_quietly("unknown exception");
  }
}

// Sends exactly what the Assembling variant sends for the same arguments, so the two can be told
// apart in reports only by the names and status passed in.
void AppMetricaReportEvent::SendEvent_Level_Status_GamePlay(const std::string& Level_Name, const std::string& Scene_Name,
                                                            const std::string& status) {
  send_level_status(Level_Name, Scene_Name, status);
}

void AppMetricaReportEvent::SendEvent_Level_Status_Assembling(const std::string& Level_Name,
                                                              const std::string& Scene_Name, const std::string& status) {
  send_level_status(Level_Name, Scene_Name, status);
}
