#pragma once
#include <string>

namespace engine {

// A sound as the scene data names it: nothing is decoded or heard, only its length matters.
struct AudioClip {
  std::string name;
  double length = 0;  // seconds of playback at pitch 1
  bool operator==(const AudioClip&) const = default;
};

}  // namespace engine
