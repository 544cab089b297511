// Lookups by name and by type: which object they give when several could answer, and that they
// follow every change to names and to the hierarchy.
#include <functional>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// The scene every case starts from (indented: children), with the label each object is known by:
//   A              a
//     Item         a_item
//     Box          a_box
//       Item       a_box_item
//   B              b
//     Item         b_item
//   Item           item
//   Shelf          shelf
//     Box          shelf_box
//       Lid        shelf_lid
//     Box          shelf_box2
//       Lid        shelf_lid2
//   Hidden         hidden     (inactive)
//     Item         hidden_item
struct Scene {
  // Refers to the test's engine without owning it. The objects belong to that engine too, so a
  // label's pointer is good only until its object is really destroyed.
  Engine& engine;
  std::map<std::string, GameObject*> objects;
  // at() throws on an unknown label, so a typo in a case does not add a null entry and dereference
  // it.
  GameObject& operator[](const std::string& label) { return *objects.at(label); }
};

// The order of the calls is part of the fixture: it fixes the order of siblings, and a parent's
// label must be in the map before a child names it.
void build(Scene& s) {
  Engine& e = s.engine;
  auto make = [&](const std::string& label, const std::string& name, const std::string& parent = "") {
    s.objects[label] = &e.create_object(name, parent.empty() ? nullptr : s.objects.at(parent));
  };
  make("a", "A");
  make("a_item", "Item", "a");
  make("a_box", "Box", "a");
  make("a_box_item", "Item", "a_box");
  make("b", "B");
  make("b_item", "Item", "b");
  make("item", "Item");
  make("shelf", "Shelf");
  make("shelf_box", "Box", "shelf");
  make("shelf_lid", "Lid", "shelf_box");
  make("shelf_box2", "Box", "shelf");
  make("shelf_lid2", "Lid", "shelf_box2");
  make("hidden", "Hidden");
  make("hidden_item", "Item", "hidden");
  // Only the root is switched off. Its child is left out of lookups through its ancestor, which
  // the path case "Hidden/Item" relies on.
  s["hidden"].set_active(false);
}

struct LookupCase {
  // Becomes part of the generated test name, so it must be unique and made of letters, digits or
  // underscores.
  std::string name;
  std::function<void(Scene&)> change;  // made after the scene is up; null: none
  std::string query;
  std::string expected;  // the label of the object found; empty: none
};

