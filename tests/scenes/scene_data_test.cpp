// The scene data of every row of the scene table, of both sets of mini-games, as it is built: each
// button binding and each animation event names a method that its target exposes, and every field that
// a behaviour declares its scene data must set is set.
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/ui/event_system.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/rect_transform.h"
#include "platform/ui/widgets/scroll_rect.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"
#include "scenes/scene_table.h"
#include "services/ads_test_fixture.h"
#include "shell/scene_fields.h"

using namespace engine;
using scenes::MinigameSet;
using scenes::SceneRow;
using scenes::SceneTable;

namespace {

struct BuiltRow {
  std::string name;
  MinigameSet set;
};

std::vector<BuiltRow> every_row() {
  std::vector<BuiltRow> rows;
  for (const SceneRow& row : SceneTable::every_row())
    rows.push_back({row.name, row.only_with.value_or(MinigameSet::Live)});
  return rows;
}

bool receives(const GameObject& object, const std::string& method) {
  for (const Behaviour* b : object.get_components<Behaviour>())
    if (b->has_method(method)) return true;
  return false;
}

// What is wrong with one binding of a widget event on `source`, or "" when it names an exposed method.
std::string check(const MethodBinding& binding, const GameObject& source) {
  const std::string where = "the binding " + binding.method + " on " + source.name();
  if (binding.behaviour.unchecked()) {
    const Behaviour* target = binding.behaviour.get_if_alive();
    if (!target) return where + " targets a destroyed behaviour";
    return target->has_method(binding.method) ? "" : where + " names no method of " + target->name();
  }
  const GameObject* target = binding.object.get_if_alive();
  if (!target) return where + " targets no object";
  return receives(*target, binding.method) ? "" : where + " reaches no behaviour of " + target->name();
}

template <class Widget>
void check_widgets(const Engine& e, std::vector<std::string>& faults) {
  for (Widget* widget : e.find_objects_of_type<Widget>(true))
    for (const MethodBinding& binding : widget->on_value_changed().bindings())
      if (std::string fault = check(binding, widget->game_object()); !fault.empty()) faults.push_back(fault);
}

// Every fault of the scene data that is built in `e`, one line each.
std::vector<std::string> faults_of(const Engine& e) {
  std::vector<std::string> faults;
  for (Button* button : e.find_objects_of_type<Button>(true))
    for (const MethodBinding& binding : button->on_click().bindings())
      if (std::string fault = check(binding, button->game_object()); !fault.empty()) faults.push_back(fault);
  check_widgets<Toggle>(e, faults);
  check_widgets<Slider>(e, faults);
  check_widgets<ScrollRect>(e, faults);
  for (Animator* animator : e.find_objects_of_type<Animator>(true)) {
    if (!animator->controller()) continue;
    for (const AnimatorState& state : animator->controller()->states)
      for (const AnimationEvent& event : state.events)
        if (!receives(animator->game_object(), event.method))
          faults.push_back("the animation event " + event.method + " of " + state.name + " reaches no behaviour of " +
                           animator->game_object().name());
  }
  for (Behaviour* behaviour : e.find_objects_of_type<Behaviour>(true))
    if (const auto* fields = dynamic_cast<const SceneFields*>(behaviour))
      for (const std::string& unset : fields->unset_fields()) faults.push_back(behaviour->name() + ": " + unset);
  return faults;
}

class SceneData : public testing_support::AdsFixture, public ::testing::WithParamInterface<BuiltRow> {};

std::string readable(const ::testing::TestParamInfo<BuiltRow>& info) {
  std::string name = info.param.set == MinigameSet::FirstGeneration ? "FirstGeneration" : "";
  for (char c : info.param.name)
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name;
}

}  // namespace

TEST_P(SceneData, NamesOnlyExposedMethodsAndSetsEveryRequiredField) {
  const BuiltRow& row = GetParam();
  engine.system<EventSystem>();
  const SceneTable table({.minigames = row.set});
  const SceneRow* built = table.find(row.name);
  ASSERT_NE(built, nullptr);
  table.register_only(engine, {row.name});
  if (built == &table.rows().front()) {
    engine.boot(row.name);  // the start-up scene, with nothing before it
  } else {
    boot_ads();  // the services every later scene finds
    if (built->build_template) {
      ASSERT_NE(engine.instantiate(row.name), nullptr);
    } else {
      Scenes::load(row.name);
      engine.step_frame();
      ASSERT_EQ(Scenes::active_name(), row.name);
    }
  }
  EXPECT_EQ(faults_of(engine), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Rows, SceneData, ::testing::ValuesIn(every_row()), readable);

// The check itself: a binding to a name nobody exposes, and a declared field left unset.
TEST(SceneDataCheck, NamesAMisspelledBindingAndAnUnsetField) {
  class Declares : public Behaviour, public SceneFields {
   public:
    Ref<GameObject> Needed;
    Declares() {
      expose("Tap", [] {});
      require_field("Needed", Needed);
    }
  };
  Engine e;
  GameObject& object = e.create_object("Controller");
  auto& controller = object.add_component<Declares>();
  auto& button = e.create_object("Button").add_component<Button>();
  button.on_click().add_binding(MethodBinding::call(controller, "Tap"));
  button.on_click().add_binding(MethodBinding::call(controller, "Tapp"));
  EXPECT_EQ(faults_of(e), (std::vector<std::string>{"the binding Tapp on Button names no method of Controller",
                                                     "Controller: Needed is not set"}));
}
