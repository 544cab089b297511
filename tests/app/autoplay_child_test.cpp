#include <gtest/gtest.h>

#include "app/autoplay_child.h"
#include "platform/core/facades.h"
#include "platform/ui/event_system.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/rect_transform.h"
#include "scenes/scene_table.h"

using namespace engine;
using scenes::ChildStep;

namespace {

// A scene with one button that opens the next scene; its row says a child taps it after a second.
scenes::SceneRow button_scene(const std::string& name, const std::string& next) {
  return {.name = name,
          .build =
              [next](Engine& engine) {
                GameObject& canvas = engine.create_object("Canvas");
                canvas.add_component<Canvas>();
                GameObject& play = engine.create_object("Play", &canvas);
                play.add_component<Image>();
                RectTransform::of(play).set_size({300, 120});
                play.add_component<Button>().on_click().add_listener([next] { Scenes::load(next); });
              },
          .play = {ChildStep::wait(1.0), ChildStep::wait_for("Play", 1), ChildStep::tap("Play"), ChildStep::tap("Missing")}};
}

}  // namespace

TEST(AutoplayChildTest, PlaysEachScenesStepsThroughRealTouches) {
  Engine e;
  e.system<EventSystem>();
  const scenes::SceneTable table(
      {button_scene("First", "Second"), button_scene("Second", "Third"), {.name = "Third", .build = [](Engine&) {}}}, {});
  table.register_all(e);
  app::AutoplayChild child(e, table);
  e.boot();
  e.run_for(0.9);
  EXPECT_EQ(Scenes::active_name(), "First") << "the child waits as the plan says";
  e.run_until([] { return Scenes::active_name() == "Third"; }, 5);
  EXPECT_EQ(Scenes::active_name(), "Third");
  EXPECT_TRUE(e.log().contains("nothing to tap at 'Missing'", LogLevel::Warning));
}

TEST(AutoplayChildTest, WithoutInputTheChildSaysSoOnceAndGoesOn) {
  Engine e;
  const scenes::SceneTable table({button_scene("First", "Second")}, {});
  table.register_all(e);
  app::AutoplayChild child(e, table);
  e.boot();
  e.run_for(2);
  EXPECT_EQ(Scenes::active_name(), "First");
  int warnings = 0;
  for (const auto& entry : e.log().entries()) warnings += entry.message.find("no touch input") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}