// Each case gets a fresh scene, so a change may destroy or move anything without touching the next
// case. The expected label follows from walking the tree above after the change: for "Item" with
// no change, A does not match and its first child a_item does.
const std::vector<LookupCase> kLookupCases = {
    // Duplicates across roots and depths: depth first, parents before children, roots in order.
    {"AChildOfAnEarlierRootComesBeforeALaterRoot", nullptr, "Item", "a_item"},
    {"DepthFirstBeforeALaterSibling",
     [](Scene& s) { s["a_item"].set_name("Other"); }, "Item", "a_box_item"},
    {"AParentComesBeforeItsChildren",
     [](Scene& s) { s["a_box"].set_name("Item"); s["a_item"].set_name("Other"); }, "Item", "a_box"},
    {"TheOnlyOneOfItsName", nullptr, "Shelf", "shelf"},
    {"NoObjectOfTheName", nullptr, "Nowhere", ""},
    {"NamesMatchWhole", nullptr, "Ite", ""},
    // Renames.
    {"RenamedToTheName",
     [](Scene& s) {
       // Both b and its child b_item are now called "Item", and the parent wins.
       s["b"].set_name("Item");
       // Takes a_item and a_box_item out of the running, which would otherwise come before b.
       s["a"].set_active(false);
     },
     "Item", "b"},
    {"RenamedRootBeforeItsOwnChildren", [](Scene& s) { s["a"].set_name("Item"); }, "Item", "a"},
    {"RenamedAwayFromTheName",
     [](Scene& s) { for (const char* l : {"a_item", "a_box_item", "b_item"}) s[l].set_name("Gone"); }, "Item",
     "item"},
    {"TheOldNameIsFree", [](Scene& s) { s["shelf"].set_name("Rack"); }, "Shelf", ""},
    {"TheNewNameIsFound", [](Scene& s) { s["shelf"].set_name("Rack"); }, "Rack", "shelf"},
    {"RenamedBackAndForth",
     [](Scene& s) { s["a_item"].set_name("X"); s["a_item"].set_name("Item"); }, "Item", "a_item"},
    // Reparenting.
    {"MovedUnderALaterParent", [](Scene& s) { s["a_item"].set_parent(&s["b"]); }, "Item", "a_box_item"},
    {"MovedToTheEndOfTheRoots",
     [](Scene& s) {
       // Detached, a_item becomes the last root, behind b and item.
       s["a_item"].set_parent(nullptr);
       // The box takes a_box_item along. Left under a, that child would still be the first match.
       s["a_box"].set_parent(&s["shelf"]);
     },
     "Item", "b_item"},
    {"MovedUnderAnEarlierParent",
     [](Scene& s) {
       // item lands behind a_box among the children of a, but still ahead of everything under b.
       s["item"].set_parent(&s["a"]);
       // Clears the earlier matches inside a, so that item, now below a, is compared with b_item.
       for (const char* l : {"a", "a_item", "a_box_item"}) s[l].set_name("X");
     },
     "Item", "item"},
    {"MovedAfterItsFormerSiblings",
     [](Scene& s) {
       // Going out and back in puts a_item at the end of its old parent's children, so the walk
       // now meets a_box and its child first.
       s["a_item"].set_parent(nullptr);
       s["a_item"].set_parent(&s["a"]);
     },
     "Item", "a_box_item"},
    // Sibling order.
    {"ARootMovedFirst", [](Scene& s) { s["b"].set_sibling_index(0); }, "Item", "b_item"},
    {"AChildMovedFirst", [](Scene& s) { s["a_box"].set_sibling_index(0); }, "Item", "a_box_item"},
    {"AChildMovedLast", [](Scene& s) { s["a_item"].set_sibling_index(5); }, "Item", "a_box_item"},
    {"ARootMovedLastThenBack",
     [](Scene& s) {
       // There are five roots, so 10 is past the end and means last. The next call must undo the
       // move completely.
       s["a"].set_sibling_index(10);
       s["a"].set_sibling_index(0);
     },
     "Item", "a_item"},
    {"ARootMovedLast", [](Scene& s) { s["a"].set_sibling_index(10); }, "Item", "b_item"},
    // Objects being destroyed, with all below them.
    {"TheFirstBeingDestroyed", [](Scene& s) { s.engine.destroy(s["a_item"]); }, "Item", "a_box_item"},
    {"AnAncestorBeingDestroyed", [](Scene& s) { s.engine.destroy(s["a"]); }, "Item", "b_item"},
    {"MadeUnderAnObjectBeingDestroyed",
     [](Scene& s) {
       // The object is only marked until a frame is stepped, so it can still be used as a parent
       // below. What is made under it must not be found.
       s.engine.destroy(s["b"]);
       s.engine.create_object("Fresh", &s["b"]);
     },
     "Fresh", ""},
    {"MovedUnderAnObjectBeingDestroyed",
     [](Scene& s) {
       // destroy() is never called on the shelf itself. It drops out of lookups because its new
       // parent is on the way out.
       s.engine.destroy(s["b"]);
       s["shelf"].set_parent(&s["b"]);
     },
     "Shelf", ""},
    {"DestroyedAndGone",
     [](Scene& s) {
       s.engine.destroy(s["a"]);
       // The step carries the destruction out. From here the labels of a and all below it name
       // dead objects, so the case may expect only a survivor.
       s.engine.step_frame();
     },
     "Item", "b_item"},
    {"RootsMadeAfterDestroyedRootsComeLast",
     [](Scene& s) {
       // The shelf was the fourth root, at index 3, and two roots remain after the step. If order
       // were kept as stored numbers and a new root took the current count, 2, it would sort
       // before the old shelf.
       for (const char* l : {"a", "b", "item"}) s.engine.destroy(s[l]);
       s.engine.step_frame();
       s.engine.create_object("Shelf");
     },
     "Shelf", "shelf"},
    {"ChildrenMadeAfterDestroyedChildrenComeLast",
     [](Scene& s) {
       // Added to the map so that the expected label can be resolved. It is the third child of a,
       // at index 2.
       s.objects["a_c"] = &s.engine.create_object("C", &s["a"]);
       for (const char* l : {"a_item", "a_box"}) s.engine.destroy(s[l]);
       s.engine.step_frame();
       // One child is left, so a place taken from the count would be 1, ahead of the 2 that the
       // older "C" was given.
       s.engine.create_object("C", &s["a"]);
     },
     "C", "a_c"},
    // Inactive objects.
    {"TheFirstInactive", [](Scene& s) { s["a_item"].set_active(false); }, "Item", "a_box_item"},
    {"AnAncestorInactive", [](Scene& s) { s["a"].set_active(false); }, "Item", "b_item"},
    {"OnlyInactiveOnes", nullptr, "Hidden", ""},
    {"Reactivated", [](Scene& s) { s["hidden"].set_active(true); }, "Hidden", "hidden"},
    // Paths.
    {"APath", nullptr, "A/Item", "a_item"},
    {"APathWithALeadingSlash", nullptr, "/A/Item", "a_item"},
    {"ANameWithALeadingSlash", nullptr, "/Shelf", "shelf"},
    {"APathOfThree", nullptr, "Shelf/Box/Lid", "shelf_lid"},
    {"APathFromAnInnerObject", nullptr, "Box/Item", "a_box_item"},
    {"TheFirstHeadWithoutThePathIsPassed", nullptr, "Box/Lid", "shelf_lid"},
    {"TheFirstHeadWithAnInactiveEndIsPassed",
     [](Scene& s) {
       // Inside a, this second "Shelf" is reached before the real one and is tried first as the
       // head of the path.
       s["a_box"].set_name("Shelf");
       GameObject& box = s.engine.create_object("Box", &s["a_box"]);
       s.engine.create_object("Lid", &box);
       // The whole path exists under the first head, but its end is inactive through the box. The
       // search must go on to the next head instead of giving up.
       box.set_active(false);
     },
     "Shelf/Box/Lid", "shelf_lid"},
    {"AnInactiveFirstMatchBelowTheHeadGivesNone",
     [](Scene& s) { s["shelf_lid"].set_active(false); }, "Shelf/Box/Lid", ""},
    {"TheFirstMatchBelowTheHeadBeingDestroyedIsPassedOver",
     [](Scene& s) { s.engine.destroy(s["shelf_box"]); }, "Shelf/Box/Lid", "shelf_lid2"},
    {"AnInactiveHead", [](Scene& s) { s["shelf"].set_active(false); }, "Shelf/Box", ""},
    {"APathBelowAnInactiveRoot", nullptr, "Hidden/Item", ""},
    {"APathThatEndsInASlash", nullptr, "A/", ""},
    {"APathAfterARename", [](Scene& s) { s["a_box"].set_name("Crate"); }, "A/Crate/Item", "a_box_item"},
    {"APathNoLongerThereAfterARename", [](Scene& s) { s["a_box"].set_name("Crate"); }, "A/Box/Item", ""},
    {"APathAfterAMove", [](Scene& s) { s["shelf_lid"].set_parent(&s["b"]); }, "B/Lid", "shelf_lid"},
};

