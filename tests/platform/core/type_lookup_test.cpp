// Lookups by type give what a plain walk of the whole hierarchy gives, in every state the engine's
// counts of live components per type pass through: nothing of the type, one, inactive ones, ones being
// destroyed, bases and interfaces of several types, removals, lookups from start and on_destroy, and
// scene switches.
#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class Tool : public Behaviour {};
class Hammer : public Tool {};
class Saw : public Tool {};
class Label : public Component {};  // not a behaviour
class Gauge {                       // an interface outside the component classes
 public:
  virtual ~Gauge() = default;
};
class Meter : public Behaviour, public Gauge {};
class LabelledGauge : public Label, public Gauge {};
class Unused : public Behaviour {};

// What the engine's lookups promised before they kept counts: every object not being destroyed (and
// all below it skipped), active ones only unless asked, components alive, in hierarchy order.
template <class T>
void plain_walk(const GameObject& o, bool include_inactive, std::vector<T*>& out) {
  if (o.destroy_pending()) return;
  if (include_inactive || o.active_in_hierarchy())
    for (const auto& c : o.components())
      if (c->alive())
        if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (const GameObject* child : o.children()) plain_walk(*child, include_inactive, out);
}

template <class T>
std::vector<T*> plain_walk(const Engine& e, bool include_inactive) {
  std::vector<T*> out;
  for (const GameObject* root : e.root_objects()) plain_walk(*root, include_inactive, out);
  return out;
}

// Every lookup by type of T, of the engine and of the facade, against the plain walk; a description
// of each disagreement, empty when all agree.
template <class T>
std::vector<std::string> disagreements(const Engine& e, const char* type) {
  std::vector<std::string> out;
  for (bool inactive : {false, true}) {
    const std::vector<T*> expected = plain_walk<T>(e, inactive);
    T* first = expected.empty() ? nullptr : expected.front();
    const std::string what = std::string(type) + (inactive ? " with inactive" : "");
    if (e.find_objects_of_type<T>(inactive) != expected) out.push_back(what + ": find_objects_of_type");
    if (e.find_object_of_type<T>(inactive) != first) out.push_back(what + ": find_object_of_type");
    if (inactive) continue;
    if (Objects::find_objects_of_type<T>() != expected) out.push_back(what + ": Objects::find_objects_of_type");
    if (Objects::find_object_of_type<T>() != first) out.push_back(what + ": Objects::find_object_of_type");
  }
  return out;
}

std::vector<std::string> all_disagreements(const Engine& e) {
  std::vector<std::string> out;
  auto add = [&out](std::vector<std::string> more) { out.insert(out.end(), more.begin(), more.end()); };
  add(disagreements<Tool>(e, "Tool"));
  add(disagreements<Hammer>(e, "Hammer"));
  add(disagreements<Saw>(e, "Saw"));
  add(disagreements<Label>(e, "Label"));
  add(disagreements<Gauge>(e, "Gauge"));
  add(disagreements<Meter>(e, "Meter"));
  add(disagreements<LabelledGauge>(e, "LabelledGauge"));
  add(disagreements<Unused>(e, "Unused"));
  add(disagreements<Behaviour>(e, "Behaviour"));
  add(disagreements<Component>(e, "Component"));
  return out;
}

// Compares every lookup from inside its own start and on_destroy, where the engine is mid-change.
class Prober : public Behaviour {
 public:
  Prober(std::vector<std::string>* found, int* probes) : found_(found), probes_(probes) {}
  void start() override { note("start"); }
  void on_destroy() override { note("on_destroy"); }

 private:
  void note(const std::string& when) {
    for (const std::string& d : all_disagreements(engine())) found_->push_back("in " + when + ", " + d);
    ++*probes_;
  }
  std::vector<std::string>* found_;
  int* probes_;
};

// Looks for its own type while it is being attached, before the engine has listed it.
class SelfFinder : public Component {
 public:
  void on_attached() override { found_itself = Objects::find_object_of_type<SelfFinder>() == this; }
  bool found_itself = false;
};

// The scene every case starts from (indented: children):
//   Bench           bench: Hammer, Label
//     Drawer        drawer: Saw, Meter
//       Box         box: Hammer
//   Shed            shed (inactive): Saw, LabelledGauge
//     Corner        corner: Hammer
//   Yard            yard: nothing
struct Scene {
  Engine& engine;
  std::map<std::string, GameObject*> objects;
  GameObject& operator[](const std::string& label) { return *objects.at(label); }
};

void build(Scene& s) {
  auto make = [&](const std::string& label, const std::string& parent = "") -> GameObject& {
    return *(s.objects[label] = &s.engine.create_object(label, parent.empty() ? nullptr : s.objects.at(parent)));
  };
  GameObject& bench = make("bench");
  bench.add_component<Hammer>();
  bench.add_component<Label>();
  GameObject& drawer = make("drawer", "bench");
  drawer.add_component<Saw>();
  drawer.add_component<Meter>();
  make("box", "drawer").add_component<Hammer>();
  GameObject& shed = make("shed");
  shed.add_component<Saw>();
  shed.add_component<LabelledGauge>();
  make("corner", "shed").add_component<Hammer>();
  make("yard");
  shed.set_active(false);
}

