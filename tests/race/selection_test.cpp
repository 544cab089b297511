// The car and level selectors: buying with coins, selecting owned items, the carousel's images and
// remembered position, and the centre picker of a scroll view.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "race/CurrentSelected.h"
#include "race/GridSelect.h"
#include "race/ItemSelect.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Index is item id. The tests compare labels and sums with this table, and all three selectors are
// filled from it.
constexpr int kPrices[] = {0, 500, 1000};

// One selector of each kind over three items priced 0, 500 and 1000, each with its own menus.
class SelectorTest : public EngineTest {
 public:
  // These pointers belong to the scene built last and are replaced by the next build. They are
  // public because the press functions of the buy table are not members of the fixture.
  ItemSelect* carousel = nullptr;
  LevelSelect* levels = nullptr;
  CarSelect* cars = nullptr;
  // Numbers the scenes, so that a test that builds several gives each its own name.
  int builds = 0;

 protected:
  // Panels begin inactive. Since engine.find passes over inactive objects, finding one by name
  // later means that a selector has opened it.
  GameObject& hidden(Engine& e, const std::string& name) {
    GameObject& o = e.create_object(name);
    o.set_active(false);
    return o;
  }

  void build() {
    boot_scene([this](Engine& e) {
      GameObject& holder = e.create_object("Carousel");
      carousel = &holder.add_component<ItemSelect>();
      carousel->itemType = ItemType::Car;
      for (int i = 0; i < 3; ++i) {
        // Icons and prices are parallel lists: the same index has to describe the same item in
        // both.
        carousel->itemIcons.push_back(Sprite{"Car_" + std::to_string(i)});
        carousel->itemsPrice.push_back(kPrices[i]);
      }
      auto image = [&e](const char* name) { return &e.create_object(name).add_component<Image>(); };
      carousel->currentItemImage = image("Current");
      carousel->prevItemImage = image("Prev");
      carousel->nextItemImage = image("Next");
      auto controller = std::make_shared<AnimatorController>();
      // Idle is the state the carousel rests in after opening. Next and Prev are the two that its
      // moves switch between.
      controller->states = {{"Idle", 1, false, 1, {}}, {"Next", 0.3, false, 1, {}}, {"Prev", 0.3, false, 1, {}}};
      carousel->currentAnimator = &carousel->currentItemImage->game_object().add_component<Animator>();
      carousel->currentAnimator->set_controller(controller);
      carousel->audioSource = &e.create_object("Sound").add_component<AudioSource>();
      carousel->okClip = AudioClip{"Ok", 0.2};
      carousel->errorClip = AudioClip{"Error", 0.2};
      carousel->CurentValue = &e.create_object("Price").add_component<Text>();
      carousel->coinsTXT = &e.create_object("CarouselCoins").add_component<Text>();
      carousel->shopOffer = &hidden(e, "CarouselShop");
      carousel->lockIcon = &e.create_object("Lock");
      carousel->nextMen = &hidden(e, "CarouselNext");

      // Both grids are wired by the same code through their common base GridSelect. The name
      // prefix keeps their objects apart, and prices, locks and texts again share one index.
      auto grid = [&](GridSelect& g, const std::string& name) {
        g.CoinsTXT = &e.create_object(name + "Coins").add_component<Text>();
        for (int i = 0; i < 3; ++i) {
          g.priceList.push_back(kPrices[i]);
          g.locks.push_back(&e.create_object(name + "Lock" + std::to_string(i)));
          g.levelTexts.push_back(&e.create_object(name + "Price" + std::to_string(i)).add_component<Text>());
        }
        g.shop = &hidden(e, name + "Shop");
        g.nextMenu = &hidden(e, name + "Next");
        g.currentMenu = &e.create_object(name + "Menu");
      };
      levels = &e.create_object("LevelGrid").add_component<LevelSelect>();
      grid(*levels, "Level");
      cars = &e.create_object("CarGrid").add_component<CarSelect>();
      grid(*cars, "Car");
    }, "Selectors" + std::to_string(++builds));
    // The selectors get their first frame here, after all their references are set. What they show
    // or store on opening is ready when build returns.
    engine.step_frame();
  }
};

// --- Buying and selecting ---------------------------------------------------------------------

struct Outcome {
  // What a press leaves behind, compared as a whole so that an unexpected side effect fails the
  // row as well. The optional tells a stored 0, which means item 0 was selected, from a key that
  // was never written.
  int coins;
  std::vector<int> owned;       // of the selector's kind
  std::optional<int> selected;  // "SelectedCar" or "SelectedLevel"; none when not stored
  bool shop = false;            // the not-enough-coins panel
  bool next_menu = false;
  bool operator==(const Outcome&) const = default;
};

