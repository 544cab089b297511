#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct JournalEntry;  // journal_entry.h: what a line holds, for the code that reads the lines

// In-memory record that tests read; listeners print it or write it as JSON lines.
class Journal {
 public:
  using Listener = std::function<void(const JournalEntry&)>;

  Journal();
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  void record(double t, std::string type, nlohmann::json fields);
  [[nodiscard]] const std::vector<JournalEntry>& entries() const { return entries_; }
  [[nodiscard]] std::vector<JournalEntry> of_type(const std::string& type) const;
  void clear();
  void add_listener(Listener listener) { listeners_.push_back(std::move(listener)); }

 private:
  std::vector<JournalEntry> entries_;
  std::vector<Listener> listeners_;
};

}  // namespace engine
