/*
 * Appends entries in call order, passes each one to the listeners, and copies out those of one
 * type.
 */
#include "platform/core/journal.h"

#include "platform/core/journal_entry.h"

namespace engine {

nlohmann::json JournalEntry::to_json() const {
  nlohmann::json line = {{"t", t}, {"type", type}};
  // Fields go in last, so one keyed "t" or "type" replaces the value set above.
  for (const auto& [key, value] : fields.items()) line[key] = value;
  return line;
}

// Defaulted here because destroying the vector needs the complete JournalEntry, which the header
// only declares.
Journal::Journal() = default;
Journal::~Journal() = default;

void Journal::record(double t, std::string type, nlohmann::json fields) {
  entries_.push_back({t, std::move(type), std::move(fields)});
  for (const auto& listener : listeners_) listener(entries_.back());
}

void Journal::clear() { entries_.clear(); }

std::vector<JournalEntry> Journal::of_type(const std::string& type) const {
  std::vector<JournalEntry> out;
  for (const auto& e : entries_)
    if (e.type == type) out.push_back(e);
  return out;
}

}  // namespace engine