// Joins the engine fixture with the case table, so each row runs as its own test with its own
// engine.
class LookupTest : public EngineTest, public ::testing::WithParamInterface<LookupCase> {};

std::string lookup_case_name(const ::testing::TestParamInfo<LookupCase>& info) { return info.param.name; }
// Found by googletest through argument-dependent lookup; without it a failing case would be
// printed as raw bytes.
void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.name; }

}  // namespace

TEST_P(LookupTest, FindGivesTheFirstActiveObjectInHierarchyOrder) {
  const LookupCase& c = GetParam();
  Scene scene{engine, {}};
  boot_scene([&](Engine&) { build(scene); });
  // The change is made after booting, so lookups must follow a live hierarchy and not just a
  // finished build. Calling an empty std::function would throw, hence the check.
  if (c.change) c.change(scene);
  GameObject* found = engine.find(c.query);
  if (c.expected.empty()) {
    // The message is evaluated only when the expectation fails, which means found is not null
    // here.
    EXPECT_EQ(found, nullptr) << "found " << found->name();
  } else {
    EXPECT_EQ(found, &scene[c.expected]) << (found ? "found another " + found->name() : std::string("found none"));
  }
  // The static facade must give the same object, or null in the same cases.
  EXPECT_EQ(Objects::find(c.query), found);
}

