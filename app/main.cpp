/*
 * Parses the arguments, answers bad ones and --help itself, and otherwise returns run_game()'s
 * result as the exit code.
 */
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_run.h"
#include "app/terminal_text.h"

int main(int argc, char** argv) {
  // A closed stdout (truckgame | head -1) ends the printing, not the run: writes then fail quietly.
  std::signal(SIGPIPE, SIG_IGN);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const app::ParsedCommandLine parsed = app::parse_command_line(arguments);
  if (!parsed.options) {
    std::cerr << "truckgame: " << app::terminal_safe(parsed.error) << "\n" << app::usage();
    return app::kExitBadArguments;
  }
  // Reached only when every argument was valid, so a bad one beside --help still gives the error.
  if (parsed.options->help) {
    std::cout << app::usage();
    return app::kExitNormal;
  }
  app::RunOptions options = *parsed.options;
  // getenv() returns null for an unset variable, which leaves the key empty.
  if (const char* key = std::getenv("TRUCKGAME_MAX_SDK_KEY")) options.max_sdk_key = key;
  return app::run_game(options, std::cout, std::cerr);
}
