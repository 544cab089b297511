#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/journal_entry.h"

namespace testing_support {

// The journal's analytics of one event, in order, one line each: a custom event's JSON text, or a
// progression event's status and name ("Complete Construction Scene 02_Washing").
inline std::vector<std::string> analytics_lines(const engine::Journal& journal, std::string_view event) {
  std::vector<std::string> lines;
  for (const auto& entry : journal.of_type("analytics")) {
    if (entry.fields.value("event", "") != event) continue;
    lines.push_back(entry.fields.contains("json") ? entry.fields["json"].get<std::string>()
                                                  : entry.fields["status"].get<std::string>() + " " +
                                                        entry.fields["name"].get<std::string>());
  }
  return lines;
}

}  // namespace testing_support
