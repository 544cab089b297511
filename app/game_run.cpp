#include "app/game_run.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/autoplay_child.h"
#include "app/journal_file.h"
#include "app/terminal_text.h"
#include "platform/core/engine.h"
#include "platform/core/journal_entry.h"
#include "platform/sdk/applovin_max.h"
#include "platform/sdk/consent_information.h"
#include "platform/sdk/mobile_ads.h"
#include "platform/sdk/network_reachability.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/event_system.h"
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

// As a stream prints it: 0.05 as "0.05", 38.61666 as "38.6167".
std::string number_text(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

std::string stamp(double t) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "[%9.3f]", t);
  return buffer;
}

// The game's own folder under the user's data folder.
constexpr const char* kDataFolder = "truckgame";

// What the store says about itself: its failures and its recovery go to stderr as well.
bool is_store_report(const engine::JournalEntry& entry) {
  return entry.type == "store" || (entry.type == "error" && entry.fields.value("source", "") == "store");
}

// A callback that failed alone under the engine's error rule.
bool is_callback_error(const engine::JournalEntry& entry) {
  return entry.type == "error" && entry.fields.contains("method");
}

// The first few failed callbacks are told on stderr; the rest only in the journal and the count.
constexpr int kToldCallbackErrors = 10;

constexpr double kSlowAdLoadSeconds = 8;

// --ads: every format of both ad SDKs fills, never fills or fills slowly; or every call of the ad and
// consent SDKs fails: the calls that can throw do, and what still answers reports an error.
void simulate_ad_fill(engine::Engine& e, AdFill fill) {
  if (fill == AdFill::Fill) return;
  auto& admob = e.system<engine::MobileAds>();
  auto& max = e.system<engine::AppLovinMax>();
  for (auto kind : {engine::AdKind::Banner, engine::AdKind::MediumRectangle, engine::AdKind::Interstitial,
                    engine::AdKind::Rewarded, engine::AdKind::AppOpen}) {
    auto& simulation = admob.simulate(kind);
    if (fill == AdFill::NoFill) simulation.outcome = engine::MobileAds::LoadOutcome::NoFill;
    if (fill == AdFill::Fail) simulation.outcome = engine::MobileAds::LoadOutcome::Error;
    if (fill == AdFill::Slow) simulation.load_seconds = kSlowAdLoadSeconds;
  }
  for (auto format : {engine::MaxAdFormat::Banner, engine::MaxAdFormat::Interstitial, engine::MaxAdFormat::Rewarded}) {
    auto& simulation = max.simulate(format);
    if (fill == AdFill::NoFill) simulation.outcome = engine::AppLovinMax::LoadOutcome::NoFill;
    if (fill == AdFill::Fail) simulation.outcome = engine::AppLovinMax::LoadOutcome::Error;
    if (fill == AdFill::Slow) simulation.load_seconds = kSlowAdLoadSeconds;
  }
  if (fill != AdFill::Fail) return;
  auto& consent = e.system<engine::ConsentInformation>();
  consent.simulate().update_error = engine::FormError{1, "Consent service failed (simulated)"};
  consent.simulate().form_error = engine::FormError{2, "Consent form failed (simulated)"};
  consent.simulate().privacy_form_error = engine::FormError{3, "Privacy options form failed (simulated)"};
  admob.set_failing(true);
  max.set_failing(true);
  consent.set_failing(true);
}

// One run of the executable. The journal file and the summary are declared before the engine, so
// they outlive it: what is journaled while the engine shuts down still reaches them.
class Run {
 public:
  Run(const RunOptions& options, std::ostream& out, std::ostream& err) : options_(options), out_(out), err_(err) {}
  int play();

 private:
  int start();  // exit code when the run cannot start, else -1
  int play_frames();
  int finish(int exit_code);
  void on_entry(const engine::JournalEntry& entry);
  void say(const std::string& line) { err_ << "truckgame: " << terminal_safe(line) << "\n"; }
  void print_summary(bool unsaved);

  const RunOptions& options_;
  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<JournalFile> journal_file_;
  bool journal_failure_told_ = false;
  int callback_errors_told_ = 0;
  std::vector<std::string> scenes_;
  std::chrono::steady_clock::time_point wall_start_ = std::chrono::steady_clock::now();
  std::optional<scenes::SceneTable> table_;
  std::unique_ptr<engine::Engine> engine_;  // after everything it journals to
  std::unique_ptr<AutoplayChild> child_;
};

int Run::play() {
  if (const int refused = start(); refused >= 0) return refused;
  return finish(play_frames());
}