INSTANTIATE_TEST_SUITE_P(Cases, LookupTest, ::testing::ValuesIn(kLookupCases), lookup_case_name);

namespace {

// Makes an object in its start(), and another in its on_destroy().
class Maker : public Behaviour {
 public:
  // Adds an object while the engine is going through its starts, so the lookup has to take in
  // changes made in the middle of a frame.
  void start() override { Engine::current().create_object("MadeAtStart"); }
  void on_destroy() override { Engine::current().create_object("MadeAtDestroy"); }
};

// Asks for objects from inside callbacks and keeps the answers, so the test can check what was
// visible at that moment rather than afterwards.
class Asker : public Behaviour {
 public:
  void awake() override { at_awake = Engine::current().find("Sibling"); }
  // Asked again every frame, so the last answer stands. With a single step it is the answer from
  // the frame in which the object was made.
  void update() override { at_update = Engine::current().find("MadeAtStart"); }
  GameObject* at_awake = nullptr;
  GameObject* at_update = nullptr;
};

}  // namespace

TEST_F(EngineTest, ObjectsMadeInCallbacksAndScenesAreFoundAndForgotten) {
  engine.scenes().register_scene("Next", [](Engine& e) { e.create_object("Fresh"); });
  Asker* asker = nullptr;
  GameObject* keeper = nullptr;
  boot_scene([&](Engine& e) {
    GameObject& maker = e.create_object("Maker");
    maker.add_component<Maker>();
    // Made before "Sibling", so a lookup at awake finds that one only if awake waits for the whole
    // build.
    asker = &e.create_object("Asker").add_component<Asker>();
    e.create_object("Sibling");
    keeper = &e.create_object("Keeper");
    e.dont_destroy_on_load(*keeper);
  });
  EXPECT_NE(asker->at_awake, nullptr) << "an object made later in the same build is found at awake";
  engine.step_frame();
  ASSERT_NE(engine.find("MadeAtStart"), nullptr);
  EXPECT_EQ(asker->at_update, engine.find("MadeAtStart")) << "made at start, found in the same frame";

  engine.scenes().load("Next");
  // The switch happens within this step and takes the asker with it, so its fields must not be
  // read after this line.
  engine.step_frame();
  EXPECT_EQ(engine.find("Maker"), nullptr);
  EXPECT_EQ(engine.find("Sibling"), nullptr);
  EXPECT_EQ(engine.find("MadeAtStart"), nullptr);
  EXPECT_NE(engine.find("MadeAtDestroy"), nullptr) << "made while the scene unloaded: it stays";
  EXPECT_NE(engine.find("Fresh"), nullptr);
  EXPECT_EQ(engine.find("Keeper"), keeper);
  // Two roots now share the name. The kept object was there before the new scene was built, so it
  // comes first.
  engine.find("Fresh")->set_name("Keeper");
  EXPECT_EQ(engine.find("Keeper"), keeper) << "the kept object is the earlier root";
}

