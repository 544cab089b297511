/*
 * Handles a tap on a locked card and the reward that follows. A tap refreshes the names, then
 * either shows a panel or stores this object's name and messages "RewardedVideoCaller"; the reward
 * comes back through VideoWatched, which updates the stored keys and then has the cards check
 * their locks again. The static flags of AdsIdsDef choose the construction or destruction branch
 * at each step, and construction wins if both are set.
 */
#include "shell/WatchVideoCaller.h"

#include <array>

#include "platform/core/facades.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/ui/widgets/button.h"
#include "shell/AdsIdsDef.h"
#include "shell/MainMenu02.h"
#include "shell/Unlock_MainMenu.h"
#include "shell/progression_keys.h"

using namespace engine;

namespace {

// Object names to look up in the scene; they are spelled exactly as the cards are.
constexpr std::array kConstructionCards = {"Level 02", "Level 03", "Level 04", "Level 05", "Level 06", "Level 07"};
constexpr std::array kDestructionCards = {"DestructionLevel 01", "DestructionLevel 02", "DestructionLevel 03",
                                          "DestructionLevel 04", "DestructionLevel 05"};

// An absent key reads 0 and so becomes -1; a stored 3 becomes 2.
void lower_by_one(const std::string& key) { progression::add_to_int(key, -1); }

// The lock check runs before the particle step.
void refresh_card(Unlock_MainMenu& card, bool construction) {
  if (construction) card.Locking_Check_Func_After_Watching_Ads_Construction();
  else card.Locking_Check_Func_After_Watching_Ads_Destruction();
  card.Locking_Check_Func_PlayParticles();
}

// Cards that are not found, or that have no Unlock_MainMenu, are passed over, so a scene showing
// just some of them works.
template <std::size_t N>
void refresh_cards_named(const std::array<const char*, N>& names, bool construction) {
  for (const char* name : names) {
    GameObject* object = Objects::find(name);
    if (!object) continue;
    if (auto* card = object->get_component<Unlock_MainMenu>()) refresh_card(*card, construction);
  }
}

}  // namespace

WatchVideoCaller::WatchVideoCaller() {
  EXPOSE_METHODS(&WatchVideoCaller::RewardedVideoAdCaller, &WatchVideoCaller::VideoWatched,
                 &WatchVideoCaller::TempUnLock);
}

// Without a parent prefName keeps its previous value.
void WatchVideoCaller::take_names() {
  if (GameObject* parent = game_object().parent()) prefName = parent->name();
  Debug::log("WatchVideoCaller " + game_object().name() + " for " + prefName);
}

// A card whose video already counts as watched keeps its taps and runs the whole unlock again, counter
// raise and threshold changes included, at every start of its caller: at each menu visit, without a
// video. Any other card's taps go to this caller instead of the card.
void WatchVideoCaller::start() {
  instance = this;
  take_names();
  if (hasVideoWatched()) {
    VideoWatched();
    return;
  }
  set_parent_taps_enabled(false);
}

// Exactly 1 counts as watched, read under the parent card's name; the log line shows the value
// under this object's own name instead.
bool WatchVideoCaller::hasVideoWatched() const {
  Debug::log(game_object().name() + " watched: " + std::to_string(progression::read_int(game_object().name())));
  return progression::read_int(prefName) == 1;
}

// Button and collider are switched separately, and either may be missing.
void WatchVideoCaller::set_parent_taps_enabled(bool on) {
  GameObject* parent = game_object().parent();
  if (!parent) return;
  if (auto* button = parent->get_component<Button>()) button->set_enabled(on);
  if (auto* box = parent->get_component<BoxCollider2D>()) box->set_enabled(on);
}

void WatchVideoCaller::RewardedVideoAdCaller() {
  take_names();
  // Construction cards stay closed to videos until the destruction category is complete: the panel
  // opens and no video is requested.
  if (progression::read_int(progression::Destruction_Played_Completely) == 0 && AdsIdsDef::Is_Construction) {
    MainMenu02::instance->Play_Previous_Panel->set_active(true);
    return;
  }
  GameObject* flow = Objects::find("RewardedVideoCaller");
  if (!flow) return;  // only active objects are found
  callBackObject = game_object();
  // Stored before the message is sent, so the name is already in place when ShowRewardedAd runs.
  progression::write_string("ObjectToFind", game_object().name());
  flow->send_message("ShowRewardedAd");
  b_videoToAdd = true;
}

// An error while storing is logged and goes no further, so the cards are refreshed either way.
// Writes made before the error stay.
void WatchVideoCaller::VideoWatched() {
  b_videoToAdd = false;
  try {
    store_unlock();
  } catch (const std::exception& e) {
    Debug::log_error(std::string("VideoWatched: ") + e.what());
  } catch (...) {
    Debug::log_error("VideoWatched: an error that is not an exception");
  }
  refresh_cards();
}

// Sets the flag of the card named in the store, then raises the category's video counter and
// lowers its six thresholds by one.
void WatchVideoCaller::store_unlock() {
  progression::write_int(progression::read_string(progression::Locked_Name_to_Unlock), 1);
  if (AdsIdsDef::Is_Construction) {
    progression::add_to_int(progression::Video_Counter_to_Unlock, 1);
    for (int digit = 2; digit <= 7; ++digit) lower_by_one(progression::video_level_threshold(digit));
  } else if (AdsIdsDef::Is_Destruction) {
    progression::add_to_int(progression::Video_Counter_to_Unlock_Destruction, 1);
    for (int digit = 2; digit <= 7; ++digit) lower_by_one(progression::destruction_video_level_threshold(digit));
    // Tested right after the raise, so the fourth destruction video sets the flag. A fifth makes
    // the counter 5 and leaves the flag at 1.
    if (progression::read_int(progression::Video_Counter_to_Unlock_Destruction) == 4)
      progression::write_int(progression::Destruction_Played_Completely, 1);
  }
}

void WatchVideoCaller::refresh_cards() {
  if (AdsIdsDef::Is_Construction) {
    refresh_cards_named(kConstructionCards, true);
    // The parent card is refreshed even if its name is not in the list; a listed parent can be
    // refreshed twice.
    if (GameObject* parent = game_object().parent())
      if (auto* card = parent->get_component<Unlock_MainMenu>()) refresh_card(*card, true);
  } else if (AdsIdsDef::Is_Destruction) {
    refresh_cards_named(kDestructionCards, false);
  }
}

// Gives the card its taps back; outside the scene "SelectCar" this caller is then destroyed.
void WatchVideoCaller::TempUnLock() {
  set_parent_taps_enabled(true);
  if (Scenes::active_name() != "SelectCar") Objects::destroy(game_object());
}
