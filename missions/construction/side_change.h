#pragma once
// The side change of the truck scenes 06, 08 and 09: after a stage the truck drives out to the right,
// turns about, comes back in from the far left and stops on the other side for the later stages.
#include <functional>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"

namespace side_change {

// The truck's objects that take part.
struct Truck {
  engine::GameObject* holder = nullptr;  // moves; mirrored by the turn
  engine::GameObject* static_art = nullptr;
  engine::GameObject* animated_art = nullptr;
  std::vector<engine::GameObject*> wheels;
  engine::AudioSource* sound = nullptr;  // the engine sound while it drives
};

// Each scene's numbers.
struct Route {
  double out_seconds = 0;      // to local x 1500
  float re_entry_y = 0;        // the turned truck re-enters at local (-1500, y)
  double in_seconds = 0;       // from there to local x -190
  float return_spin = 0;       // the wheels' turn per 1.5 s on the way back in (-360 or +360)
  bool wheels_stop_at_the_stop = false;
};

inline constexpr float kOutX = 1500;
inline constexpr float kReEntryX = -1500;
inline constexpr float kStopX = -190;

// Drives the truck round; `stopped` runs when it stands at x -190 with its still art shown.
void change_sides(const Truck& truck, const Route& route, std::function<void()> stopped);

}  // namespace side_change
