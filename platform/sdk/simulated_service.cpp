/*
 * Stamps a journal entry with the service's name, replacing any "service" field the caller gave.
 */
#include "platform/sdk/simulated_service.h"

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"

namespace engine {

void SimulatedService::record(const std::string& type, nlohmann::json fields) {
  fields["service"] = service_name_;
  engine_.record(type, std::move(fields));
}

}  // namespace engine
