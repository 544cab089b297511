#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/simulated_service.h"

namespace engine {

// One asynchronous step of the cloud services (initialisation, sign-in). It completes on the main
// thread, at the start of the first frame after its delay of real time, either done or faulted.
class CloudTask {
 public:
  [[nodiscard]] bool is_completed() const { return completed_; }
  [[nodiscard]] bool is_faulted() const { return completed_ && error_.has_value(); }
  [[nodiscard]] const std::string& error() const { return *error_; }  // only when faulted

 private:
  friend class CloudTaskQueue;
  bool completed_ = false;
  std::optional<std::string> error_;
};

// The tasks of one service that are still running, completed by a frame-start hook.
class CloudTaskQueue {
 public:
  CloudTaskQueue(Engine& engine, std::function<void(bool faulted)> on_complete);
  std::shared_ptr<CloudTask> begin(double delay_seconds, std::optional<std::string> error);

 private:
  void complete_due();
  struct Running {
    double due;
    std::optional<std::string> error;
    std::shared_ptr<CloudTask> task;
  };
  Engine& engine_;
  std::function<void(bool)> on_complete_;
  std::vector<Running> running_;
};

// Stand-in for the cloud services' initialisation, which the remote configuration and the sign-in
// need first. Tests choose its delay and an error it completes with. Journal lines "cloud".
class CloudServices : public SimulatedService {
 public:
  explicit CloudServices(Engine& engine);

  void set_delay(double seconds) { delay_ = seconds; }
  void set_error(std::optional<std::string> error) { error_ = std::move(error); }

  std::shared_ptr<CloudTask> initialize();
  [[nodiscard]] bool initialized() const { return initialized_; }
  [[nodiscard]] int initialize_calls() const { return initialize_calls_; }

 private:
  CloudTaskQueue tasks_;
  double delay_ = 0.1;
  std::optional<std::string> error_;
  bool initialized_ = false;
  int initialize_calls_ = 0;
};

// Stand-in for the authentication service's anonymous sign-in. A signed-in player is kept by the
// service across launches; tests set that with set_signed_in. Journal lines "cloud".
class AuthenticationService : public SimulatedService {
 public:
  explicit AuthenticationService(Engine& engine);

  void set_delay(double seconds) { delay_ = seconds; }
  void set_error(std::optional<std::string> error) { error_ = std::move(error); }
  void set_signed_in(bool signed_in) { signed_in_ = signed_in; }

  [[nodiscard]] bool is_signed_in() const { return signed_in_; }
  // Needs the cloud services initialised: before that the task faults.
  std::shared_ptr<CloudTask> sign_in_anonymously();
  [[nodiscard]] int sign_in_calls() const { return sign_in_calls_; }

 private:
  CloudTaskQueue tasks_;
  double delay_ = 0.1;
  std::optional<std::string> error_;
  bool signed_in_ = false;
  int sign_in_calls_ = 0;
};

}  // namespace engine
