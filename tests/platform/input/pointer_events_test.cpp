/*
 * Plays scripted presses, taps and drags against small scenes and compares the order in which
 * objects hear of them. Two kinds of event run side by side: the mouse notifications go to the
 * collider that was hit, while down, up, click and the drag events go to the nearest object up the
 * hierarchy that takes them. Recorders write "label:event" lines into the fixture's shared trace,
 * so the order between objects can be checked as well. Tests queue a gesture first, then run
 * frames until the script is no longer busy.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/rect_transform.h"
#include "platform/ui/widgets/text.h"
#include "pointer_test_support.h"
#include "support/test_engine.h"

using namespace engine;
using namespace input_test;

namespace {

using Takes = std::set<std::string>;

class PointerEventsTest : public testing_support::EngineTest {
 protected:
  ScriptedTouches& touches() { return engine.system<EventSystem>().scripted(); }
  // The set names the handler events this object takes. The mouse notifications are recorded
  // whatever it holds, so an empty set still leaves lines in the trace.
  PointerRecorder& record(GameObject& o, const std::string& label, Takes takes) {
    return o.add_component<PointerRecorder>(&trace, label, std::move(takes));
  }
  // The extra frame lets events that follow the last scripted input arrive. A failed ASSERT here
  // returns from play() alone, so the calling test goes on to its own checks.
  void play() { ASSERT_TRUE(engine.run_until([&] { return !touches().busy(); }, 5)); engine.step_frame(); }
  // The trace without repeated drags and mouse drags.
  std::vector<std::string> folded() const {
    std::vector<std::string> out;
    // Only neighbouring lines that are equal and contain "drag" are merged; a doubled click or up
    // stays visible. Mouse drags alternating with drags would not merge, which is why the drag
    // tests switch record_mouse_drag off.
    for (const auto& line : trace)
      if (out.empty() || out.back() != line || line.find("drag") == std::string::npos) out.push_back(line);
    return out;
  }
};

TEST_F(PointerEventsTest, ClickOnAChildWithoutHandlerBubblesToTheParent) {
  PointerRecorder* button = nullptr;
  boot_scene([&](Engine& e) {
    make_camera(e);
    auto& parent = e.create_object("Button");
    button = &record(parent, "button", {"down", "up", "click"});
    auto& label = make_box_object(e, "Label", {0, 0}, {100, 40}, &parent);
    record(label, "label", {});  // handles nothing
  });
  ASSERT_TRUE(touches().tap("Button/Label"));
  play();
  EXPECT_EQ(folded(), (std::vector<std::string>{"label:mouse_down", "button:down", "label:mouse_up_as_button",
                                                "label:mouse_up", "button:up", "button:click"}));
  // The raw press is the object that was hit, the other the one that took the event; they differ
  // whenever an event has bubbled up.
  EXPECT_EQ(button->last.raw_pointer_press, engine.find("Button/Label"));
  EXPECT_EQ(button->last.pointer_press, engine.find("Button"));
  EXPECT_EQ(button->last.pointer_id, 0);
}

TEST_F(PointerEventsTest, ClickNeedsTheReleaseOverThePressedObject) {
  boot_scene([&](Engine& e) {
    make_camera(e);
    record(make_box_object(e, "A", {0, 0}, {100, 100}), "a", {"down", "up", "click"});
    record(make_box_object(e, "B", {300, 0}, {100, 100}), "b", {"down", "up", "click"});
  });
  auto& t = touches();
  t.press_world({0, 0});
  engine.step_frame();
  // B spans x 250 to 350, so the release lands on it. Still B hears nothing, and A gets its up
  // without a click or an up-as-button.
  t.release_world({300, 0});  // no drag handler anywhere: the release elsewhere just ends the press
  engine.run_frames(2);
  EXPECT_EQ(folded(), (std::vector<std::string>{"a:mouse_down", "a:down", "a:mouse_up", "a:up"}));
}

TEST_F(PointerEventsTest, DragBeginsMovesAndEndsInOrder) {
  PointerRecorder* handle = nullptr;
  boot_scene([&](Engine& e) {
    make_camera(e);
    handle = &record(make_box_object(e, "Handle", {0, 0}, {100, 100}), "handle",
                     {"down", "up", "click", "begin_drag", "drag", "end_drag"});
    handle->record_mouse_drag = false;
  });
  // The path is in screen pixels: (960, 540) is the centre of a 1920x1080 screen, where the camera
  // sees the handle. The release is 200 units to the right, well outside the handle's half width
  // of 50, so neither a click nor an up-as-button follows.
  touches().drag_along({{960, 540}, {1160, 540}}, 10);
  EXPECT_TRUE(touches().busy());
  play();
  EXPECT_EQ(folded(), (std::vector<std::string>{"handle:mouse_down", "handle:down", "handle:begin_drag",
                                                "handle:drag", "handle:mouse_up", "handle:up", "handle:end_drag"}));
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "handle:drag"), 10) << "every move, the first right after the begin";
  EXPECT_EQ(handle->last.press_position, (Vec2{960, 540}));
  EXPECT_EQ(handle->last.position, (Vec2{1160, 540}));
  EXPECT_TRUE(handle->last.dragging);
}

TEST_F(PointerEventsTest, DragTakenByAParentCancelsTheChildsClick) {
  boot_scene([&](Engine& e) {
    make_camera(e);
    auto& list = make_box_object(e, "List", {0, 0}, {600, 600});
    record(list, "list", {"begin_drag", "drag", "end_drag"});
    record(make_box_object(e, "Item", {0, 0}, {100, 100}, &list), "item", {"down", "up", "click"}).record_mouse_drag = false;
  });
  // The path ends 160 units above the start: off the item, whose half height is 50, but still
  // inside the list.
  touches().drag_along({{960, 540}, {960, 700}}, 8);
  play();
  // The item hears its up when the list takes the drag, and no click after.
  EXPECT_EQ(folded(), (std::vector<std::string>{"item:mouse_down", "item:down", "list:begin_drag", "item:up",
                                                "list:drag", "item:mouse_up", "list:end_drag"}));
}

TEST_F(PointerEventsTest, AHandlerOfMovesOnlyKeepsTheDragFromItsParent) {
  boot_scene([&](Engine& e) {
    make_camera(e);
    auto& list = make_box_object(e, "List", {0, 0}, {600, 600});
    record(list, "list", {"begin_drag", "drag", "end_drag"});
    // Taking "drag" without "begin_drag" is enough to claim the gesture, so the search for a drag
    // handler stops before the list. The release, 100 units to the right, is still within the
    // slider's half width of 150, hence the up-as-button.
    record(make_box_object(e, "Slider", {0, 0}, {300, 50}, &list), "slider", {"down", "drag"}).record_mouse_drag = false;
  });
  touches().drag_along({{960, 540}, {1060, 540}}, 4);
  play();
  EXPECT_EQ(folded(), (std::vector<std::string>{"slider:mouse_down", "slider:down", "slider:drag",
                                                "slider:mouse_up_as_button", "slider:mouse_up"}));
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "slider:drag"), 4) << "the first move found it and reached it";
}

TEST_F(PointerEventsTest, CoveredOrDisabledObjectsReachNothing) {
  struct Case {
    const char* what;
    std::function<void(Engine&, GameObject& target)> cover;
  };
  const std::vector<Case> cases = {
      {"a collider nearer the camera",
       [](Engine& e, GameObject&) { make_box_object(e, "Cover", {0, 0}, {300, 300}, nullptr, -1); }},
      {"a collider later in the hierarchy", [](Engine& e, GameObject&) { make_box_object(e, "Cover", {0, 0}, {300, 300}); }},
      {"a UI element", [](Engine& e, GameObject&) {
         e.create_object("Overlay").add_component<FakeUiElement>(Vec2{0, 0}, Vec2{1920, 1080}, 0);
       }},
      {"its collider disabled", [](Engine&, GameObject& t) { t.get_component<Collider2D>()->set_enabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own engine and log, so a cover from one case cannot hide the target in
    // the next.
    Engine local;
    std::vector<std::string> log;
    local.scenes().register_scene("Test", [&](Engine& e) {
      make_camera(e);
      make_box_object(e, "Floor", {0, 0}, {2000, 2000}, nullptr, 10);  // under everything, takes nothing
      auto& target = make_box_object(e, "Target", {0, 0}, {100, 100});
      target.add_component<PointerRecorder>(&log, "target", Takes{"down", "up", "click"});
      c.cover(e, target);
    });
    local.boot("Test");
    auto& t = local.system<EventSystem>().scripted();
    // Aiming looks at where the object is, not at what lies over it or whether its collider is on,
    // so tap succeeds even though the target must hear nothing.
    ASSERT_TRUE(t.tap("Target"));
    local.run_frames(3);
    // The message is built only when the check fails, so front() is not called on an empty log.
    EXPECT_TRUE(log.empty()) << log.front();
  }
}

TEST_F(PointerEventsTest, HiddenObjectsCannotBeTapped) {
  boot_scene([&](Engine& e) {
    make_camera(e);
    record(make_box_object(e, "Target", {0, 0}, {100, 100}), "target", {"click"});
    // The view reaches 960 units to each side of its centre, so an object at x 5000 has no pixel
    // to tap.
    make_box_object(e, "Far", {5000, 0}, {100, 100});
    e.create_object("Bare");
  });
  engine.find("Target")->set_active(false);
  EXPECT_FALSE(touches().tap("Target"));
  EXPECT_FALSE(touches().tap("Far")) << "off the screen";
  EXPECT_FALSE(touches().tap("Bare")) << "nothing to aim at";
  EXPECT_FALSE(touches().tap("Nobody"));
  // A refused tap must leave nothing queued, or the next gesture would start behind it.
  EXPECT_FALSE(touches().busy());
}

TEST_F(PointerEventsTest, MouseNotificationsFollowThePressedCollider) {
  boot_scene([&](Engine& e) {
    make_camera(e);
    record(make_box_object(e, "Tool", {0, 0}, {100, 100}), "tool", {});
  });
  auto& t = touches();
  t.press_world({0, 0});
  // The first frame brings the press and the other two a mouse drag each, even though the pointer
  // stands still. The raw trace is compared, not the folded one, so the number of drags counts.
  engine.run_frames(3);
  t.release_world({400, 0});  // let go elsewhere: no up-as-button
  engine.run_frames(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"tool:mouse_down", "tool:mouse_drag", "tool:mouse_drag", "tool:mouse_up"}));
}

TEST_F(PointerEventsTest, ButtonTextClickReachesTheButtonAndADisabledButtonSwallowsIt) {
  Button* button = nullptr;
  int clicks = 0;
  boot_scene([&](Engine& e) {
    make_camera(e);
    record(make_box_object(e, "Behind", {0, 0}, {2000, 2000}), "behind", {"down", "up", "click"});
    auto& canvas = e.create_object("Canvas");
    canvas.add_component<Canvas>();
    RectTransform::of(canvas);
    auto& b = e.create_object("Play", &canvas);
    RectTransform::of(b).set_size_delta({300, 100});
    b.add_component<Image>();
    button = &b.add_component<Button>();
    button->on_click().add_listener([&] { ++clicks; });
    auto& label = e.create_object("Text", &b);
    RectTransform::of(label).set_size_delta({200, 50});
    label.add_component<Text>().set_text("Play");
  });
  // The tap is aimed at the text, which has no click handler of its own, so the click has to climb
  // to the button.
  ASSERT_TRUE(touches().tap("Canvas/Play/Text"));
  play();
  EXPECT_EQ(clicks, 1);
  // A button that is not interactable still stops the pointer. If it let the tap through, the
  // collider behind it would fill the trace.
  button->set_interactable(false);
  ASSERT_TRUE(touches().tap("Canvas/Play"));
  play();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(trace.empty()) << "the collider behind the button hears nothing: " << trace.front();
}

TEST_F(PointerEventsTest, InjectedDragBetweenObjectsMovesTheDraggedOne) {
  struct Follow : Behaviour {
    void on_drag(const PointerEventData& e) override {
      const Vec3 world = Camera::main(engine())->screen_to_world_point(Vec3(e.position));
      // The object's centre jumps to the pointer. Its z is fixed at 0 instead of taken from the
      // conversion, which keeps it in front of the bucket at z 1.
      transform().set_position({world.x, world.y, 0});
    }
  };
  boot_scene([&](Engine& e) {
    make_camera(e);
    make_box_object(e, "Sponge", {-300, 0}, {80, 80}).add_component<Follow>();
    make_box_object(e, "Bucket", {300, 100}, {200, 200}, nullptr, 1);
  });
  ASSERT_TRUE(touches().drag("Sponge", "Bucket"));
  play();
  // The drag ends at the bucket's centre, (300, 100), so the sponge must end there as well.
  EXPECT_NEAR(engine.find("Sponge")->transform().position().x, 300, 0.5);
  EXPECT_NEAR(engine.find("Sponge")->transform().position().y, 100, 0.5);
}

}  // namespace
