/*
 * Prepares the store and the music when the race menu opens, then serves its buttons. The start
 * runs in a fixed order: music first, then the one-time defaults and bonuses, then the coin label,
 * which therefore already shows the bonuses. Coins live only in the store, so whatever changes
 * them here calls show_coins afterwards. The button handlers keep no state and pass straight on to
 * the platform or to store_links.
 */
#include "race/MenuTools.h"

#include "platform/core/facades.h"
#include "platform/device/input.h"
#include "race/SettingsLoader.h"
#include "race/race_keys.h"
#include "race/store_links.h"

using namespace engine;

namespace {
constexpr std::string_view kTrue = "True";

// Turns the object pointer of a button binding into a reference. A binding without an object
// throws with the handler's name, which tells whoever edits the scene which button to look at.
GameObject& bound(GameObject* object, const char* handler) {
  if (!object) throw MissingObjectError(std::string(handler) + " was bound without an object");
  return *object;
}
}  // namespace

MenuTools::MenuTools() {
  EXPOSE_METHODS(&MenuTools::OpenGooglePlay, &MenuTools::RateAPP, &MenuTools::SetTrue, &MenuTools::SetFalse,
                 &MenuTools::ToggleObject, &MenuTools::LoadLevel, &MenuTools::LoadLevelAsync, &MenuTools::OpenURL,
                 &MenuTools::Exit);
  REQUIRE_FIELDS(CoinsTXT);
}

void MenuTools::start() {
  if (GameObject* race_music = Objects::find(SettingsLoader::kMusicName)) Objects::destroy(*race_music);
  // Menu music that is still playing is kept; a second copy would sound over it.
  if (!Objects::find(kMenuMusicName)) Objects::instantiate(manuMusic);
  first_run();
  show_coins();
}

// A fresh installation gets the defaults and two start bonuses, and then never again.
void MenuTools::first_run() {
  // The two flags are independent. With a startScore of 500, a store with neither flag gains 1000
  // coins, and one that has only FirstRun gains 500 and keeps its settings.
  if (Prefs::get_string(race_keys::FirstRun) != kTrue) {
    Prefs::set_string(race_keys::FirstRun, kTrue);
    race_keys::add_coins(startScore);
    race_keys::write_int(race_keys::Resolution, 2);
    Prefs::set_float(race_keys::EngineVolume, 0.74f);
    Prefs::set_float(race_keys::MusicVolume, 1);
    race_keys::write_int(race_keys::ShowDistance, race_keys::kOn);
    race_keys::write_int(race_keys::CoinAudio, race_keys::kOn);
    race_keys::write_int(race_keys::car_owned(0), race_keys::kOn);
    // Car 0 and level 0 are given away so that there is something to select before any coins are
    // spent.
    race_keys::write_int(race_keys::level_owned(0), race_keys::kOn);
  }
  if (Prefs::get_string(race_keys::Update) != kTrue) {
    Prefs::set_string(race_keys::Update, kTrue);
    race_keys::add_coins(startScore);
  }
}

void MenuTools::show_coins() { CoinsTXT->set_text(std::to_string(race_keys::read_int(race_keys::Coins))); }

// One store serves the whole game: outside the editor these keys must never reach it.
void MenuTools::update() {
  if (!Application::is_editor()) return;
  if (Input::get_key_down(KeyCode::H)) {
    // This clears the two first-run flags too, so the next start of this menu writes the defaults
    // and pays both bonuses again.
    Prefs::delete_all();
    show_coins();
  }
  if (Input::get_key_down(KeyCode::V)) {
    race_keys::add_coins(startScore);
    show_coins();
  }
}

void MenuTools::OpenGooglePlay(std::string packageName) { store_links::open_store_page(packageName); }
void MenuTools::RateAPP(std::string packageName) { store_links::open_store_page(packageName); }
void MenuTools::SetTrue(GameObject* object) { bound(object, "SetTrue").set_active(true); }
void MenuTools::SetFalse(GameObject* object) { bound(object, "SetFalse").set_active(false); }
void MenuTools::ToggleObject(GameObject* object) {
  GameObject& target = bound(object, "ToggleObject");
  // Flips the object's own active flag, whatever its parents are set to.
  target.set_active(!target.active_self());
}
void MenuTools::LoadLevel(std::string scene) { Scenes::load(scene); }
void MenuTools::LoadLevelAsync(std::string scene) { Scenes::load_async(scene); }
void MenuTools::OpenURL(std::string address) { Application::open_url(address); }
void MenuTools::Exit() { Application::quit(); }
