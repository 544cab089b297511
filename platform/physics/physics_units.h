#pragma once
#include <numbers>

#include <box2d/b2_math.h>

#include "platform/core/math.h"

namespace engine::physics_units {

// Scene positions are in UI-sized numbers (a screen is about 1920 wide); Box2D is tuned for objects of
// 0.1 to 10 metres. Every conversion between the two goes through this one scale.
inline constexpr float kUnitsPerMetre = 100.0f;
inline constexpr float kMetresPerUnit = 1.0f / kUnitsPerMetre;
inline constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;
inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

inline b2Vec2 to_metres(Vec2 units) { return {units.x * kMetresPerUnit, units.y * kMetresPerUnit}; }
inline Vec2 to_units(b2Vec2 metres) { return {metres.x * kUnitsPerMetre, metres.y * kUnitsPerMetre}; }
inline float length_to_metres(float units) { return units * kMetresPerUnit; }
inline float length_to_units(float metres) { return metres * kUnitsPerMetre; }
// Forces and impulses scale with length (kg·units/s²); torques with length squared.
inline float force_to_newtons(float units) { return units * kMetresPerUnit; }
inline float torque_to_newton_metres(float units) { return units * kMetresPerUnit * kMetresPerUnit; }
inline float torque_to_units(float newton_metres) { return newton_metres * kUnitsPerMetre * kUnitsPerMetre; }
inline float inertia_to_units(float kg_m2) { return kg_m2 * kUnitsPerMetre * kUnitsPerMetre; }

}  // namespace engine::physics_units
