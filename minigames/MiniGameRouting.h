#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/media/sprite.h"

class RewardedSkipCaller;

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
  // The home button of the pause panel: reports a "Back" and leaves for the menu.
  void Home_Button_Clicked();
  // The pause button: the scaled clock stops until the panel's back button starts it again.
  void pausBtnFun();

  // The mini-game's analytics for a status ("Start", "Complete", "Back"): the custom event with the
  // chosen category's mode, and the progression event named by "Next_Scene" and the suffix (a "Back"
  // is reported to it as a failure).
  void report(std::string_view status) const;

 protected:
  explicit MiniGameRouting(const MiniGameKind& kind) : kind_(kind) {}
  ~MiniGameRouting() = default;

  // The methods every mini-game's scene data binds by name (the routing's, the skip caller's and the
  // shared buttons'), for the controller to expose:
  //   for (auto& [name, call] : shared_bindings(*this)) expose(name, std::move(call));
  using Binding = std::pair<std::string, std::function<void()>>;
  [[nodiscard]] std::vector<Binding> shared_bindings(RewardedSkipCaller& skip);

 private:
  const MiniGameKind& kind_;
};

namespace minigame_routing {

// The table a destruction wash moves on by: the live set's, or the first generation's, which leads
// every destruction level to "Assembling" (the construction table is the same for both).
enum class WashTable { Live, FirstGeneration };

// The scene that follows a finished mini-game, with the level-chain keys moved on where the active
// scene ("Washing") closes a level. The result is a scene name, before the check that it exists.
[[nodiscard]] std::string next_scene(std::string_view active_scene, const std::vector<engine::Sprite>& construction,
                                     const std::vector<engine::Sprite>& destruction,
                                     WashTable wash_table = WashTable::Live);

// Hands the target to the scene hub; a target that is no scene of the game (an empty or unknown
// "Next_Scene") goes to the menu instead, and the log says so.
void hand_over(std::string target);

// The mini-game's analytics for a status ("Start", "Complete", "Back", "Skip"): the custom event with
// the chosen category's mode (none with no category), and the progression event named by "Next_Scene"
// and the suffix (anything but a start or a completion is reported to it as a failure).
void report_custom_event(const MiniGameKind& kind, std::string_view status);
void report_progression(const MiniGameKind& kind, std::string_view status);

}  // namespace minigame_routing
