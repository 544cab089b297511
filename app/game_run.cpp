#include "app/game_run.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <ostream>
#include <set>
#include <vector>

#include "app/autoplay_child.h"
#include "platform/core/engine.h"
#include "platform/sdk/applovin_max.h"
#include "platform/sdk/mobile_ads.h"
#include "platform/sdk/network_reachability.h"
#include "platform/ui/event_system.h"
#include "platform/store/key_value_store.h"
#include "scenes/scene_table.h"

namespace app {
namespace {

// Stored text is kept byte for byte, so it may not be valid UTF-8: replace such bytes when printing.
std::string to_text(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string describe(const engine::JournalEntry& entry) {
  const auto& f = entry.fields;
  if (entry.type == "scene") return f.value("name", "");
  if (entry.type == "key") return f.value("key", "") + " = " + (f["value"].is_null() ? "(deleted)" : to_text(f["value"]));
  return to_text(f);
}

std::string stamp(double t) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "[%9.3f]", t);
  return buffer;
}

// The game's own folder under the user's data folder.
constexpr const char* kDataFolder = "truckgame";

engine::EngineOptions engine_options(const RunOptions& o) {
  engine::EngineOptions e;
  e.seed = o.seed;
  e.store_file = o.store_file ? *o.store_file : engine::KeyValueStore::default_path(kDataFolder);
  e.device.screen_width = o.screen_width;
  e.device.screen_height = o.screen_height;
  return e;
}

constexpr double kSlowAdLoadSeconds = 8;

// --ads: every format of both ad SDKs fills, never fills, or fills slowly.
void simulate_ad_fill(engine::Engine& e, AdFill fill) {
  if (fill == AdFill::Fill) return;
  auto& admob = e.system<engine::MobileAds>();
  for (auto kind : {engine::AdKind::Banner, engine::AdKind::MediumRectangle, engine::AdKind::Interstitial,
                    engine::AdKind::Rewarded, engine::AdKind::AppOpen}) {
    auto& simulation = admob.simulate(kind);
    if (fill == AdFill::NoFill) simulation.outcome = engine::MobileAds::LoadOutcome::NoFill;
    else simulation.load_seconds = kSlowAdLoadSeconds;
  }
  auto& max = e.system<engine::AppLovinMax>();
  for (auto format : {engine::MaxAdFormat::Banner, engine::MaxAdFormat::Interstitial, engine::MaxAdFormat::Rewarded}) {
    auto& simulation = max.simulate(format);
    if (fill == AdFill::NoFill) simulation.outcome = engine::AppLovinMax::LoadOutcome::NoFill;
    else simulation.load_seconds = kSlowAdLoadSeconds;
  }
}

struct Summary {
  std::vector<std::string> scenes;
  std::chrono::steady_clock::time_point wall_start = std::chrono::steady_clock::now();
};

void print_summary(engine::Engine& e, const Summary& s, std::ostream& out) {
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - s.wall_start).count();
  std::string visited;
  for (const auto& name : s.scenes) visited += (visited.empty() ? "" : ", ") + name;
  out << "summary: simulated " << e.clock().realtime_since_startup() << " s, " << e.clock().frame_count()
      << " frames, wall " << wall << " s, scenes visited: " << (visited.empty() ? "none" : visited) << "\n";
}

}  // namespace

int run_game(const RunOptions& options, std::ostream& out, std::ostream& err) {
  std::unique_ptr<engine::Engine> game;
  try {
    game = std::make_unique<engine::Engine>(engine_options(options));
  } catch (const std::exception& ex) {
    err << "truckgame: " << ex.what() << "\n";
    return kExitUncaughtError;
  }
  engine::Engine& e = *game;
  for (const auto& message : e.store_messages()) err << "truckgame: " << message << "\n";

  std::ofstream journal_file;
  if (options.journal_file) {
    journal_file.open(*options.journal_file, std::ios::trunc);
    if (!journal_file) {
      err << "truckgame: can't write the journal file " << options.journal_file->string() << "\n";
      return kExitBadArguments;
    }
  }
  Summary summary;
  e.journal().add_listener([&](const engine::JournalEntry& entry) {
    if (entry.type == "scene") summary.scenes.push_back(entry.fields.value("name", ""));
    if (!options.quiet) out << stamp(entry.t) << " " << entry.type << " " << describe(entry) << "\n";
    if (journal_file) journal_file << to_text(entry.to_json()) << "\n";
  });

  e.system<engine::Network>().set_online(!options.offline);
  simulate_ad_fill(e, options.ads);
  e.system<engine::EventSystem>();  // input and pointer events, and the touch injector the child uses
  const scenes::SceneTable table({.max_sdk_key = options.max_sdk_key});
  table.register_all(e);
  for (const auto* named : {&options.start_scene, &options.until_scene}) {
    if (!*named || e.scenes().has_scene(**named)) continue;
    try {
      e.scenes().load(**named);  // throws the engine's message naming the registered scenes
    } catch (const std::exception& ex) {
      err << "truckgame: " << ex.what() << "\n" << usage();
    }
    return kExitBadArguments;
  }
  std::unique_ptr<AutoplayChild> child;
  if (options.autoplay) child = std::make_unique<AutoplayChild>(e, table);

  const double limit = options.minutes * 60.0;
  try {
    e.boot(options.start_scene);
    for (;;) {
      if (options.until_scene && e.scenes().active_scene_name() == *options.until_scene) break;
      if (e.device().quit_requested()) break;
      if (e.clock().realtime_since_startup() + engine::FrameClock::kEpsilon >= limit) {
        if (options.until_scene) {
          print_summary(e, summary, out);
          err << "truckgame: '" << *options.until_scene << "' was not reached within " << options.minutes
              << " simulated minutes\n";
          return kExitUntilNotReached;
        }
        break;
      }
      e.step_frame();
    }
  } catch (const std::exception& ex) {
    e.record("error", {{"message", ex.what()}, {"scene", e.scenes().active_scene_name()}});
    err << "truckgame: uncaught error in scene '" << e.scenes().active_scene_name() << "' at "
        << e.clock().realtime_since_startup() << " s: " << ex.what() << "\n";
    print_summary(e, summary, out);
    return kExitUncaughtError;
  }
  print_summary(e, summary, out);
  return kExitNormal;
}

}  // namespace app
