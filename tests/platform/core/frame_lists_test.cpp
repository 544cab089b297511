// What the frame's lists keep while objects come and go: the order of the per-frame methods, whatever a
// type overrides; destruction while a pass runs; delayed calls whose owner dies in a catch-up.
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Types that take part in different frame methods; each notes its label and the method.
class Noter : public Behaviour {
 public:
  Noter(std::vector<std::string>* trace, std::string label) : trace_(trace), label_(std::move(label)) {}

 protected:
  void note(const char* what) { trace_->push_back(label_ + ":" + what); }

 private:
  std::vector<std::string>* trace_;
  std::string label_;
};

class UpdateOnly : public Noter {
 public:
  using Noter::Noter;
  void update() override { note("update"); }
};

class LateOnly : public Noter {
 public:
  using Noter::Noter;
  void late_update() override { note("late"); }
};

class FixedOnly : public Noter {
 public:
  using Noter::Noter;
  void fixed_update() override { note("fixed"); }
};

// Overrides out of the caller's reach still run.
class PrivateUpdate : public Noter {
 public:
  using Noter::Noter;

 private:
  void update() override { note("update"); }
  void late_update() override { note("late"); }
};

// Inherits its override from a parent type.
class InheritedUpdate : public UpdateOnly {
 public:
  using UpdateOnly::UpdateOnly;
};

class Passive : public Noter {
 public:
  using Noter::Noter;
};

// Destroys what it is told to in its update.
class Destroyer : public Behaviour {
 public:
  void update() override {
    if (object_to_destroy) engine().destroy(*std::exchange(object_to_destroy, nullptr));
    if (component_to_destroy) engine().destroy(*std::exchange(component_to_destroy, nullptr));
  }
  GameObject* object_to_destroy = nullptr;
  Component* component_to_destroy = nullptr;
};

class SelfDestroyingTicker : public Behaviour {
 public:
  SelfDestroyingTicker() { expose("Tick", &SelfDestroyingTicker::Tick); }
  void Tick() {
    ++*ticks;
    if (*ticks == destroy_at) engine().destroy(game_object());
    if (*ticks == destroy_other_at && other) engine().destroy(*other);
  }
  int* ticks = nullptr;
  int destroy_at = -1;
  int destroy_other_at = -1;
  GameObject* other = nullptr;
};

// Counts its frame calls; a switch it is given runs at its own update, so it can change another
// component in the middle of a pass.
struct FrameCalls {
  int fixed = 0, updates = 0, late = 0;
};

class FrameCounter : public Behaviour {
 public:
  explicit FrameCounter(FrameCalls* calls) : calls_(calls) {}
  void fixed_update() override { ++calls_->fixed; }
  void update() override {
    ++calls_->updates;
    if (on_update) std::exchange(on_update, nullptr)();
  }
  void late_update() override { ++calls_->late; }
  std::function<void()> on_update;

 private:
  FrameCalls* calls_;
};

}  // namespace

