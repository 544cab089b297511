#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/journal.h"

namespace engine {

// One thing the outside world saw: a scene change, a stored key, an ad, an analytics event, a toast...
struct JournalEntry {
  double t = 0;      // simulated seconds since start-up (unscaled)
  std::string type;  // scene, key, ad, reward, analytics, toast, url, notification, vibrate, quit, store, error
  nlohmann::json fields = nlohmann::json::object();

  [[nodiscard]] nlohmann::json to_json() const;  // {"t":..,"type":..,<fields>}
};

}  // namespace engine
