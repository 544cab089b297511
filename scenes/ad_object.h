#pragma once
#include <string>

namespace engine {
class Engine;
}

namespace scenes {

// The persistent ad object: the ad manager with both network adapters, the consent controller, the
// no-internet panel manager and the remote ad-settings fetcher, with the game's ad units. A scene
// loaded while one is alive gets a second one that removes itself. The MAX SDK key is the build's
// secret, handed in by the run.
void add_ad_object(engine::Engine& e, const std::string& max_sdk_key);

}  // namespace scenes
