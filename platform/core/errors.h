#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// Any failure raised by the engine layer itself.
class EngineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raised when code uses a handle to an object that has been destroyed.
class MissingObjectError : public EngineError {
 public:
  using EngineError::EngineError;
};

// Raised when a scene name or build index is not registered.
class UnknownSceneError : public EngineError {
 public:
  using EngineError::EngineError;
};

}  // namespace engine