// Lets the test library print an outcome in readable form when a comparison fails; a dash stands
// for no selection.
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  out << "{coins " << o.coins << ", owned";
  for (int i : o.owned) out << " " << i;
  return out << ", selected " << (o.selected ? std::to_string(*o.selected) : "-") << ", shop " << o.shop << ", next "
             << o.next_menu << "}";
}

// The order matters: the value is handed to the press functions as a number, and they take 1 to
// mean the level grid.
enum class Kind { Carousel, LevelGrid, CarGrid };

// One press on one selector. The carousel acts on its current item, while a grid has both a
// current item and a pressed one, so the pressed number is bound into the function.
struct BuyCase {
  const char* name;
  Kind kind;
  int coins;
  std::vector<int> owned;  // before
  int current;             // the carousel's position or the grid's id
  std::function<void(SelectorTest&, int)> press;
  Outcome outcome;
};

auto carousel_buy = [](SelectorTest& t, int) { t.carousel->Buy(); };
auto carousel_select = [](SelectorTest& t, int) { t.carousel->SelectCurrent(); };
// Binds the pressed item and leaves the choice of grid to the call. The cast gives both branches
// of the conditional the common type GridSelect.
auto grid_buy = [](int num) {
  return [num](SelectorTest& t, int kind) { (kind == 1 ? static_cast<GridSelect*>(t.levels) : t.cars)->Buy(num); };
};
auto grid_select = [](SelectorTest& t, int kind) { (kind == 1 ? static_cast<GridSelect*>(t.levels) : t.cars)->Select(); };

TEST_F(SelectorTest, TheBuyRules) {
  // The grids differ in what they check first. The level grid selects the current item if it is
  // owned, whichever button was pressed, and otherwise buys the pressed one unless it is owned
  // already. The car grid selects the pressed car if owned, then falls back to an owned current
  // car, and buys when neither is owned. With 5000 coins and car 0 current, pressing locked car 2
  // thus selects 0 and charges nothing.
  const std::vector<BuyCase> cases = {
      {"carousel buys the shown item", Kind::Carousel, 1500, {0}, 2, carousel_buy, {500, {0, 2}, {}}},
      {"carousel: coins exactly the price leave 0", Kind::Carousel, 1000, {0}, 2, carousel_buy, {0, {0, 2}, {}}},
      {"carousel: short of coins shows the shop", Kind::Carousel, 999, {0}, 2, carousel_buy, {999, {0}, {}, true}},
      {"carousel: an owned item is not bought again", Kind::Carousel, 5000, {0, 1}, 1, carousel_buy, {5000, {0, 1}, {}}},
      {"carousel selects an owned item", Kind::Carousel, 0, {0, 1}, 1, carousel_select, {0, {0, 1}, 1, false, true}},
      {"carousel does not select a locked item", Kind::Carousel, 0, {0}, 1, carousel_select, {0, {0}, {}}},
      {"level grid buys the pressed item", Kind::LevelGrid, 800, {0}, 1, grid_buy(1), {300, {0, 1}, {}}},
      {"level grid: the current item owned selects it", Kind::LevelGrid, 800, {0}, 0, grid_buy(2), {800, {0}, 0, false, true}},
      {"level grid: buys the pressed item though another is current", Kind::LevelGrid, 1000, {0}, 1, grid_buy(2), {0, {0, 2}, {}}},
      {"level grid never charges for an owned item", Kind::LevelGrid, 1000, {0, 2}, 1, grid_buy(2), {1000, {0, 2}, {}}},
      {"level grid: short of coins shows the shop", Kind::LevelGrid, 400, {0}, 1, grid_buy(1), {400, {0}, {}, true}},
      {"level grid: select needs an owned current item", Kind::LevelGrid, 0, {0}, 2, grid_select, {0, {0}, {}}},
      {"level grid selects the owned current item", Kind::LevelGrid, 0, {0, 2}, 2, grid_select, {0, {0, 2}, 2, false, true}},
      {"car grid selects the pressed car when it is owned", Kind::CarGrid, 0, {0, 2}, 0, grid_buy(2), {0, {0, 2}, 2, false, true}},
      {"car grid selects only an owned car", Kind::CarGrid, 5000, {0}, 0, grid_buy(2), {5000, {0}, 0, false, true}},
      {"car grid buys the pressed car", Kind::CarGrid, 5000, {}, 1, grid_buy(1), {4500, {1}, {}}},
  };
  for (const BuyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Prefs::delete_all();
    // The carousel and the car grid share the "Car" keys and SelectedCar, so those two kinds need
    // no separate names here.
    const std::string prefix = c.kind == Kind::LevelGrid ? "Level" : "Car";
    const std::string selected = c.kind == Kind::LevelGrid ? "SelectedLevel" : "SelectedCar";
    Prefs::set_int("Coins", c.coins);
    for (int i : c.owned) Prefs::set_int(prefix + std::to_string(i), 3);
    // The carousel takes its position from the prefs as it opens, so CarID has to be there before
    // build. The grids are given their id on the finished component.
    if (c.kind == Kind::Carousel) Prefs::set_int("CarID", c.current);
    build();
    if (c.kind == Kind::LevelGrid) levels->SetLevelID(c.current);
    if (c.kind == Kind::CarGrid) cars->SetCarID(c.current);
    c.press(*this, static_cast<int>(c.kind));
    Outcome got{Prefs::get_int("Coins"), {}, std::nullopt};
    // Level 0 appears as owned in all level rows because the level grid stores it on opening. The
    // car grid does no such thing, so a car row can begin with nothing owned.
    for (int i = 0; i < 3; ++i)
      if (Prefs::get_int(prefix + std::to_string(i)) == 3) got.owned.push_back(i);
    if (Prefs::has_key(selected)) got.selected = Prefs::get_int(selected);
    const std::string panel = c.kind == Kind::Carousel ? "Carousel" : prefix;
    // A panel that is found is an open one, as it started inactive.
    got.shop = engine.find(panel + "Shop") != nullptr;
    got.next_menu = engine.find(panel + "Next") != nullptr;
    EXPECT_EQ(got, c.outcome);
    if (c.outcome.next_menu) {
      // Opening the next menu has to close the one it came from: the carousel's own object, or the
      // grid's menu object.
      EXPECT_EQ(engine.find(c.kind == Kind::Carousel ? "Carousel" : prefix + "Menu"), nullptr) << "the menu it left";
    }
  }
}

