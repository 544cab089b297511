/*
 * Two reward buttons whose watch methods do nothing. The first checks a stored value whenever it
 * is enabled, then either destroys its object or disables its button; the second just registers
 * itself.
 */
#include "shell/RewardedVideoAdCallers.h"

#include <exception>

#include "platform/core/facades.h"
#include "platform/ui/widgets/button.h"

using namespace engine;

namespace {
constexpr const char* kRewardMessage = "Rewarded Ad Showed Give Reward";
}

DestroyRewardedVideoAdCaller::DestroyRewardedVideoAdCaller() {
  EXPOSE_METHODS(&DestroyRewardedVideoAdCaller::VideoWatches, &DestroyRewardedVideoAdCaller::WatchRewardedVideo);
}

void DestroyRewardedVideoAdCaller::on_enable() {
  try {
    // The object's name is the key, so renaming the object changes which stored value removes it.
    // This check comes before the button lookup, so an object about to be removed needs no button.
    if (Prefs::get_int(game_object().name()) == 1) return VideoWatches();
    Button* button = get_component<Button>();
    if (!button) throw MissingObjectError("'" + game_object().name() + "' has no button to disable");
    button->set_enabled(false);
  } catch (const std::exception& e) {
    Debug::log(e.what());
  }
}

void DestroyRewardedVideoAdCaller::VideoWatches() {
  [[maybe_unused]] const int granted = Prefs::get_int(game_object().name(), 1);  // read, and not used
  Debug::log(kRewardMessage);
  Objects::destroy(game_object());
}

RewardedVideoAdCaller::RewardedVideoAdCaller() {
  EXPOSE_METHODS(&RewardedVideoAdCaller::WatchRewardedVideo);
}

void RewardedVideoAdCaller::VideoWatches() { Debug::log(kRewardMessage); }
