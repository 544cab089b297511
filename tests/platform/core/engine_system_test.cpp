#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

std::vector<std::string> events;

// Notes its making and its end; at its end also whether the engine is still current and which of the
// other systems it still finds.
template <int N>
struct Noted : EngineSystem {
  explicit Noted(Engine& engine) : engine_(engine) { events.push_back("made " + std::to_string(N)); }
  ~Noted() override;
  Engine& engine_;
};

// Reaches system 1 while it is being made, as a system that hooks into another does.
struct Dependent : EngineSystem {
  explicit Dependent(Engine& engine) : first(engine.system<Noted<1>>()), seen_during_making(engine.find_system<Dependent>()) {
    events.push_back("made dependent");
  }
  ~Dependent() override { events.push_back("gone dependent"); }
  Noted<1>& first;
  Dependent* seen_during_making;
};

template <int N>
Noted<N>::~Noted() {
  std::string note = "gone " + std::to_string(N);
  if (!Engine::has_current() || &Engine::current() != &engine_) note += " (engine not current)";
  if (engine_.find_system<Noted<N>>()) note += " (still finds itself)";
  if (N == 1 && engine_.find_system<Dependent>()) note += " (dependent still there)";
  events.push_back(note);
}

struct Ending : Behaviour {
  void on_destroy() override { events.push_back("object gone"); }
};

// Systems go after every object, while their engine is still the current one, the last made first:
// one reached while another is made is made first and outlives it.
TEST(EngineSystems, AreDestroyedAfterTheObjectsLastMadeFirst) {
  events.clear();
  {
    Engine engine;
    engine.scenes().register_scene("Test", [](Engine& e) { e.create_object("O").add_component<Ending>(); });
    engine.boot("Test");
    engine.system<Noted<2>>();
    engine.system<Dependent>();
    engine.system<Noted<3>>();
    engine.system<Noted<2>>();  // reached again: nothing new
    events.push_back("end");
  }
  EXPECT_EQ(events, (std::vector<std::string>{"made 2", "made 1", "made dependent", "made 3", "end", "object gone",
                                              "gone 3", "gone dependent", "gone 1", "gone 2"}));
}

TEST(EngineSystems, AreMadeOnFirstUseOncePerEngineAndNeverByFinding) {
  events.clear();
  Engine first;
  EXPECT_EQ(first.find_system<Dependent>(), nullptr);
  EXPECT_EQ(first.find_system<Noted<1>>(), nullptr);
  EXPECT_TRUE(events.empty());
  Dependent& dependent = first.system<Dependent>();
  EXPECT_EQ(dependent.seen_during_making, nullptr);  // not listed until its constructor is done
  EXPECT_EQ(&dependent.first, first.find_system<Noted<1>>());
  EXPECT_EQ(&first.system<Dependent>(), &dependent);
  {
    Engine second;  // its own systems; the first engine's stay as they are
    EXPECT_EQ(second.find_system<Dependent>(), nullptr);
    EXPECT_NE(&second.system<Noted<1>>(), &dependent.first);
  }
  EXPECT_EQ(first.find_system<Dependent>(), &dependent);
  EXPECT_EQ(&system_of<Noted<1>>(first), &dependent.first);
}

}  // namespace