// Which components a frame's passes call follows every way a component stops or starts taking part,
// also when its place in the lists moves (others before it leave) or it changes while a pass runs.
TEST(FrameListTest, EachPassCallsExactlyTheComponentsThatAreEnabledStartedAndActive) {
  struct Objects {
    Engine& engine;
    GameObject& parent;
    FrameCounter& earlier;  // added before the watched one, on its own object
    FrameCounter& watched;  // below the parent
  };
  struct Case {
    const char* name;
    std::function<void(Objects&)> change;  // between the first frame and the counted one
    bool called;
    bool fixed_called = called;  // a component switched off in the update pass had its fixed step
  };
  const std::vector<Case> cases = {
      {"left as it is", [](Objects&) {}, true},
      {"disabled", [](Objects& o) { o.watched.set_enabled(false); }, false},
      {"disabled and enabled again",
       [](Objects& o) {
         o.watched.set_enabled(false);
         o.engine.step_frame();
         o.watched.set_enabled(true);
       },
       true},
      {"its object deactivated", [](Objects& o) { o.watched.game_object().set_active(false); }, false},
      {"its parent deactivated", [](Objects& o) { o.parent.set_active(false); }, false},
      {"its parent deactivated and activated again",
       [](Objects& o) {
         o.parent.set_active(false);
         o.engine.step_frame();
         o.parent.set_active(true);
       },
       true},
      {"destroyed", [](Objects& o) { o.engine.destroy(o.watched); }, false},
      {"its object destroyed", [](Objects& o) { o.engine.destroy(o.watched.game_object()); }, false},
      {"left as it is after an earlier one left the lists",
       [](Objects& o) {
         o.engine.destroy(o.earlier.game_object());
         o.engine.step_frame();
       },
       true},
      {"disabled after an earlier one left the lists",
       [](Objects& o) {
         o.engine.destroy(o.earlier.game_object());
         o.engine.step_frame();
         o.watched.set_enabled(false);
       },
       false},
      {"disabled and enabled after an earlier one left the lists",
       [](Objects& o) {
         o.engine.destroy(o.earlier);
         o.watched.set_enabled(false);
         o.engine.step_frame();
         o.watched.set_enabled(true);
       },
       true},
      {"disabled by an earlier one in the same pass",
       [](Objects& o) { o.earlier.on_update = [&o] { o.watched.set_enabled(false); }; }, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrameCalls earlier_calls, calls;
    Engine e;
    FrameCounter* earlier = nullptr;
    FrameCounter* watched = nullptr;
    GameObject* parent = nullptr;
    e.scenes().register_scene("Test", [&](Engine& engine) {
      earlier = &engine.create_object("Earlier").add_component<FrameCounter>(&earlier_calls);
      parent = &engine.create_object("Parent");
      watched = &engine.create_object("Watched", parent).add_component<FrameCounter>(&calls);
    });
    e.boot("Test");
    e.clock().set_target_frame_rate(50);  // exactly one fixed step per frame
    e.step_frame();
    Objects objects{e, *parent, *earlier, *watched};
    c.change(objects);
    const FrameCalls before = calls;
    e.step_frame();
    EXPECT_EQ(calls.fixed - before.fixed, c.fixed_called ? 1 : 0);
    EXPECT_EQ(calls.updates - before.updates, c.called ? 1 : 0);
    EXPECT_EQ(calls.late - before.late, c.called ? 1 : 0);
  }
}

// A component enabled or activated for the first time joins the passes from its start on.
TEST(FrameListTest, AComponentThatHasNotStartedJoinsThePassesOnceItStarts) {
  struct Case {
    const char* name;
    bool object_inactive, component_disabled;
  };
  for (const Case& c : {Case{"made on an inactive object", true, false}, Case{"made disabled", false, true}}) {
    SCOPED_TRACE(c.name);
    FrameCalls calls;
    Engine e;
    FrameCounter* counter = nullptr;
    e.scenes().register_scene("Test", [&](Engine& engine) {
      GameObject& o = engine.create_object("Late");
      counter = &o.add_component<FrameCounter>(&calls);
      if (c.object_inactive) o.set_active(false);
      if (c.component_disabled) counter->set_enabled(false);
    });
    e.boot("Test");
    e.run_frames(3);
    EXPECT_EQ(calls.updates, 0);
    if (c.object_inactive) counter->game_object().set_active(true);
    if (c.component_disabled) counter->set_enabled(true);
    e.run_frames(2);
    EXPECT_EQ(calls.updates, 2);
    EXPECT_EQ(calls.late, 2);
  }
}

TEST_F(EngineTest, EachFrameMethodRunsOnTheTypesThatOverrideItInTheOrderTheyWereAdded) {
  boot_scene([&](Engine& e) {
    e.create_object("A").add_component<LateOnly>(&trace, "a");
    GameObject& b = e.create_object("B");
    b.add_component<Passive>(&trace, "b");
    b.add_component<UpdateOnly>(&trace, "b");
    e.create_object("C").add_component<PrivateUpdate>(&trace, "c");
    e.create_object("D").add_component<InheritedUpdate>(&trace, "d");
    e.create_object("E").add_component<FixedOnly>(&trace, "e");
  });
  engine.clock().set_target_frame_rate(50);  // exactly one fixed step per frame
  engine.step_frame();
  trace.clear();
  engine.step_frame();
  const std::vector<std::string> expected = {"e:fixed", "b:update", "c:update", "d:update", "a:late", "c:late"};
  EXPECT_EQ(trace, expected);
}

TEST_F(EngineTest, WhatIsDestroyedDuringAPassGetsNoMoreCallsAndTheRestKeepTheirOrder) {
  Destroyer* destroyer = nullptr;
  GameObject* doomed = nullptr;
  Component* doomed_component = nullptr;
  boot_scene([&](Engine& e) {
    destroyer = &e.create_object("Destroyer").add_component<Destroyer>();
    doomed = &e.create_object("Doomed");
    doomed->add_component<UpdateOnly>(&trace, "doomed");
    GameObject& keeper = e.create_object("Keeper");
    doomed_component = &keeper.add_component<LateOnly>(&trace, "dropped");
    keeper.add_component<UpdateOnly>(&trace, "kept");
    keeper.add_component<LateOnly>(&trace, "kept");
    for (int i = 0; i < 3; ++i) e.create_object("Sibling").add_component<UpdateOnly>(&trace, std::to_string(i));
  });
  engine.step_frame();
  trace.clear();

  destroyer->object_to_destroy = doomed;
  destroyer->component_to_destroy = doomed_component;
  engine.step_frame();
  const std::vector<std::string> expected = {"kept:update", "0:update", "1:update", "2:update", "kept:late"};
  EXPECT_EQ(trace, expected);
  EXPECT_EQ(engine.find("Doomed"), nullptr);
  EXPECT_EQ(engine.root_objects().size(), 5u);

  trace.clear();
  engine.step_frame();
  EXPECT_EQ(trace, expected) << "the lists close their gaps without changing the order";
}

TEST_F(EngineTest, ManySiblingsDestroyedInOneFrameLeaveTheOthersInOrder) {
  GameObject* parent = nullptr;
  boot_scene([&](Engine& e) {
    parent = &e.create_object("Parent");
    for (int i = 0; i < 10; ++i) e.create_object(std::to_string(i), parent);
    for (int i = 0; i < 6; ++i) e.create_object("Root" + std::to_string(i));
  });
  for (int i : {1, 2, 5, 9}) engine.destroy(*parent->find_child(std::to_string(i)));
  for (int i : {0, 3}) engine.destroy(*engine.find("Root" + std::to_string(i)));
  engine.step_frame();
  std::vector<std::string> children;
  for (GameObject* c : parent->children()) children.push_back(c->name());
  EXPECT_EQ(children, (std::vector<std::string>{"0", "3", "4", "6", "7", "8"}));
  std::vector<std::string> roots;
  for (GameObject* r : engine.root_objects()) roots.push_back(r->name());
  EXPECT_EQ(roots, (std::vector<std::string>{"Parent", "Root1", "Root2", "Root4", "Root5"}));
  EXPECT_EQ(parent->find_child("4")->sibling_index(), 2);
}

// A repeating call that catches up many repeats in one long frame stops at once when its owner dies,
// whether the call itself or another one destroys it.
TEST(DelayedCallTest, ARepeatingCallWhoseOwnerDiesMidCatchUpFiresNoMore) {
  struct Case {
    const char* name;
    bool destroyed_by_other;
    int ticks;  // the other call's third tick comes between the owner's second and third
  };
  for (const Case& c : {Case{"destroys itself", false, 3}, Case{"destroyed by another call", true, 2}}) {
    SCOPED_TRACE(c.name);
    Engine e;
    int own_ticks = 0, other_ticks = 0;
    SelfDestroyingTicker* ticker = nullptr;
    SelfDestroyingTicker* killer = nullptr;
    e.scenes().register_scene("Test", [&](Engine& engine) {
      ticker = &engine.create_object("Ticker").add_component<SelfDestroyingTicker>();
      ticker->ticks = &own_ticks;
      killer = &engine.create_object("Killer").add_component<SelfDestroyingTicker>();
      killer->ticks = &other_ticks;
    });
    e.boot("Test");
    e.step_frame();
    if (c.destroyed_by_other) {
      killer->destroy_other_at = 3;
      killer->other = &ticker->game_object();
      killer->invoke_repeating("Tick", 0, 0.01);
    } else {
      ticker->destroy_at = 3;
    }
    ticker->invoke_repeating("Tick", 0.001, 0.01);
    const Ref<GameObject> ticker_object(ticker->game_object());
    e.clock().set_time_scale(10);  // one frame is 1/6 s of scaled time: 16 repeats are due in it
    e.step_frame();
    EXPECT_EQ(own_ticks, c.ticks);
    e.step_frame();
    EXPECT_EQ(own_ticks, c.ticks);
    EXPECT_EQ(e.timers().size(), c.destroyed_by_other ? 1u : 0u);
    EXPECT_FALSE(ticker_object.alive());
  }
}

TEST_F(EngineTest, CancellingOneOwnersCallsLeavesTheOthers) {
  SelfDestroyingTicker* first = nullptr;
  SelfDestroyingTicker* second = nullptr;
  int first_ticks = 0, second_ticks = 0;
  boot_scene([&](Engine& e) {
    first = &e.create_object("First").add_component<SelfDestroyingTicker>();
    first->ticks = &first_ticks;
    second = &e.create_object("Second").add_component<SelfDestroyingTicker>();
    second->ticks = &second_ticks;
  });
  for (SelfDestroyingTicker* t : {first, second}) {
    t->invoke("Tick", 0.5);
    t->invoke("Tick", 0.6);
  }
  first->cancel_invoke("Tick");
  EXPECT_FALSE(first->is_invoking("Tick"));
  EXPECT_FALSE(first->is_invoking());
  EXPECT_TRUE(second->is_invoking("Tick"));
  run(1);
  EXPECT_EQ(first_ticks, 0);
  EXPECT_EQ(second_ticks, 2);
  EXPECT_FALSE(second->is_invoking());
  EXPECT_EQ(engine.timers().size(), 0u);
}
