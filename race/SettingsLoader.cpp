/*
 * Carries the stored race settings into a track as a routine over two frames. The distance gauge
 * and pickup sound are set at once; engine and music volume wait for the vehicle to exist.
 */
#include "race/SettingsLoader.h"

#include "minigames/vehicle/CarController.h"
#include "platform/core/facades.h"
#include "race/race_keys.h"

using namespace engine;

Routine SettingsLoader::Apply() {
  distanceSlider->game_object().set_active(race_keys::is_on(race_keys::ShowDistance));
  coinAudio->set_volume(race_keys::is_on(race_keys::CoinAudio) ? 1.0f : 0.0f);
  // The first pass stores kOn and reloads; the second finds kOn and stores 7, so the next entry
  // reloads again.
  if (race_keys::read_int(race_keys::Loaded) != race_keys::kOn) {
    Scenes::load(Scenes::active_name());  // the reloaded scene goes on from here
    race_keys::write_int(race_keys::Loaded, race_keys::kOn);
  } else {
    race_keys::write_int(race_keys::Loaded, 7);
  }
  // StartPoint creates the car in its own start, which may run after this one.
  co_await next_frame();
  CarController* car = Objects::find_object_of_type<CarController>();
  if (!car) {
    Debug::log_warning("The track has no vehicle: its engine and music volumes are left as they are");
    co_return;
  }
  car->EngineSoundS->set_volume(Prefs::get_float(race_keys::EngineVolume));
  GameObject* music = Objects::find(kMusicName);
  // The object outlives scene changes, so it is created only when none is found, but its volume is
  // set on every pass.
  if (!music) {
    music = Objects::instantiate(musicPrefab);
    Objects::dont_destroy_on_load(*music);
  }
  music->get_component<AudioSource>()->set_volume(Prefs::get_float(race_keys::MusicVolume));
}
