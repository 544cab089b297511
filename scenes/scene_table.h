#pragma once
// The game's scenes and stored object templates, one row each, in build order (the start-up scene
// first). The engine's registration, the executable, the test fixtures and the reward routing all read
// this table: a new scene is its controller, its scene data, its tests and one row in scene_table.cpp.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/resources.h"
#include "platform/core/scene_manager.h"
#include "scenes/child_plan.h"

namespace engine {
class Engine;
}

namespace scenes {

// ConstructionFinale is the park that ends the construction category: no vehicle, no skip and no
// skip reward of its own.
enum class SceneGroup { Shell, ConstructionMission, ConstructionFinale, DestructionMission, MiniGame, Race, Template };

// The two sets of service mini-games; they share the scene names "Assembling", "Fueling" and
// "Washing", and a run registers one of them.
enum class MinigameSet { Live, FirstGeneration };

// What the run hands to the scene data.
struct SceneOptions {
  MinigameSet minigames = MinigameSet::Live;
  std::string max_sdk_key{};  // the MAX SDK key of the build: a secret, so it comes from the run, never from code
};

struct SceneRow {
  std::string name{};  // the scene's name, or a stored template's resource path
  SceneGroup group = SceneGroup::Shell;
  engine::SceneBuilder build{};                         // a scene's builder (unset for a template)
  engine::Resources::TemplateBuilder build_template{};  // a template's builder (unset for a scene)
  ChildPlan play{};                                     // how a child plays the scene: what to tap or drag when
  void (*skip_reward)() = nullptr;  // what a rewarded skip of the scene completes, on its live controller
  std::optional<MinigameSet> only_with{};  // set: the row belongs to that set of mini-games alone
};

class SceneTable {
 public:
  // The rows that a run with these options registers.
  explicit SceneTable(const SceneOptions& options = {});
  // The rows of `every_row` that a run with these options registers.
  SceneTable(const std::vector<SceneRow>& every_row, const SceneOptions& options);

  // Every row of the game, of both sets of mini-games.
  [[nodiscard]] static std::vector<SceneRow> every_row(const SceneOptions& options = {});

  [[nodiscard]] const std::vector<SceneRow>& rows() const { return rows_; }
  [[nodiscard]] const SceneRow* find(std::string_view name) const;
  [[nodiscard]] const ChildPlan* child_plan(std::string_view scene) const;  // null for an unknown name
  [[nodiscard]] std::vector<std::string> names_in(SceneGroup group) const;

  // Registers every row with the engine, in table order, and installs the reward routing of the rows.
  void register_all(engine::Engine& engine) const;
  // Registers the named rows alone (tests that need a few real scenes) and installs the routing.
  void register_only(engine::Engine& engine, const std::vector<std::string>& names) const;

 private:
  void register_row(engine::Engine& engine, const SceneRow& row) const;
  void install_routing() const;

  std::vector<SceneRow> rows_;
};

}  // namespace scenes
