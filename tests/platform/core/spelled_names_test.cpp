#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/spelled_names.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

struct Spelling {
  const char* spelled;
  std::vector<std::string> names;
};

TEST(SpelledNames, EachPieceGivesTheNameAfterItsLastScope) {
  const Spelling cases[] = {
      {"Start", {"Start"}},
      {"&Menu::Show_Panel", {"Show_Panel"}},
      {"&Menu::Show_Panel, &Menu::Hide_Panel", {"Show_Panel", "Hide_Panel"}},
      {"& game::Menu :: Show", {"Show"}},  // the preprocessor keeps the blanks it was given
      {"\n  &A::First,\n\t&outer::B::Second  ", {"First", "Second"}},
      {"Bulldozer_Holder, Sand_01,Sand_02", {"Bulldozer_Holder", "Sand_01", "Sand_02"}},
  };
  for (const Spelling& c : cases) EXPECT_EQ(spelled_names(c.spelled), c.names) << c.spelled;
}

TEST(SpelledNames, AnEmptyPieceIsAnError) {
  for (const char* spelled : {"", " ", "A,,B", "A, ", ", A", "&A::"})
    EXPECT_THROW((void)spelled_names(spelled), std::invalid_argument) << '"' << spelled << '"';
}

class Exposer : public Behaviour {
 public:
  Exposer() { EXPOSE_METHODS(&Exposer::Count, &Exposer::Add, &Exposer::Name, &Exposer::Wait); }
  void mismatch() { expose_methods("Count, Add", &Exposer::Count); }
  void Count() { ++count; }
  void Add(int n) { count += n; }
  void Name(std::string n) { last = std::move(n); }
  Routine Wait() {
    co_await wait_seconds(1);
    ++count;
  }
  int count = 0;
  std::string last;
};

using ExposedMethods = testing_support::EngineTest;

TEST_F(ExposedMethods, EachIsCalledByItsOwnNameWithItsOwnArgument) {
  Exposer* exposer = nullptr;
  boot_scene([&](Engine& e) { exposer = &e.create_object("Exposer").add_component<Exposer>(); });
  EXPECT_TRUE(exposer->call_method("Count"));
  EXPECT_TRUE(exposer->call_method("Add", 4));
  EXPECT_TRUE(exposer->call_method("Name", std::string("truck")));
  EXPECT_TRUE(exposer->call_method("Wait"));
  EXPECT_FALSE(exposer->has_method("Exposer::Count"));
  EXPECT_EQ(exposer->count, 5);
  EXPECT_EQ(exposer->last, "truck");
  run(1.1);
  EXPECT_EQ(exposer->count, 6) << "the routine was started by its name";
}

TEST_F(ExposedMethods, NamesThatDoNotMatchTheMethodsAreRefused) {
  Exposer* exposer = nullptr;
  boot_scene([&](Engine& e) { exposer = &e.create_object("Exposer").add_component<Exposer>(); });
  EXPECT_THROW(exposer->mismatch(), std::invalid_argument);
}

}  // namespace
