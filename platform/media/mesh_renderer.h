#pragma once
#include "platform/core/component.h"

namespace engine {

// Draws a mesh: in this headless layer only its presence counts (scenes look the first one up as an
// anchor to re-parent objects under). State only.
class MeshRenderer : public Component {};

}  // namespace engine
