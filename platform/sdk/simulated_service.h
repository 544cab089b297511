#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/engine_system.h"
#include "platform/sdk/sdk_error.h"

namespace engine {

// Base of the stand-ins for outside services: each belongs to one engine, writes what it receives to
// the journal and can be told to fail, so tests reach the callers' error paths. Main thread only.
class SimulatedService : public EngineSystem {
 public:
  SimulatedService(Engine& engine, std::string service_name)
      : engine_(engine), service_name_(std::move(service_name)) {}

  // While failing, every operation throws SdkError before it has any effect.
  void set_failing(bool failing) { failing_ = failing; }
  [[nodiscard]] bool failing() const { return failing_; }

 protected:
  void check_failure(std::string_view operation) const {
    if (failing_) throw SdkError(service_name_ + ": " + std::string(operation) + " failed (simulated)");
  }
  // One journal line of the given type, naming the service.
  void record(const std::string& type, nlohmann::json fields);
  [[nodiscard]] Engine& engine() const { return engine_; }

 private:
  Engine& engine_;
  std::string service_name_;
  bool failing_ = false;
};

}  // namespace engine
