/*
 * Checks the list of problems a behaviour reports about its fields: first with nothing assigned,
 * then with one bad list entry, then complete, and last after the object they refer to is
 * destroyed.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/scene_fields.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

class Fields : public Behaviour, public SceneFields {
 public:
  Fields() {
    REQUIRE_FIELDS(Holder, Parts, Counts, Sound);
    // A list named in the macro needs at least 1 entry; this call sets its own minimum, 2.
    require_list("Confetti", Confetti, 2);
  }
  Ref<GameObject> Holder;
  std::vector<Ref<GameObject>> Parts;
  std::vector<int> Counts;
  Ref<GameObject> Sound;
  std::vector<Ref<GameObject>> Confetti;
};

using SceneFieldsTest = testing_support::EngineTest;

TEST_F(SceneFieldsTest, EachUnsetFieldIsNamedInTheOrderItWasDeclared) {
  Fields* fields = nullptr;
  GameObject* part = nullptr;
  boot_scene([&](Engine& e) {
    fields = &e.create_object("Fields").add_component<Fields>();
    part = &e.create_object("Part");
  });
  EXPECT_EQ(fields->unset_fields(), (std::vector<std::string>{"Holder is not set", "Parts holds 0 of at least 1",
                                                              "Counts holds 0 of at least 1", "Sound is not set",
                                                              "Confetti holds 0 of at least 2"}));

  fields->Holder = part;
  fields->Sound = part;
  // Two entries meet the minimum of 1, so the null one is reported by its index instead of by the
  // list's size.
  fields->Parts = {part, nullptr};
  fields->Counts = {3};
  fields->Confetti = {part, part};
  EXPECT_EQ(fields->unset_fields(), std::vector<std::string>{"Parts[1] is not set"});

  fields->Parts.pop_back();
  EXPECT_TRUE(fields->unset_fields().empty());
  // Counts holds plain numbers and stays valid. Both Confetti entries refer to the destroyed part,
  // yet the expected list names just the first.
  engine.destroy(*part);
  run(0.1);
  EXPECT_EQ(fields->unset_fields(),
            (std::vector<std::string>{"Holder is not set", "Parts[0] is not set", "Sound is not set",
                                      "Confetti[0] is not set"}))
      << "a field whose object was destroyed counts as unset";
}

}  // namespace