namespace {

// The lookup as a walk over the whole hierarchy: the order find() must keep.
GameObject* first_in_walk(GameObject& o, std::string_view head, std::string_view rest, bool path) {
  // Cuts off the whole branch, which also covers children that were never marked themselves.
  if (o.destroy_pending()) return nullptr;
  // An inactive object does not match, but the walk still goes below it. That finds nothing, since
  // everything below is inactive in the hierarchy too.
  if (o.active_in_hierarchy() && o.name() == head) {
    if (!path) return &o;
    // find_child() also returns inactive objects, so the end of the path is checked separately. If
    // it fails, the walk goes on below this object and then to later ones, passing this head by.
    GameObject* c = o.find_child(rest);
    if (c && c->active_in_hierarchy()) return c;
  }
  // Children are visited after their parent and in sibling order, each with its whole branch
  // before the next. This is what makes the result the first in hierarchy order.
  for (GameObject* c : o.children())
    if (GameObject* found = first_in_walk(*c, head, rest, path)) return found;
  return nullptr;
}

GameObject* walk_find(const Engine& e, std::string_view path) {
  // Drops one slash only. "//P" becomes "/P", which has an empty head and "P" as the rest, and so
  // asks for a child of an object with an empty name.
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const auto slash = path.find('/');
  // "Shelf/Box/Lid" splits into "Shelf" and "Box/Lid". "A" and "A/" both have an empty rest, so
  // whether a slash was found is passed on separately.
  const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  for (GameObject* root : e.root_objects())
    if (GameObject* found = first_in_walk(*root, path.substr(0, slash), rest, slash != std::string_view::npos))
      return found;
  return nullptr;
}

}  // namespace

// Random changes of every kind the index follows, each followed by every lookup of a few names and
// paths, compared with a walk over the whole hierarchy.
TEST_F(EngineTest, FindAgreesWithAWalkOverTheHierarchyThroughRandomChanges) {
  boot_scene([](Engine&) {});
  // A fixed seed gives the same run each time, so a failure can be repeated from the step number
  // in its message.
  std::mt19937 random(12);
  // So few names make duplicates common. The empty one exercises queries such as "" and "/".
  const std::vector<std::string> names = {"P", "Q", "R", ""};
  // n must not be 0, so callers check for an empty list before they pick.
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  std::vector<Ref<GameObject>> made;
  // Built anew at every step from handles, because raw pointers kept from earlier steps may name
  // objects that are gone.
  auto live = [&] {
    std::vector<GameObject*> out;
    for (auto& r : made)
      if (GameObject* o = r.get_if_alive()) out.push_back(o);
    return out;
  };
  std::vector<std::string> queries;
  // Gives 4 * (2 + 4 * (1 + 4)) = 88 queries of one, two or three parts, with and without a
  // leading slash.
  for (const auto& a : names) {
    queries.push_back(a);
    queries.push_back("/" + a);
    for (const auto& b : names) {
      queries.push_back(a + "/" + b);
      for (const auto& c : names) queries.push_back(a + "/" + b + "/" + c);
    }
  }
  int compared = 0;
  for (int step = 0; step < 3000; ++step) {
    const auto objects = live();
    GameObject* some = objects.empty() ? nullptr : objects[pick(objects.size())];
    // One time in four there is no other object, which makes a new root or moves an object out to
    // the roots.
    GameObject* other = objects.empty() || pick(4) == 0 ? nullptr : objects[pick(objects.size())];
    // Below eight live objects only creation is allowed. This fills the tree and also keeps the
    // cases that use some from ever seeing null.
    switch (objects.size() < 8 ? 0 : pick(9)) {
      case 0:
      case 1: made.emplace_back(engine.create_object(names[pick(names.size())], other)); break;
      case 2: some->set_name(names[pick(names.size())]); break;
      case 3:
        // Skipped when the target lies below the object itself, since the move would close a
        // cycle.
        if (!other || !other->is_child_of(*some)) some->set_parent(other, false);
        break;
      // Up to 5, often past the last sibling, so moves beyond the end are tried as well.
      case 4: some->set_sibling_index(static_cast<int>(pick(6))); break;
      case 5: some->set_active(!some->active_self()); break;
      case 6:
        // Destroys on one in three of these draws only, so the tree can grow. The object stays
        // marked until case 7 steps a frame, and lookups in between must pass it over.
        if (pick(3) == 0) engine.destroy(*some);
        break;
      case 7: engine.step_frame(); break;
      case 8:
        // Removes a whole branch once the tree is large, since every step walks it again for each
        // query.
        if (objects.size() > 60) engine.destroy(*engine.root_objects()[pick(engine.root_objects().size())]);
        break;
    }
    for (const auto& q : queries) {
      // Stops at the first mismatch, since later steps would only repeat the same fault.
      ASSERT_EQ(engine.find(q), walk_find(engine, q)) << "query '" << q << "' after step " << step;
      ++compared;
    }
  }
  EXPECT_GT(compared, 0);
}

