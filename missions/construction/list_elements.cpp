/*
 * Logs a list as too short once per list name; later misses under that name stay silent, even for
 * another index.
 */
#include "missions/construction/list_elements.h"

#include "platform/core/facades.h"

void ListElements::report(std::string_view list_name, int index, std::size_t size) {
  if (!reported_.emplace(list_name).second) return;
  engine::Debug::log_warning(std::string(list_name) + " has " + std::to_string(size) + " entries, too few for entry " +
                             std::to_string(index) + "; the steps that need a missing entry go on without it.");
}
