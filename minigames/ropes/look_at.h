#pragma once
#include "platform/core/transform.h"

// Turns the transform so that its forward axis (+z) points at the world point, world up kept up: the
// x and y angles take the turn, z stays 0. A point on the transform itself leaves it as it is.
void look_at(engine::Transform& transform, engine::Vec3 point);
