#pragma once
#include <string>

#include "platform/core/behaviour.h"

// Small AppMetrica event senders; each catches and logs what the service throws.
class AppMetricaReportEvent : public engine::Behaviour {
 public:
  static void ReportEvent(const std::string& myevent);
  static void SendEvent_Level_Status_GamePlay(const std::string& Level_Name, const std::string& Scene_Name,
                                              const std::string& status);
  static void SendEvent_Level_Status_Assembling(const std::string& Level_Name, const std::string& Scene_Name,
                                                const std::string& status);
};
