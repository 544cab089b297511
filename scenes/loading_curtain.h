#pragma once
class Loading;

namespace engine {
class Engine;
}

namespace scenes {

// The loading curtain over a mission or mini-game scene: its own canvas above the scene (below the
// framework's pop-ups), a full-screen panel that lets taps through to the scene, the title with its
// pulse (off until the title is in), the bar and the particles along it. The mission rig adds it to
// every mission; a mini-game's data adds it itself.
Loading& loading_curtain(engine::Engine& e, bool destroy_banner = false);

}  // namespace scenes