int Run::start() {
  engine::EngineOptions e;
  e.seed = options_.seed;
  e.device.screen_width = options_.screen_width;
  e.device.screen_height = options_.screen_height;
  e.strict_errors = false;  // a failing callback fails alone, as on the phone; the run counts it
  try {
    e.store_file = options_.store_file ? *options_.store_file : engine::KeyValueStore::default_path(kDataFolder);
    if (options_.journal_file) {
      if (const std::string clash = journal_clash(*options_.journal_file, *e.store_file); !clash.empty()) {
        say(clash);
        return kExitBadArguments;
      }
    }
    engine_ = std::make_unique<engine::Engine>(std::move(e));
  } catch (const engine::StorePathError& refused) {
    say(refused.what());
    return kExitBadArguments;
  } catch (const std::exception& ex) {
    say(ex.what());
    return kExitUncaughtError;
  }
  for (const auto& message : engine_->store_messages()) say(message);
  if (options_.journal_file) {
    std::string error;
    journal_file_ = JournalFile::open(*options_.journal_file, error);
    if (!journal_file_) {
      say("can't write the journal file \"" + options_.journal_file->string() + "\": " + error);
      return kExitBadArguments;
    }
  }
  engine_->journal().add_listener([this](const engine::JournalEntry& entry) { on_entry(entry); });

  engine::Engine& game = *engine_;
  game.system<engine::Network>().set_online(!options_.offline);
  simulate_ad_fill(game, options_.ads);
  game.system<engine::EventSystem>();  // input and pointer events, and the touch injector the child uses
  table_.emplace(scenes::SceneOptions{.minigames = options_.minigames, .max_sdk_key = options_.max_sdk_key});
  table_->register_all(game);
  if (options_.extra_scenes) options_.extra_scenes(game);
  for (const auto* named : {&options_.start_scene, &options_.until_scene}) {
    if (!*named || game.scenes().has_scene(**named)) continue;
    try {
      game.scenes().load(**named);  // throws the engine's message naming the registered scenes
    } catch (const std::exception& ex) {
      say(ex.what());
      err_ << usage();
    }
    return kExitBadArguments;
  }
  if (options_.autoplay) child_ = std::make_unique<AutoplayChild>(game, *table_);
  return -1;
}

int Run::play_frames() {
  engine::Engine& game = *engine_;
  const double limit = options_.minutes * 60.0;
  try {
    game.boot(options_.start_scene);
    for (;;) {
      if (options_.until_scene && game.scenes().active_scene_name() == *options_.until_scene) return kExitNormal;
      if (game.device().quit_requested()) return kExitNormal;
      if (game.clock().realtime_since_startup() + engine::FrameClock::kEpsilon >= limit) {
        if (!options_.until_scene) return kExitNormal;
        say("'" + *options_.until_scene + "' was not reached within " + number_text(options_.minutes) +
            " simulated minutes");
        return kExitUntilNotReached;
      }
      game.step_frame();
    }
  } catch (const std::exception& ex) {
    const std::string scene = game.scenes().active_scene_name();
    game.record("error", {{"message", ex.what()}, {"scene", scene}});
    say("uncaught error in scene '" + scene + "' at " + number_text(game.clock().realtime_since_startup()) +
        " s: " + ex.what());
    return kExitUncaughtError;
  }
}

// Shuts the engine down (its last lines still reach the journal), then tells what was not saved. A
// run in which any callback failed ends with exit 1.
int Run::finish(int exit_code) {
  engine_->shut_down();
  const bool unsaved = engine_->store().dirty();
  if (journal_file_) journal_file_->close();
  if (journal_file_ && journal_file_->failure() && !journal_failure_told_) say(*journal_file_->failure());
  print_summary(unsaved);
  if (unsaved) {
    say("progress was not saved: " + std::to_string(engine_->store().pending_changes()) +
        " changed keys are not in the store file");
  }
  if (unsaved || (journal_file_ && journal_file_->failure())) return kExitUncaughtError;
  if (engine_->error_rule().failures() > 0) return kExitUncaughtError;
  return exit_code;
}

void Run::on_entry(const engine::JournalEntry& entry) {
  if (entry.type == "scene") scenes_.push_back(entry.fields.value("name", ""));
  if (is_store_report(entry)) say(entry.fields.value("message", ""));
  if (is_callback_error(entry) && callback_errors_told_++ < kToldCallbackErrors) {
    say("error in " + entry.fields.value("method", "") + " of '" + entry.fields.value("object", "") + "' in scene '" +
        entry.fields.value("scene", "") + "' at " + number_text(entry.t) + " s: " + entry.fields.value("message", ""));
    if (callback_errors_told_ == kToldCallbackErrors) say("further errors are journaled and counted only");
  }
  if (!options_.quiet && out_.good()) out_ << stamp(entry.t) << " " << entry.type << " " << describe(entry) << "\n";
  if (!journal_file_) return;
  journal_file_->write_line(to_text(entry.to_json()));
  if (journal_file_->failure() && !journal_failure_told_) {
    journal_failure_told_ = true;
    say(*journal_file_->failure());
  }
}

void Run::print_summary(bool unsaved) {
  if (!out_.good()) return;
  engine::Engine& game = *engine_;
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start_).count();
  std::string visited;
  for (const auto& name : scenes_) visited += (visited.empty() ? "" : ", ") + name;
  out_ << "summary: simulated " << game.clock().realtime_since_startup() << " s, " << game.clock().frame_count()
       << " frames, wall " << wall << " s, errors: " << game.error_rule().failures()
       << ", scenes visited: " << (visited.empty() ? "none" : visited);
  if (unsaved) out_ << "; progress NOT saved";
  out_ << "\n";
  out_.flush();
}

}  // namespace

int run_game(const RunOptions& options, std::ostream& out, std::ostream& err) { return Run(options, out, err).play(); }

}  // namespace app