TEST_F(SelectorTest, TheGridsShowTheirLocksAndTheLevelGridOwnsLevelZero) {
  Prefs::set_int("Level2", 3);
  Prefs::set_int("Car1", 3);
  build();
  EXPECT_EQ(Prefs::get_int("Level0"), 3);
  EXPECT_EQ(Prefs::get_int("Car0"), 0) << "the car grid stores nothing";
  for (int i = 0; i < 3; ++i) {
    // A lock is visible while its item is not owned. Levels 0 and 2 are owned, which leaves lock
    // 1; of the cars just 1 is owned, which leaves locks 0 and 2.
    EXPECT_EQ(levels->locks[i]->active_self(), i == 1) << "level " << i;
    EXPECT_EQ(cars->locks[i]->active_self(), i != 1) << "car " << i;
    EXPECT_EQ(levels->levelTexts[i]->text(), std::to_string(kPrices[i]));
    EXPECT_EQ(cars->levelTexts[i]->text(), "") << "only the level grid writes prices";
  }
}

// --- The carousel -----------------------------------------------------------------------------

struct Shown {
  // What the carousel's three pictures show. At either end the missing neighbour has no sprite and
  // a fully transparent colour, so both are recorded.
  std::string current, prev, next;  // sprite names, "" when none
  bool prev_clear, next_clear;      // colour (0, 0, 0, 0)
  bool operator==(const Shown&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Shown& s) {
  return out << "{" << s.current << ", prev " << s.prev << (s.prev_clear ? " clear" : "") << ", next " << s.next
             << (s.next_clear ? " clear" : "") << "}";
}

TEST_F(SelectorTest, TheCarouselReopensWhereItWasLeftAndShowsItsNeighbours) {
  Prefs::set_int("CarID", 1);
  build();
  // Reads the pictures anew on each call, so the same function serves the opening and the state
  // after each move.
  auto shown = [this] {
    auto name = [](const Image& i) { return i.sprite() ? i.sprite()->name : std::string(); };
    const Color clear{0, 0, 0, 0};
    return Shown{name(*carousel->currentItemImage), name(*carousel->prevItemImage), name(*carousel->nextItemImage),
                 carousel->prevItemImage->color() == clear, carousel->nextItemImage->color() == clear};
  };
  EXPECT_EQ(shown(), (Shown{"Car_1", "Car_0", "Car_2", false, false}));
  EXPECT_TRUE(carousel->lockIcon->active_self());
  EXPECT_EQ(carousel->CurentValue->text(), "500");
  EXPECT_EQ(Prefs::get_int("CarID"), 1);

  // The member pointer lets a row name the button to press. The rows build on each other, so the
  // position carries over from one to the next.
  struct Move {
    void (ItemSelect::*press)();
    int id;
    Shown shown;
    const char* state;  // the animator's, alternating whatever the direction
  };
  // Three of the five presses move, and they give Next, Prev and Next in turn although the first
  // goes backwards. A press at either end leaves the position, the pictures and the state as they
  // were, so it does not use up a turn.
  const std::vector<Move> moves = {
      {&ItemSelect::PrevCar, 0, {"Car_0", "", "Car_1", true, false}, "Next"},
      {&ItemSelect::PrevCar, 0, {"Car_0", "", "Car_1", true, false}, "Next"},  // at the start: no move
      {&ItemSelect::NextCar, 1, {"Car_1", "Car_0", "Car_2", false, false}, "Prev"},
      {&ItemSelect::NextCar, 2, {"Car_2", "Car_1", "", false, true}, "Next"},
      {&ItemSelect::NextCar, 2, {"Car_2", "Car_1", "", false, true}, "Next"},  // at the end: no move
  };
  for (const Move& m : moves) {
    (carousel->*m.press)();
    // The frame lets the animator enter the state that the press asked for before it is read.
    engine.step_frame();
    EXPECT_EQ(carousel->current(), m.id);
    EXPECT_EQ(Prefs::get_int("CarID"), m.id) << "the position is remembered";
    EXPECT_EQ(shown(), m.shown);
    EXPECT_EQ(carousel->currentAnimator->current_state(), m.state);
    EXPECT_EQ(carousel->CurentValue->text(), std::to_string(kPrices[m.id]));
  }
}

TEST_F(SelectorTest, AStoredPositionPastTheListIsUsedClampedAndKept) {
  Prefs::set_int("CarID", 9);
  // With three items, the stored 9 is brought down to index 2. Owning car 2 makes this visible in
  // the lock, which has to belong to the item shown and not to the stored number.
  Prefs::set_int("Car2", 3);
  build();
  EXPECT_EQ(carousel->current(), 2);
  EXPECT_FALSE(carousel->lockIcon->active_self());
  EXPECT_EQ(Prefs::get_int("CarID"), 9) << "the opening moves store nothing";
  EXPECT_TRUE(engine.log().contains("CarID = 9", LogLevel::Warning));
  EXPECT_EQ(carousel->currentAnimator->current_state(), "Idle") << "the opening plays no animation";
}

// --- The centre picker ------------------------------------------------------------------------

TEST_F(SelectorTest, TheItemNearTheCentreBecomesTheGridsCurrentItem) {
  build();
  GameObject& centre = engine.create_object("Centre");
  std::vector<CurrentSelected*> items;
  for (int i = 0; i < 3; ++i) {
    auto& item = engine.create_object("Item" + std::to_string(i)).add_component<CurrentSelected>();
    // The item's id is what a grid receives as its current item, and the position relative to the
    // centre decides which item gets to report it.
    item.id = i;
    item.centerPoint = &centre;
    item.carSelect = cars;
    // For item 2 the level grid's pointer stays unset, so bringing that item to the centre changes
    // the car grid and leaves the level grid at its last value.
    if (i != 2) item.levelSelect = levels;  // an item may serve one grid alone
    items.push_back(&item);
  }
  struct Case {
    float scroll;  // item i sits at i * 300 - scroll
    int car_id, level_id;
  };
  // At 299 item 1 sits one unit from the centre. At 450 items 1 and 2 are both 150 away and the
  // ids stay at 1. At 560 item 2 is 40 away: the car grid takes it, while the level grid keeps 1.
  for (const Case c : {Case{0, 0, 0}, Case{299, 1, 1}, Case{450, 1, 1}, Case{560, 2, 1}}) {
    SCOPED_TRACE(c.scroll);
    for (int i = 0; i < 3; ++i) items[i]->transform().set_position({i * 300 - c.scroll, 0});
    engine.step_frame();
    EXPECT_EQ(cars->id, c.car_id);
    EXPECT_EQ(levels->id, c.level_id);
  }
  // The 600 coins cover the 500 for car 1. Car 2 is current but not owned, so the press has
  // nothing to select and turns into a purchase, which stores no selection.
  Prefs::set_int("Coins", 600);
  cars->Buy(1);  // the centred car 2 is locked: car 1's button buys car 1
  EXPECT_EQ(Prefs::get_int("Car1"), 3);
  EXPECT_FALSE(Prefs::has_key("SelectedCar"));
}

}  // namespace
