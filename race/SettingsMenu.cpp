/*
 * Connects the settings widgets to the store in both directions. On start the stored values are
 * put into the widgets; after that each handler writes its own key as the player changes
 * something. Toggles take a detour through StoreToggle, which waits a frame before reading them.
 * The command box looks its text up in a fixed table of actions that write to the same store.
 */
#include "race/SettingsMenu.h"

#include <functional>
#include <map>
#include <string>

#include "platform/core/facades.h"
#include "race/race_keys.h"

using namespace engine;

namespace {

using Command = std::function<void()>;

// Marks items first to last, both included, as owned. The keys are built as GridSelect builds
// them, prefix and number, so "Level" with 3 gives "Level3".
void own_range(const std::string& prefix, int first, int last) {
  for (int n = first; n <= last; ++n) race_keys::write_int(prefix + std::to_string(n), race_keys::kOn);
}

// The developer commands: a category word, a dash and an action.
const std::map<std::string, Command, std::less<>>& commands() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const auto table = [] {
    std::map<std::string, Command, std::less<>> t;
    t["coins-10k"] = [] { race_keys::add_coins(10'000); };
    t["coins-100k"] = [] { race_keys::add_coins(100'000); };
    t["coins-1m"] = [] { race_keys::add_coins(1'000'000); };
    for (int n = 1; n <= 10; ++n) {
      // Numbers are store numbers, which start at 0: "level-1" opens the second level. The loop
      // variable is captured by value because the action runs long after the loop has ended.
      t["level-" + std::to_string(n)] = [n] { own_range("Level", n, n); };
      t["car-" + std::to_string(n)] = [n] { own_range("Car", n, n); };
    }
    t["level-all"] = [] { own_range("Level", 0, 99); };
    t["car-all"] = [] { own_range("Car", 0, 99); };
    return t;
  }();
  return table;
}

}  // namespace

SettingsMenu::SettingsMenu() {
  EXPOSE_METHODS(&SettingsMenu::SetEngineVolume, &SettingsMenu::SetMusicVolume, &SettingsMenu::SetShowDistance,
                 &SettingsMenu::SetCoinAudio, &SettingsMenu::SetResolution, &SettingsMenu::SetQualityLevel,
                 &SettingsMenu::EnterCheat);
  REQUIRE_FIELDS(engineVolume, musicVolume, showDistance, coinAudio, cheatBox, currentResolution, currentQuality);
}

void SettingsMenu::start() {
  // Setting the widgets without notification keeps the handlers from running and writing back what
  // was just read.
  showDistance->set_is_on_without_notify(race_keys::is_on(race_keys::ShowDistance));
  coinAudio->set_is_on_without_notify(race_keys::is_on(race_keys::CoinAudio));
  show_resolution(race_keys::read_int(race_keys::Resolution));
  show_quality(race_keys::read_int(race_keys::Quality));
  engineVolume->set_value_without_notify(Prefs::get_float(race_keys::EngineVolume));
  musicVolume->set_value_without_notify(Prefs::get_float(race_keys::MusicVolume));
}

void SettingsMenu::SetEngineVolume() { Prefs::set_float(race_keys::EngineVolume, engineVolume->value()); }
void SettingsMenu::SetMusicVolume() { Prefs::set_float(race_keys::MusicVolume, musicVolume->value()); }
void SettingsMenu::SetShowDistance() { start_routine(StoreToggle(showDistance, race_keys::ShowDistance)); }
void SettingsMenu::SetCoinAudio() { start_routine(StoreToggle(coinAudio, race_keys::CoinAudio)); }

// The parameters are taken by value because the routine outlives its caller. The key is only a
// view, so the text behind it must last until the write; the callers pass the constants of
// race_keys.
Routine SettingsMenu::StoreToggle(Ref<Toggle> toggle, std::string_view key) {
  co_await next_frame();  // the toggle has its new state by then
  race_keys::write_int(key, toggle->is_on() ? race_keys::kOn : 0);
}

// Only the label changes: the screen keeps its resolution.
void SettingsMenu::SetResolution(int val) {
  race_keys::write_int(race_keys::Resolution, val);
  show_resolution(val);
}

void SettingsMenu::SetQualityLevel(int val) {
  race_keys::write_int(race_keys::Quality, val);
  show_quality(val);
  // The level is applied only here; opening the screen just shows the stored one.
  QualitySettings::set_quality_level(val);
}

void SettingsMenu::show_resolution(int val) {
  static const std::map<int, std::string> labels = {{0, "500"}, {1, "720P"}, {2, "1080P"}};
  // A value without a label leaves the old text standing.
  if (auto it = labels.find(val); it != labels.end()) currentResolution->set_text(it->second);
}

void SettingsMenu::show_quality(int val) {
  // Levels between these are still stored and applied: 4 takes effect, but the label does not
  // change.
  static const std::map<int, std::string> labels = {{0, "Low"}, {3, "Medium"}, {5, "High"}};
  if (auto it = labels.find(val); it != labels.end()) currentQuality->set_text(it->second);
}

// The child's store is the whole game's: outside the editor the box does nothing.
void SettingsMenu::EnterCheat() {
  if (!activateCheats || !Application::is_editor()) return;
  // The text must match a command exactly, including case; anything else is ignored.
  if (auto it = commands().find(cheatBox->text()); it != commands().end()) it->second();
}
