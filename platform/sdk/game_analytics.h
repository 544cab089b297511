/*
 * Declares a simulated analytics service that journals progression and design events and remembers
 * whether it was initialised.
 */
#pragma once
#include <string>

#include "platform/sdk/simulated_service.h"

namespace engine {

enum class GAProgressionStatus { Undefined, Start, Complete, Fail };

// Stand-in for the GameAnalytics progression service: progression and design events.
class GameAnalytics : public SimulatedService {
 public:
  explicit GameAnalytics(Engine& engine) : SimulatedService(engine, "GameAnalytics") {}

  void initialize();
  [[nodiscard]] bool initialized() const { return initialized_; }
  void add_progression_event(GAProgressionStatus status, const std::string& name);
  void add_design_event(const std::string& name);

 private:
  // Set by initialize() and not cleared again; adding an event does not depend on it.
  bool initialized_ = false;
};

}  // namespace engine