namespace {

class Part : public Behaviour {};
// Also answers to a lookup for Part, so the lookup by type has to honour base classes.
class Special : public Part {};

}  // namespace

// The first component of a type is the first in hierarchy order, whatever order the components were
// added in, skipping inactive objects and anything being destroyed.
TEST_F(EngineTest, TheFirstObjectOfATypeFollowsTheHierarchyNotTheOrderAdded) {
  GameObject *first = nullptr, *second = nullptr;
  Part *late_part = nullptr, *early_part = nullptr;
  boot_scene([&](Engine& e) {
    first = &e.create_object("First");
    second = &e.create_object("Second");
    // The later root gets its component first, so the order of adding and the order of the
    // hierarchy disagree.
    late_part = &second->add_component<Part>();
    early_part = &first->add_component<Part>();
  });
  // Checks four things at once: the engine and the facade name the same first component, their
  // full lists are equal, and the list starts with that component.
  auto both_say = [&](Part* expected, const std::string& when) {
    EXPECT_EQ(engine.find_object_of_type<Part>(), expected) << when;
    EXPECT_EQ(Objects::find_object_of_type<Part>(), expected) << when;
    EXPECT_EQ(Objects::find_objects_of_type<Part>(), engine.find_objects_of_type<Part>()) << when;
    if (expected) EXPECT_EQ(engine.find_objects_of_type<Part>().front(), expected) << when;
  };
  both_say(early_part, "the earlier root");
  second->set_sibling_index(0);
  both_say(late_part, "after a sibling reorder");
  second->set_parent(first);
  both_say(early_part, "a parent before its children");
  Special& special = first->add_component<Special>();
  EXPECT_EQ(engine.find_object_of_type<Special>(), &special);
  EXPECT_EQ(Objects::find_object_of_type<Special>(), &special);
  // Only the component is destroyed; its object stays. The next match is the derived component on
  // the same object, ahead of the one on the child.
  engine.destroy(*early_part);
  both_say(&special, "a component being destroyed is passed over");
  first->set_active(false);
  both_say(nullptr, "an inactive object and all below it");
  // Passing true lets inactive objects in, but the component being destroyed is still left out, so
  // the answer is not early_part.
  EXPECT_EQ(engine.find_object_of_type<Part>(true), &special);
  // Active again, so the null results below come from the destruction alone.
  first->set_active(true);
  engine.destroy(*first);
  both_say(nullptr, "an object being destroyed and all below it");
  EXPECT_EQ(engine.find_object_of_type<Part>(true), nullptr);
}

// The first object with a tag is the first of all those with it, in hierarchy order.
TEST_F(EngineTest, TheFirstObjectWithATagIsTheFirstOfAllWithIt) {
  GameObject *hidden = nullptr, *inner = nullptr, *later = nullptr, *holder = nullptr;
  boot_scene([&](Engine& e) {
    hidden = &e.create_object("Hidden");
    holder = &e.create_object("Holder");
    later = &e.create_object("Later");
    // Made last but placed under the second root, so it comes before "Later" in the hierarchy
    // although it is younger.
    inner = &e.create_object("Inner", holder);
    for (GameObject* o : {hidden, inner, later}) o->set_tag("Player");
    hidden->set_active(false);
  });
  EXPECT_EQ(engine.find_with_tag("Player"), inner);
  EXPECT_EQ(engine.find_all_with_tag("Player"), (std::vector<GameObject*>{inner, later}));
  // The holder has no tag itself; destroying it takes the tagged child out of the lookup.
  engine.destroy(*holder);
  EXPECT_EQ(engine.find_with_tag("Player"), later);
  hidden->set_active(true);
  EXPECT_EQ(engine.find_with_tag("Player"), hidden);
  EXPECT_EQ(engine.find_with_tag("Nobody"), nullptr);
}
