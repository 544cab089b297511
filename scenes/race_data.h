#pragma once
// The race's numbers that the menus and the tracks must agree on: what the cars and levels cost, the
// garage's upgrade prices, and what each upgrade level gives a car (one entry more than its prices,
// since a car can reach the top level).
#include <array>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace scenes::race_data {

inline constexpr int kCars = 3;
inline constexpr int kLevels = 3;
inline constexpr std::array<int, kCars> kCarPrices = {0, 15000, 40000};
inline constexpr std::array<int, kLevels> kLevelPrices = {0, 10000, 30000};
inline constexpr int kStartScore = 2500;  // a start bonus; a fresh installation gets two

struct UpgradePrices {
  std::vector<int> engine, suspension, fuel, speed;
};
inline const UpgradePrices kUpgradePrices = {
    {2000, 4000, 8000, 16000}, {1500, 3000, 6000, 12000}, {1000, 2500, 5000, 10000}, {2000, 4000, 8000, 16000}};

// A car's drive numbers by upgrade level.
struct CarData {
  float body_width, body_height, wheel_radius, wheel_spread;
  std::vector<float> motor_power;   // degrees per second, by "Engine" level
  std::vector<float> max_speed;     // units per second, by "Speed" level
  std::vector<float> rotate_force;  // tilt torque, by "Suspension" level
  std::vector<float> fuel_time;     // seconds between fuel ticks, by "Fuel" level
};
inline const std::array<CarData, kCars> kCarData = {{
    {200, 50, 30, 70, {600, 700, 800, 900, 1000}, {140, 160, 180, 200, 220}, {40000, 50000, 60000, 70000, 80000},
     {0.17f, 0.2f, 0.23f, 0.26f, 0.3f}},
    {220, 55, 32, 78, {700, 800, 900, 1000, 1100}, {170, 190, 210, 230, 250}, {45000, 55000, 65000, 75000, 85000},
     {0.18f, 0.21f, 0.24f, 0.27f, 0.31f}},
    {240, 60, 34, 86, {800, 900, 1000, 1100, 1200}, {200, 220, 240, 260, 280}, {50000, 60000, 70000, 80000, 90000},
     {0.19f, 0.22f, 0.25f, 0.28f, 0.32f}},
}};

inline constexpr int kBalloonKinds = 7;

// The sizes the race's screens share, in canvas units.
inline constexpr engine::Vec2 kLabel{400, 80};
inline constexpr engine::Vec2 kButton{260, 120};
inline constexpr engine::Vec2 kSlider{500, 60};
inline constexpr engine::Vec2 kToggle{120, 120};
inline constexpr engine::Vec2 kPanel{1100, 700};

[[nodiscard]] inline std::string car_template(int car) { return "Race/Car" + std::to_string(car); }
[[nodiscard]] inline std::string balloon_template(int kind) { return "Race/Balloon" + std::to_string(kind); }

}  // namespace scenes::race_data
