#pragma once
// Tables of a mission completion's walk along the level chain: the category the menu chose, the flow
// switch and the stored position before; the chain keys and the hub's target after.
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "shell/AdsIdsDef.h"
#include "shell/loadingScene.h"

namespace testing_support {

enum class Category { None, Construction, Destruction };

// The level chain's keys; nullopt where a key is not stored.
struct StoredChain {
  std::optional<std::string> position;    // "Next_Scene_Automatically"
  std::optional<std::string> next_scene;  // "Next_Scene"
  std::optional<int> construction_truck, destruction_truck;
  bool operator==(const StoredChain&) const = default;
};
inline void PrintTo(const StoredChain& chain, std::ostream* out) {
  const auto text = [](const auto& key) {
    if (!key) return std::string("-");
    if constexpr (std::is_same_v<std::decay_t<decltype(*key)>, std::string>) return "\"" + *key + "\"";
    else return std::to_string(*key);
  };
  *out << "{position " << text(chain.position) << ", next scene " << text(chain.next_scene) << ", construction truck "
       << text(chain.construction_truck) << ", destruction truck " << text(chain.destruction_truck) << "}";
}

struct ChainCase {
  const char* label;
  Category category;
  int flow;              // "Keldro_Flow"; -1: not stored
  std::string position;  // before the completion, under both chain keys: the level heads there
  StoredChain after;
  std::string target;  // the scene the hub is sent to
};
inline void PrintTo(const ChainCase& c, std::ostream* out) { *out << c.label; }
inline std::string chain_case_name(const ::testing::TestParamInfo<ChainCase>& info) { return info.param.label; }

// Chooses the category as the menu does: at most one of the two flags.
inline void choose(Category category) {
  AdsIdsDef::Is_Construction = category == Category::Construction;
  AdsIdsDef::Is_Destruction = category == Category::Destruction;
}
[[nodiscard]] inline StoredChain stored_chain() {
  using engine::Prefs;
  const auto string_key = [](const char* key) -> std::optional<std::string> {
    if (!Prefs::has_key(key)) return std::nullopt;
    return Prefs::get_string(key);
  };
  const auto int_key = [](const char* key) -> std::optional<int> {
    if (!Prefs::has_key(key)) return std::nullopt;
    return Prefs::get_int(key);
  };
  return {string_key("Next_Scene_Automatically"), string_key("Next_Scene"), int_key("Selected_Construction_Truck"),
          int_key("Selected_Destruction_Truck")};
}

// The mission fixture `Base` once per row of a completion table.
template <class Base, class Row = ChainCase>
class ChainCases : public Base, public ::testing::WithParamInterface<Row> {
 protected:
  // Chooses the row's category, flow switch and position, then opens the scene.
  void open_at_chain(const std::string& scene, const ChainCase& c) {
    using engine::Prefs;
    choose(c.category);
    if (c.flow < 0) Prefs::delete_key("Keldro_Flow");
    else Prefs::set_int("Keldro_Flow", c.flow);
    Prefs::set_string("Next_Scene_Automatically", c.position);
    Prefs::set_string("Next_Scene", c.position);
    this->open(scene);
  }
  // The chain the completion left, then the hub's target within `within` seconds.
  void expect_chain_and_hand_over(const ChainCase& c, double within = 2) {
    EXPECT_EQ(stored_chain(), c.after);
    this->run_until_scene("LoadingScene", within);
    EXPECT_EQ(loadingScene::sceneToBeLoad, c.target);
  }
};

}  // namespace testing_support
