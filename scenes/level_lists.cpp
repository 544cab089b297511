/*
 * Builds the two level lists from fixed scene names, which one shared helper turns into sprites of
 * the size the caller asks for.
 */
#include "scenes/level_lists.h"

#include <initializer_list>

namespace scenes {

namespace {

std::vector<engine::Sprite> sprites_named(std::initializer_list<const char*> scenes, engine::Vec2 size) {
  std::vector<engine::Sprite> list;
  for (const char* scene : scenes) list.push_back(engine::Sprite{scene, size});
  return list;
}

}  // namespace

std::vector<engine::Sprite> construction_level_list(engine::Vec2 size) {
  // The names step by two because a construction level spans two scenes: level 3 covers scenes 05
  // and 06 and shows 05.
  return sprites_named({"Construction Scene 01", "Construction Scene 03", "Construction Scene 05",
                        "Construction Scene 07", "Construction Scene 09", "Construction Scene 11",
                        "Construction Scene 13"},
                       size);
}

std::vector<engine::Sprite> destruction_level_list(engine::Vec2 size) {
  return sprites_named({"Destruction Scene 01", "Destruction Scene 02", "Destruction Scene 03", "Destruction Scene 04",
                        "Destruction Scene 05"},
                       size);
}

}  // namespace scenes
