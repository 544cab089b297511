#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// One thing the outside world saw: a scene change, a stored key, an ad, an analytics event, a toast...
struct JournalEntry {
  double t = 0;      // simulated seconds since start-up (unscaled)
  std::string type;  // scene, key, ad, reward, analytics, toast, url, notification, vibrate, quit, store, error
  nlohmann::json fields = nlohmann::json::object();

  [[nodiscard]] nlohmann::json to_json() const;  // {"t":..,"type":..,<fields>}
};

// In-memory record that tests read; listeners print it or write it as JSON lines.
class Journal {
 public:
  using Listener = std::function<void(const JournalEntry&)>;

  void record(double t, std::string type, nlohmann::json fields);
  [[nodiscard]] const std::vector<JournalEntry>& entries() const { return entries_; }
  [[nodiscard]] std::vector<JournalEntry> of_type(const std::string& type) const;
  void clear() { entries_.clear(); }
  void add_listener(Listener listener) { listeners_.push_back(std::move(listener)); }

 private:
  std::vector<JournalEntry> entries_;
  std::vector<Listener> listeners_;
};

}  // namespace engine
