#pragma once
namespace engine {
class Engine;
}

namespace scenes {

// The persistent ad object: the ad manager with both network adapters, the consent controller, the
// no-internet panel manager and the remote ad-settings fetcher, with the game's ad units. A scene
// loaded while one is alive gets a second one that removes itself.
void add_ad_object(engine::Engine& e);

}  // namespace scenes
