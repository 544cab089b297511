// What the frame's lists keep while objects come and go: the order of the per-frame methods, whatever a
// type overrides; destruction while a pass runs; delayed calls whose owner dies in a catch-up.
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

}  // namespace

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