// The names of the objects whose tools a lookup of all active tools gives, in order.
std::string tools_found(const Engine& e) {
  std::string out;
  for (Tool* t : e.find_objects_of_type<Tool>()) out += (out.empty() ? "" : ",") + t->game_object().name();
  return out;
}

std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

struct TypeLookupCase {
  std::string name;
  std::function<void(Scene&)> change;  // after the scene is up
  std::string tools;                   // what tools_found() gives afterwards
};

const std::vector<TypeLookupCase> kTypeLookupCases = {
    {"AsBuilt", [](Scene&) {}, "bench,drawer,box"},
    {"NoneOfAnyTool",
     [](Scene& s) {
       for (const char* l : {"bench", "shed"}) s.engine.destroy(s[l]);
       s.engine.step_frame();
     },
     ""},
    {"OneTool",
     [](Scene& s) {
       s.engine.destroy(s["bench"]);
       s.engine.step_frame();
       s["yard"].add_component<Saw>();
     },
     "yard"},
    {"OnlyInactiveTools",
     [](Scene& s) {
       s.engine.destroy(s["bench"]);
       s.engine.step_frame();
     },
     ""},
    {"AToolOnAnObjectSwitchedOff", [](Scene& s) { s["drawer"].set_active(false); }, "bench"},
    {"InactiveToolsSwitchedOn", [](Scene& s) { s["shed"].set_active(true); }, "bench,drawer,box,shed,corner"},
    {"AComponentBeingDestroyed",
     [](Scene& s) { s.engine.destroy(*s["bench"].get_component<Hammer>()); }, "drawer,box"},
    {"AnObjectBeingDestroyed", [](Scene& s) { s.engine.destroy(s["drawer"]); }, "bench"},
    {"AComponentDestroyedAndGone",
     [](Scene& s) {
       s.engine.destroy(*s["box"].get_component<Hammer>());
       s.engine.step_frame();
     },
     "bench,drawer"},
    {"TheLastOfATypeGoneThenAnotherAdded",
     [](Scene& s) {
       s.engine.destroy(*s["drawer"].get_component<Meter>());
       s.engine.step_frame();
       s["yard"].add_component<Meter>();
     },
     "bench,drawer,box"},
    {"AChildThenItsParentDestroyedInOneFrame",
     [](Scene& s) {
       s.engine.destroy(s["box"]);
       s.engine.destroy(s["drawer"]);
       s.engine.step_frame();
     },
     "bench"},
    {"ADestroyedObjectsToolsAndALaterOne",
     [](Scene& s) {
       s.engine.destroy(s["bench"]);
       s["yard"].add_component<Hammer>();
     },
     "yard"},
    {"MovedBelowALaterRoot", [](Scene& s) { s["drawer"].set_parent(&s["yard"]); }, "bench,drawer,box"},
    {"ARootMovedFirst", [](Scene& s) { s["yard"].set_sibling_index(0); s["yard"].add_component<Saw>(); },
     "yard,bench,drawer,box"},
    {"MoreToolsThanAreOrderedWithoutAWalk",
     [](Scene& s) {
       for (int i = 0; i < 18; ++i) s.engine.create_object("many", &s["yard"]).add_component<Saw>();
       s["shed"].set_active(true);
     },
     "bench,drawer,box,shed,corner" + repeated(",many", 18)},
    {"SoManyToolsTheFirstIsWalkedTo",
     [](Scene& s) {
       for (int i = 0; i < 300; ++i) s.engine.create_object("many", &s["yard"]).add_component<Saw>();
       s.engine.destroy(s["bench"]);
     },
     repeated(",many", 300).substr(1)},
    {"AddedInOnAttached", [](Scene& s) { s["yard"].add_component<SelfFinder>(); }, "bench,drawer,box"},
    {"MadeFromATemplate",
     [](Scene& s) {
       s.engine.resources().register_template("Kit/Toolbox", [](GameObject& root) {
         root.add_component<Saw>();
         root.engine().create_object("Tray", &root).add_component<Meter>();
       });
       s.engine.instantiate("Kit/Toolbox", &s["yard"]);
     },
     "bench,drawer,box,Toolbox(Clone)"},
};

void PrintTo(const TypeLookupCase& c, std::ostream* os) { *os << c.name; }

class TypeLookups : public EngineTest, public ::testing::WithParamInterface<TypeLookupCase> {};

TEST_P(TypeLookups, AgreeWithAPlainWalk) {
  Scene scene{engine, {}};
  boot_scene([&scene](Engine&) { build(scene); });
  EXPECT_EQ(all_disagreements(engine), std::vector<std::string>{}) << "before the change";
  GetParam().change(scene);
  EXPECT_EQ(all_disagreements(engine), std::vector<std::string>{});
  EXPECT_EQ(tools_found(engine), GetParam().tools);
}

