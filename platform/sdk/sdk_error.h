#pragma once
#include "platform/core/errors.h"

namespace engine {

// Raised by a simulated outside service that has been told to fail.
class SdkError : public EngineError {
 public:
  using EngineError::EngineError;
};

}  // namespace engine
