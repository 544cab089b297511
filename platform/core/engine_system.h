#pragma once

namespace engine {

class Engine;

// A part of the engine that lives as long as the engine (physics world, tweens, input...). Each is
// made on first use with the engine it belongs to: engine.system<PhysicsWorld>() (engine.h).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
};

}  // namespace engine
