#pragma once
#include <iosfwd>

#include "app/command_line.h"

namespace app {

enum ExitCode { kExitNormal = 0, kExitUncaughtError = 1, kExitBadArguments = 2, kExitUntilNotReached = 3 };

// Boots the game headless and runs frames as fast as it can until the run ends. Prints one line per
// journal entry (unless quiet) and a summary. Returns the process exit code.
int run_game(const RunOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
