#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "scenes/scene_table.h"

namespace engine {
class Engine;
}

namespace app {

// How the ad networks answer: every load fills, none fills, loads take long, or every call of the ad
// and consent SDKs fails.
enum class AdFill { Fill, NoFill, Slow, Fail };

inline constexpr double kMaxMinutes = 1440;  // one simulated day

struct RunOptions {
  bool autoplay = false;
  std::uint64_t seed = 1;
  std::optional<std::string> start_scene;
  std::optional<std::string> until_scene;
  double minutes = 30;  // simulated, 0 to kMaxMinutes
  std::optional<std::filesystem::path> store_file;  // none: the default file under the user's data folder
  std::optional<std::filesystem::path> journal_file;
  bool offline = false;
  AdFill ads = AdFill::Fill;
  int screen_width = 1920;
  int screen_height = 1080;
  bool quiet = false;
  bool help = false;
  scenes::MinigameSet minigames = scenes::MinigameSet::Live;  // which set's scene data the mini-game scenes hold
  std::string max_sdk_key;  // from the environment (TRUCKGAME_MAX_SDK_KEY): a secret of the build, never an argument
  // Never set from the command line: an in-process run may register scenes of its own beside the game's.
  std::function<void(engine::Engine&)> extra_scenes;
};

struct ParsedCommandLine {
  std::optional<RunOptions> options;  // set when the arguments were valid
  std::string error;                  // one line, when they were not
};

// A value that is itself a flag ("--store --autoplay") is a missing value.
[[nodiscard]] ParsedCommandLine parse_command_line(const std::vector<std::string>& arguments);
[[nodiscard]] std::string usage();
// The error line when the journal file would be the store file or one of its SQLite side files, else "".
[[nodiscard]] std::string journal_clash(const std::filesystem::path& journal, const std::filesystem::path& store);

}  // namespace app
