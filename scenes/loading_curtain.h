#pragma once
namespace engine {
class Engine;
}
class Loading;

namespace scenes {

// The loading curtain over a mission or mini-game scene: its own canvas above the scene (below the
// framework's pop-ups), a full-screen panel that takes the taps while it stands, the title with its
// pulse (off until the title is in), the bar and the particles along it.
Loading& add_loading_curtain(engine::Engine& e, bool destroy_banner = false);

}  // namespace scenes
