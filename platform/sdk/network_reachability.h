#pragma once
#include "platform/core/engine_system.h"

namespace engine {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

// The device's internet reachability, as the engine reports it. Online (local area network) unless a
// test or the command line says otherwise.
class Network : public EngineSystem {
 public:
  explicit Network(Engine&) {}

  [[nodiscard]] NetworkReachability reachability() const { return reachability_; }
  void set_reachability(NetworkReachability value) { reachability_ = value; }
  void set_online(bool online) {
    reachability_ = online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
  }
  [[nodiscard]] bool online() const { return reachability_ != NetworkReachability::NotReachable; }

 private:
  NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace engine
