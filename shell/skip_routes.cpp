/*
 * Keeps the routes in a function-local static, built on first use and so ready during static
 * initialisation too.
 */
#include "shell/skip_routes.h"

namespace {

std::vector<SkipRoute>& routes() {
  static std::vector<SkipRoute> table;
  return table;
}

}  // namespace

const std::vector<SkipRoute>& skip_routes() { return routes(); }

// Replaces the whole table, so references to earlier routes become invalid.
void install_skip_routes(std::vector<SkipRoute> table) { routes() = std::move(table); }