INSTANTIATE_TEST_SUITE_P(States, TypeLookups, ::testing::ValuesIn(kTypeLookupCases),
                         [](const auto& info) { return info.param.name; });

// A type first asked for after its components came, and one asked for (finding nothing) before they
// came, both find them.
TEST_F(EngineTest, TypesAskedForBeforeOrAfterTheirComponentsCameFindThem) {
  boot_scene([](Engine&) {});
  EXPECT_EQ(engine.find_object_of_type<Saw>(), nullptr);
  GameObject& yard = engine.create_object("yard");
  Saw& saw = yard.add_component<Saw>();
  Hammer& hammer = yard.add_component<Hammer>();
  EXPECT_EQ(engine.find_object_of_type<Saw>(), &saw) << "asked for before";
  EXPECT_EQ(engine.find_object_of_type<Hammer>(), &hammer) << "asked for the first time after";
  EXPECT_EQ(engine.find_objects_of_type<Tool>(), (std::vector<Tool*>{&saw, &hammer}));
}

TEST_F(EngineTest, AComponentLookingForItsOwnTypeWhileAttachedFindsItself) {
  boot_scene([](Engine&) {});
  EXPECT_EQ(Objects::find_object_of_type<SelfFinder>(), nullptr);
  EXPECT_TRUE(engine.create_object("yard").add_component<SelfFinder>().found_itself);
}

// Lookups made from start and on_destroy, while objects come and go and while a scene unloads.
TEST_F(EngineTest, TypeLookupsFromStartAndOnDestroyAgreeWithAPlainWalk) {
  std::vector<std::string> found;
  int probes = 0;
  Scene scene{engine, {}};
  engine.scenes().register_scene("Empty", [](Engine&) {});
  boot_scene([&](Engine&) {
    build(scene);
    scene["box"].add_component<Prober>(&found, &probes);
    scene["bench"].add_component<Prober>(&found, &probes);
  });
  engine.step_frame();
  Prober& late = scene["yard"].add_component<Prober>(&found, &probes);
  engine.destroy(*scene["drawer"].get_component<Saw>());
  engine.step_frame();
  engine.destroy(scene["drawer"]);
  engine.destroy(late);
  engine.step_frame();
  engine.scenes().load("Empty");
  engine.step_frame();
  EXPECT_EQ(found, std::vector<std::string>{});
  EXPECT_EQ(probes, 6) << "three starts, three on_destroys";
  EXPECT_EQ(all_disagreements(engine), std::vector<std::string>{}) << "after the scene switch";
  EXPECT_EQ(engine.find_objects_of_type<Component>(true), std::vector<Component*>{}) << "nothing is left";
}

// Everything that moves the counts, at random, with every lookup compared after each step: adding
// and destroying components and objects, switching objects on and off, reparenting, frames, reloads.
TEST_F(EngineTest, TypeLookupsFollowRandomChangesAsAPlainWalkDoes) {
  std::mt19937 rng(7);
  auto pick = [&rng](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  std::vector<Ref<GameObject>> made;
  engine.scenes().register_scene("Again", [](Engine&) {});
  boot_scene([](Engine&) {});
  auto live = [&] {
    std::vector<GameObject*> out;
    for (auto& r : made)
      if (GameObject* o = r.get_if_alive(); o && !o->destroy_pending()) out.push_back(o);
    return out;
  };
  const std::vector<std::function<void(GameObject&)>> adds = {
      [](GameObject& o) { o.add_component<Hammer>(); },        [](GameObject& o) { o.add_component<Saw>(); },
      [](GameObject& o) { o.add_component<Label>(); },         [](GameObject& o) { o.add_component<Meter>(); },
      [](GameObject& o) { o.add_component<LabelledGauge>(); },
  };
  for (int step = 0; step < 1500; ++step) {
    const auto objects = live();
    GameObject* some = objects.empty() ? nullptr : objects[pick(objects.size())];
    GameObject* other = objects.empty() || pick(4) == 0 ? nullptr : objects[pick(objects.size())];
    switch (objects.size() < 6 ? 0 : pick(10)) {
      case 0: made.emplace_back(engine.create_object("o", other)); break;
      case 1:
      case 2: adds[pick(adds.size())](*some); break;
      case 3:
        if (!some->components().empty()) engine.destroy(*some->components()[pick(some->components().size())]);
        break;
      case 4: engine.destroy(*some); break;
      case 5: some->set_active(!some->active_self()); break;
      case 6:
        if (!other || !other->is_child_of(*some)) some->set_parent(other);
        break;
      case 7:
      case 8: engine.step_frame(); break;
      case 9:
        if (pick(20) == 0) {
          engine.scenes().load("Again");
          engine.step_frame();
        }
        break;
    }
    const std::vector<std::string> found = all_disagreements(engine);
    ASSERT_EQ(found, std::vector<std::string>{}) << "after step " << step;
  }
}

}  // namespace
