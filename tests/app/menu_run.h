#pragma once
#include <filesystem>

#include "app/command_line.h"

namespace testing_support {

// An in-process run in which the scripted child plays from the start-up scene until the menu opens,
// printing only its summary, on the store `store`.
inline app::RunOptions autoplay_to_the_menu(const std::filesystem::path& store) {
  app::RunOptions options;
  options.autoplay = true;
  options.until_scene = "MainMenu";
  options.minutes = 5;
  options.quiet = true;
  options.store_file = store;
  return options;
}

}  // namespace testing_support
