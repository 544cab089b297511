#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/media/sprite.h"

// What a live mini-game is, for its reports and its routing.
struct MiniGameKind {
  std::string_view activity;            // "Washing", "Fueling", "Assembling"
  std::string_view progression_suffix;  // "_Washing", ...
};
inline constexpr MiniGameKind kWashingGame{"Washing", "_Washing"};
inline constexpr MiniGameKind kFuelingGame{"Fueling", "_Fueling"};
inline constexpr MiniGameKind kAssemblingGame{"Assembling", "_Assembling"};

// The routing that ends every live mini-game: the controller derives from it beside engine::Behaviour,
// its scene data sets the two level lists (sprites named after each level's first mission, in card
// order) and the skip key, and Next_Button_Func decides the next scene by the active scene's name,
// moves the level chain on and leaves through the scene hub.
class MiniGameRouting {
 public:
  std::vector<engine::Sprite> Construction_Images, Destruction_Images;
  std::string skip_name;  // stored as 1 when the mini-game ends

  void Next_Button_Func();
  void Skip_Button_Clicked() { Next_Button_Func(); }

  // The mini-game's analytics for a status ("Start", "Complete", "Back"): the custom event with the
  // chosen category's mode, and the progression event named by "Next_Scene" and the suffix (a "Back"
  // is reported to it as a failure).
  void report(std::string_view status) const;

 protected:
  explicit MiniGameRouting(const MiniGameKind& kind) : kind_(kind) {}
  ~MiniGameRouting() = default;

 private:
  const MiniGameKind& kind_;
};

namespace minigame_routing {

// The scene that follows a finished mini-game, with the level-chain keys moved on where the active
// scene ("Washing") closes a level. The result is a scene name, before the check that it exists.
[[nodiscard]] std::string next_scene(std::string_view active_scene, const std::vector<engine::Sprite>& construction,
                                     const std::vector<engine::Sprite>& destruction);

}  // namespace minigame_routing
