/*
 * Drives the main menu scene through the engine's own clock, touches and preferences, and judges
 * it by what it leaves behind: stored keys, journal lines, active objects and the scene reached. A
 * test typically stores its keys first, then calls enter_menu(), because the menu reads much of
 * its state at its start; menu points to the loaded object only after that call. From there
 * choose() opens a category, tap() presses an object by name, and run_for or run_to lets delayed
 * steps happen. The parameterised suites put routing, opening screen and card pulse into tables,
 * one row to a test.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/media/audio_system.h"
#include "shell/TweenHelperSplash.h"
#include "shell/loadingScene.h"
#include "shell/main_menu_fixture.h"
#include "shell/progression_keys.h"

using namespace engine;

namespace {

// Slack for time checks. Expected moments are bracketed by one or two of these, since an effect
// can only show once a frame has run: at 1.4 - 2 * kFrame the completion screen is still hidden,
// at 1.4 + 2 * kFrame it is shown.
constexpr double kFrame = 1.0 / 60;

class MainMenuTest : public testing_support::MainMenuFixture {
 protected:
  // Adds one for each recorded play whose object name equals source. Nothing is reset here, so a
  // test that wants the sounds of a single action has to take the number before it and compare, as
  // the back key test does with popups.
  [[nodiscard]] int plays(const std::string& source) {
    int n = 0;
    for (const auto& play : engine.find_system<AudioSystem>()->played()) n += play.object == source;
    return n;
  }
  // Reads the enabled flag of the scale tween, not the scale, so the answer does not depend on the
  // moment within a pulse. The object must carry that component.
  [[nodiscard]] static bool pulsing(const Ref<GameObject>& object) {
    return object->get_component<TweenScaleHelperSplash>()->enabled();
  }
  // Index of the one pulsing card, -1 when none pulses, -2 when more than one does.
  [[nodiscard]] static int pulsing_card(const MainMenu02::ObjectList& cards) {
    int found = -1;
    // Only -1 lets an index in. With cards 1 and 3 pulsing, found goes -1, 1, -2, and a further
    // pulsing card leaves it at -2.
    for (std::size_t i = 0; i < cards.size(); ++i)
      if (pulsing(cards[i])) found = found == -1 ? static_cast<int>(i) : -2;
    return found;
  }
  // The limit of 10 is engine time. A failed ASSERT leaves only this helper, so the calling test
  // still runs its later checks and may report follow-on failures.
  void run_until_scene(const std::string& name) {
    ASSERT_TRUE(engine.run_until([&] { return Scenes::active_name() == name; }, 10)) << name;
  }
};

}  // namespace

TEST_F(MainMenuTest, AFirstVisitDimsTheCornerButtonsAndDestructionStartsItsFirstLevelAtOnce) {
  enter_menu();
  engine.run_for(0.2);
  for (Image* corner : {menu->RateUsBtn_Image.get(), menu->PrivacyPolicyBtn_Image.get(), menu->SoundOnBtn_Image.get(),
                        menu->SoundOffBtn_Image.get()})
    EXPECT_NEAR(corner->alpha(), 0.4f, 1e-4);
  EXPECT_EQ(Prefs::get_int("Ads_Show_Counter"), 1);
  EXPECT_EQ(menu_events(), (std::vector<std::string>{R"({"MainSelection":"Start"})"}));

  choose(0);
  EXPECT_EQ(Prefs::get_int("Tutorial_Watched"), 1);
  EXPECT_EQ(progression::read_string(progression::Next_Scene), "Destruction Scene 01");
  // Starts at 1 because card 0 is the one whose level begins; it stays visible and is checked
  // separately below.
  for (std::size_t i = 1; i < menu->Selection_Holder_Items_Destruction.size(); ++i)
    EXPECT_FALSE(menu->Selection_Holder_Items_Destruction[i]->active_self()) << "no card list, card " << i;
  // A card resting in the list has y 100, the value the play-previous test finds for this same
  // card, so a different y tells the glide from a list that has opened.
  EXPECT_NE(menu->Selection_Holder_Items_Destruction[0]->transform().local_position().y, 100)
      << "card 0 glides to the centre instead of entering the list";

  run_until_scene("Fueling");
  EXPECT_EQ(progression::read_int(progression::Selected_Destruction_Truck), 0);
  // Truck 0 is also what a missing integer key could read as, so the key's presence is what proves
  // that the routing wrote it.
  EXPECT_TRUE(Prefs::has_key(progression::Selected_Destruction_Truck));
  EXPECT_EQ(scenes_visited(), (std::vector<std::string>{"StartUp", "MainMenu", "LoadingScene", "Fueling"}));
  EXPECT_EQ(menu_events().back(), R"({"MainSelection":"Complete"})");
}

TEST_F(MainMenuTest, ConstructionBeforeDestructionIsFinishedLeadsThroughThePlayPreviousPanelIntoDestruction) {
  returning_child();
  enter_menu();
  choose(1);
  // ASSERT rather than EXPECT: the level names tapped below belong to the construction list and
  // mean nothing if the other category is open.
  ASSERT_TRUE(AdsIdsDef::Is_Construction);
  for (const char* level : {"Level 01", "Level 04"}) {
    tap(level);
    EXPECT_TRUE(menu->Play_Previous_Panel->active_self()) << level;
    EXPECT_FALSE(engine.find("VideoSure_Panel")) << "never the video offer";
  }
  menu->PlayButton_Func(0);  // the card's own button, should a tap reach it
  EXPECT_GE(plays("PopUp_Show_Sound"), 1);
  // Four seconds outlast the 3.5 seconds between a level's tap and its scene change. Still being
  // in MainMenu with an empty Next_Scene therefore means no start was pending.
  engine.run_for(4);
  EXPECT_EQ(Scenes::active_name(), "MainMenu");
  EXPECT_EQ(progression::read_string(progression::Next_Scene), "");

  tap("Play_Previous_Button");
  EXPECT_FALSE(menu->Play_Previous_Panel->active_self());
  EXPECT_TRUE(AdsIdsDef::Is_Destruction);
  EXPECT_FALSE(menu->Selection_Holder->active_self());
  // The destruction list does not open in the frame of the tap: the construction holder goes
  // first, and within 1.8 seconds the other holder is active with card 0 at its resting height of
  // 100.
  engine.run_for(1.8);
  EXPECT_TRUE(menu->Selection_Holder_Destruction->active_self());
  EXPECT_FLOAT_EQ(menu->Selection_Holder_Items_Destruction[0]->transform().local_position().y, 100);
  EXPECT_TRUE(menu->Back_Button->active_self());
  engine.run_for(4);
  EXPECT_EQ(Scenes::active_name(), "MainMenu") << "no level was started";
}

// One row of the routing table. A card writes at most the truck of its own category, so the other
// column repeats the stored value: a construction row keeps 9 for destruction, and a destruction
// row keeps 5 for construction.
struct RouteCase {
  // Becomes the suffix of the generated test name, so it has to be unique in the table and made of
  // letters and digits, without spaces.
  const char* name;
  int category;
  const char* sprite;
  // Stored as "Keldro_Flow". For Destruction Scene 04 the value 1 turns the first scene from
  // Assembling into Fueling, while the truck stays 3.
  int keldro_flow;
  int construction_truck;  // stored before: 5
  int destruction_truck;   // stored before: 9
  const char* target;      // null: no scene change
};

// WithParamInterface is used instead of TestWithParam because MainMenuTest already brings in the
// googletest base class, which must not be inherited twice.
class LevelRouting : public MainMenuTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(LevelRouting, TheCardsSpriteChoosesTheTruckAndTheFirstSceneOfTheLevel) {
  const RouteCase& c = GetParam();
  returning_child();
  // Construction levels start only once destruction counts as finished; without this key the
  // construction rows would end at the play-previous panel instead of a scene.
  Prefs::set_int("Destruction_Played_Completely", 1);
  Prefs::set_int("Keldro_Flow", c.keldro_flow);
  Prefs::set_int("Selected_Construction_Truck", 5);
  Prefs::set_int("Selected_Destruction_Truck", 9);
  // The scene has to be loaded before the sprite can be renamed, and the rename has to precede the
  // tap, which reads the name. That way the first card can stand for any level in the table.
  enter_menu();
  (c.category == 1 ? menu->Construction_Images : menu->Destruction_Images)[0].name = c.sprite;
  choose(c.category);
  tap(c.category == 1 ? "Level 01" : "DestructionLevel 01");
  // Just past the 3.5 second delay, so LoadingScene has been entered but has not yet moved on.
  // Running much longer would reach the target itself and fail the check on the active scene.
  engine.run_for(3.6);
  EXPECT_EQ(progression::read_int(progression::Selected_Construction_Truck), c.construction_truck);
  EXPECT_EQ(progression::read_int(progression::Selected_Destruction_Truck), c.destruction_truck);
  EXPECT_EQ(menu_events().back(), R"({"MainSelection":"Complete"})");
  // Even a row without a target has sent its "Complete" event above; only the scene change is
  // missing.
  if (!c.target) {
    EXPECT_EQ(Scenes::active_name(), "MainMenu");
    return;
  }
  EXPECT_EQ(Scenes::active_name(), "LoadingScene");
  EXPECT_EQ(loadingScene::sceneToBeLoad, c.target);
}

// A name outside the known levels is treated differently by category. "Race Track" on a
// construction card keeps truck 5 and still goes to Assembling, while a construction name on a
// destruction card keeps truck 9 and goes nowhere. Known names map to a truck: Construction Scene
// 07 gives 6, Destruction Scene 04 gives 3.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelRouting,
    ::testing::Values(RouteCase{"Construction14Direct", 1, "Construction Scene 14", 0, 5, 9, "Construction Scene 14"},
                      RouteCase{"Construction02", 1, "Construction Scene 02", 0, 1, 9, "Assembling"},
                      RouteCase{"Construction07", 1, "Construction Scene 07", 0, 6, 9, "Assembling"},
                      RouteCase{"Construction13", 1, "Construction Scene 13", 0, 8, 9, "Assembling"},
                      RouteCase{"ConstructionOther", 1, "Race Track", 0, 5, 9, "Assembling"},
                      RouteCase{"Destruction01", 0, "Destruction Scene 01", 0, 5, 0, "Fueling"},
                      RouteCase{"Destruction04", 0, "Destruction Scene 04", 0, 5, 3, "Assembling"},
                      RouteCase{"Destruction05", 0, "Destruction Scene 05", 0, 5, 5, "Assembling"},
                      RouteCase{"Destruction04KeldroFlow", 0, "Destruction Scene 04", 1, 5, 3, "Fueling"},
                      RouteCase{"DestructionOther", 0, "Construction Scene 01", 0, 5, 9, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, ALevelStartStoresTheLevelPlacesTheBurstAndRoutesOnce3Point5SecondsAfterTheTap) {
  returning_child();
  // This key opens the third card although no video counter is set here. Without it the same tap
  // only shakes the card, as the locked card test shows.
  Prefs::set_int("Destruction_Played_Completely", 1);
  enter_menu();
  choose(0);
  // Read before the tap, because the tapped card then leaves its place for the centre while the
  // burst stays tied to where the card was.
  const Vec3 at = menu->Selection_Holder_Items_Destruction[2]->transform().local_position();
  tap("DestructionLevel 03");
  const double tapped = engine.clock().time() - kFrame;  // the release frame ran the click
  EXPECT_EQ(progression::read_string(progression::Next_Scene), "Destruction Scene 03");
  EXPECT_EQ(progression::read_string(progression::Next_Scene_Automatically), "Destruction Scene 03");
  ParticleSystem& burst = *menu->Unlocking_Particles_Destruction;
  EXPECT_TRUE(burst.is_playing());
  // The burst takes a tenth of the card's x and y and a fixed z. A card at y 100, for example,
  // puts it at y 10.
  EXPECT_FLOAT_EQ(burst.transform().local_position().x, at.x / 10);
  EXPECT_FLOAT_EQ(burst.transform().local_position().y, at.y / 10);
  EXPECT_FLOAT_EQ(burst.transform().local_position().z, -5);

  // Both disturbances fall inside the 3.5 second delay. A second accepted tap would store the
  // renamed sprite, Destruction Scene 05, and send another "Complete"; the checks below show that
  // the level is fixed by the first tap.
  engine.run_for(1);
  tap("DestructionLevel 03");  // the one card still shown, on its way to the centre
  menu->Destruction_Images[2].name = "Destruction Scene 05";
  engine.run_for(0.5);
  EXPECT_EQ(progression::read_string(progression::Next_Scene), "Destruction Scene 03");
  // Waits for an absolute time counted from the tap, because the second tap used up some frames of
  // its own and a plain run_for would drift by them.
  engine.run_until([&] { return engine.clock().time() >= tapped + 2.25 + kFrame; }, 2);
  EXPECT_TRUE(menu->Scene_Switch_Image->active_self()) << "the switch animation from 2.25 s";
  run_until_scene("LoadingScene");
  EXPECT_NEAR(engine.clock().time() - tapped, 3.5, 2 * kFrame);
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Fueling");
  // Truck 2 belongs to Destruction Scene 03. Had the route followed the renamed sprite, the truck
  // would be 5.
  EXPECT_EQ(progression::read_int(progression::Selected_Destruction_Truck), 2);
  // Counts the events instead of looking at the last one, since a duplicate "Complete" would look
  // the same from the end of the list.
  int completes = 0;
  for (const auto& e : menu_events()) completes += e == R"({"MainSelection":"Complete"})";
  EXPECT_EQ(completes, 1);
}

// A card whose index lies past the sprite list stores "MainMenu" as its level; a destruction level
// with no scene to go to starts nothing, and the cards take taps again.
TEST_F(MainMenuTest, ACardPastTheSpriteListHeadsToTheMenuAndWithNoSceneToStartTheCardsTakeTapsAgain) {
  returning_child();
  Prefs::set_int("Destruction_Played_Completely", 1);
  enter_menu();
  // Leaves sprites 0 and 1, so the third card, index 2, is the first one without a sprite. The
  // shortening comes after the menu has loaded and before the tap looks up the name.
  menu->Destruction_Images.resize(2);
  choose(0);
  tap("DestructionLevel 03");
  EXPECT_EQ(progression::read_string(progression::Next_Scene), "MainMenu");
  EXPECT_EQ(progression::read_string(progression::Next_Scene_Automatically), "MainMenu");
  for (const auto& card : menu->Selection_Holder_Items_Destruction)
    EXPECT_FALSE(card->get_component<Button>()->enabled()) << "no second card during the level start";
  engine.run_for(3.6);
  EXPECT_EQ(Scenes::active_name(), "MainMenu");
  EXPECT_EQ(menu_events().back(), R"({"MainSelection":"Complete"})");
  // Both lists are checked, not just the one in use, so a construction card left disabled by a
  // destruction start would show up too.
  for (const auto& cards : {menu->Selection_Holder_Items, menu->Selection_Holder_Items_Destruction})
    for (const auto& card : cards) EXPECT_TRUE(card->get_component<Button>()->enabled()) << card->name();
}

TEST_F(MainMenuTest, AComponentTheSceneDataLacksIsAClearErrorNamingItAndItsObject) {
  enter_menu();
  engine.destroy(*menu->Scene_Switch_Image->get_component<Animator>());
  engine.step_frame();
  // Caught by hand instead of with EXPECT_THROW because the message matters: it must name the
  // missing component and the object. Only that part is searched for, so the surrounding wording
  // may change.
  try {
    menu->Scene_Switch_Function();
    ADD_FAILURE() << "no error";
  } catch (const MissingObjectError& missing) {
    EXPECT_NE(std::string(missing.what()).find("Animator attached to the \"Scene_Switch_Image\""), std::string::npos)
        << missing.what();
  }
}

struct MenuFlowCase {
  const char* name;
  int main_menu_ab;
  int chosen_before;           // -1: no category chosen yet in this run; 0 destruction; 1 construction
  bool category_screen;        // the category screen shows 0.1 s after the start
  const char* open_list;       // the card holder open at once, if any
};

class MenuFlow : public MainMenuTest, public ::testing::WithParamInterface<MenuFlowCase> {};

// "MainMenu_AB" 1 goes straight back into the category chosen earlier in the run.
TEST_P(MenuFlow, TheAbValueAndTheCategoryOfTheRunChooseWhatOpensFirst) {
  const MenuFlowCase& c = GetParam();
  returning_child();
  Prefs::set_int("MainMenu_AB", c.main_menu_ab);
  // With -1 neither flag is touched, which stands for a run without a choice. Otherwise exactly
  // one of the two static flags is set, and this must happen before enter_menu(), where the menu
  // decides what to open.
  if (c.chosen_before >= 0) {
    AdsIdsDef::Is_Construction = c.chosen_before == 1;
    AdsIdsDef::Is_Destruction = c.chosen_before == 0;
  }
  enter_menu();
  // Checked before any further time passes, because a remembered category opens its list at the
  // start, whereas the category screen needs another 0.1 seconds.
  if (c.open_list) {
    EXPECT_TRUE(engine.find(c.open_list)) << c.open_list << " opens at the start";
    EXPECT_FALSE(menu->Main_Selection_Holder->active_self());
  }
  // run_to counts from the menu's start, unlike run_for, which counts from now.
  run_to(0.1 + 2 * kFrame);
  EXPECT_EQ(menu->Main_Selection_Holder->active_self(), c.category_screen);
  if (!c.open_list && !c.category_screen) {
    EXPECT_FALSE(menu->Selection_Holder->active_self());
    EXPECT_FALSE(menu->Selection_Holder_Destruction->active_self());
  }
}

// The category of the run matters only with value 1: value 0 shows the category screen even after
// destruction was chosen, and value 2 opens neither that screen nor a list.
INSTANTIATE_TEST_SUITE_P(
    Table, MenuFlow,
    ::testing::Values(MenuFlowCase{"AbZero", 0, 0, true, nullptr},
                      MenuFlowCase{"AbOneFirstVisitOfTheRun", 1, -1, true, nullptr},
                      MenuFlowCase{"AbOneAfterDestruction", 1, 0, false, "Selection_Holder_Destruction"},
                      MenuFlowCase{"AbOneAfterConstruction", 1, 1, false, "Selection_Holder"},
                      MenuFlowCase{"AbOtherOpensNothing", 2, 0, false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, OnlyAScreenNarrowerThan1Point4EnlargesAndLowersTheCardHolders) {
  struct Case {
    int width, height;
    bool fitted;
  };
  // 1400 / 1000 is exactly 1.4 and stays unscaled, so the limit itself is excluded; 1390 / 1000 =
  // 1.39 is enlarged. The wide screen comes after the fitted one, which also shows that the fit
  // does not carry over to the next menu start. The size must be set before enter_menu().
  for (const Case c : {Case{1400, 1000, false}, Case{1390, 1000, true}, Case{1920, 1080, false}}) {
    engine.device().set_screen_size(c.width, c.height);
    enter_menu();
    for (GameObject* holder : {menu->Selection_Holder.get(), menu->Selection_Holder_Destruction.get()}) {
      EXPECT_EQ(holder->transform().local_scale(), c.fitted ? Vec3(1.1f, 1.1f, 1) : Vec3(1, 1, 1)) << c.width;
      EXPECT_EQ(holder->transform().local_position(), c.fitted ? Vec3(0, -75, 0) : Vec3(0, 0, 0)) << c.width;
    }
  }
}

TEST_F(MainMenuTest, TheReviewIsRequestedThreeSecondsAfterEveryMenuStartFromTheThirdOn) {
  struct Visit {
    int counter_after;
    std::size_t requests_after;
  };
  // The stored counter climbs to 2 and stays there; from then on a start finds it full and
  // requests the review. The second number is a running total over the visits, hence 0, 0, 1, 2.
  const std::vector<Visit> visits = {{1, 0}, {2, 0}, {2, 1}, {2, 2}};
  for (std::size_t v = 0; v < visits.size(); ++v) {
    enter_menu();
    EXPECT_EQ(Prefs::get_int("InApp_Review_Show"), visits[v].counter_after) << "visit " << v + 1;
    run_to(3 - 2 * kFrame);
    // The difference across the four frames around second 3 pins down the moment. It counts review
    // lines of whatever step, so it is only compared with zero; the exact number comes from the
    // "request" lines below.
    const std::size_t before = count("review");
    run_to(3 + 2 * kFrame);
    const std::size_t requests = count("review") - before;
    EXPECT_EQ(requests > 0, v >= 2) << "visit " << v + 1;
    engine.run_for(0.5);
    std::size_t total = 0;
    for (const auto& line : engine.journal().of_type("review")) total += line.fields["step"] == "request";
    EXPECT_EQ(total, visits[v].requests_after) << "visit " << v + 1;
    // Leaves the menu so that the next enter_menu() is a new start, with its own three second
    // wait.
    Scenes::load("Fueling");
    engine.step_frame();
  }
}

TEST_F(MainMenuTest, TheCompletionScreenShowsOnceOverTheCategoryScreenAndItsTapOpensConstruction) {
  returning_child();
  Prefs::set_int("Show_Completion_Screen_On_MainMenu", 1);
  enter_menu();
  // The key is cleared as the menu starts, not when the screen appears 1.4 seconds in, so the
  // display is used up by this visit.
  EXPECT_EQ(Prefs::get_int("Show_Completion_Screen_On_MainMenu"), 0);
  run_to(0.1 + kFrame);
  EXPECT_TRUE(menu->Main_Selection_Holder->active_self());
  run_to(1.4 - 2 * kFrame);
  EXPECT_FALSE(menu->Completion_Screen->active_self());
  run_to(1.4 + 2 * kFrame);
  EXPECT_TRUE(menu->Completion_Screen->active_self());
  struct Prompt {
    double at;
    int plays;
  };
  // The prompt sounds first 6 seconds after the screen appears (1.4 + 6 = 7.4) and again 8 seconds
  // later (15.4). Both moments are checked from either side, so an early or doubled sound fails as
  // well.
  for (const Prompt p : {Prompt{7.4 - 2 * kFrame, 0}, Prompt{7.4 + 2 * kFrame, 1}, Prompt{15.4 - 2 * kFrame, 1},
                         Prompt{15.4 + 2 * kFrame, 2}}) {
    run_to(p.at);
    EXPECT_EQ(plays("Tap_To_Continue_Sound"), p.plays) << p.at;
  }
  tap("Completion_Screen");
  EXPECT_FALSE(menu->Completion_Screen->active_self());
  EXPECT_TRUE(AdsIdsDef::Is_Construction);
  EXPECT_TRUE(menu->Selection_Holder->active_self());
  // Longer than the 8 seconds between prompts, so a repeat that survived the tap would have been
  // heard.
  engine.run_for(20);
  EXPECT_EQ(plays("Tap_To_Continue_Sound"), 2) << "the prompt stops with the tap";

  Scenes::load("Fueling");
  engine.step_frame();
  enter_menu();
  engine.run_for(3);
  EXPECT_FALSE(menu->Completion_Screen->active_self());
}

struct PulseCase {
  const char* name;
  int category;
  int destruction_counter;
  int construction_counter;
  int destruction_finished;
  int pulsing;  // -1: no card pulses
};

class CardPulse : public MainMenuTest, public ::testing::WithParamInterface<PulseCase> {};

// The pulse marks the last open card as long as a locked one follows it. Destruction counter 2
// opens cards 0 to 2 and card 2 pulses; with all cards open there is no lock to stop before, and
// with the first card locked there is none in front of it, so both give -1.
TEST_P(CardPulse, TheCardBeforeTheFirstLockedOneInvitesTheChild) {
  const PulseCase& c = GetParam();
  returning_child();
  Prefs::set_int("Video_Counter_to_Unlock_Destruction", c.destruction_counter);
  Prefs::set_int("Video_Counter_to_Unlock", c.construction_counter);
  Prefs::set_int("Destruction_Played_Completely", c.destruction_finished);
  enter_menu();
  choose(c.category);
  EXPECT_EQ(pulsing_card(c.category == 1 ? menu->Selection_Holder_Items : menu->Selection_Holder_Items_Destruction),
            c.pulsing);
  // The pulsing card is left out because its scale is in motion; the others must rest at 0.52.
  for (const auto& card : c.category == 1 ? menu->Selection_Holder_Items : menu->Selection_Holder_Items_Destruction)
    if (!pulsing(card)) {
      EXPECT_FLOAT_EQ(card->transform().local_scale().x, 0.52f);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CardPulse,
                         ::testing::Values(PulseCase{"FirstCardLeadsAtTheStart", 0, 0, 0, 0, 0},
                                           PulseCase{"LastOpenDestructionCard", 0, 2, 0, 0, 2},
                                           PulseCase{"AllDestructionCardsOpen", 0, 5, 0, 1, -1},
                                           PulseCase{"FirstLockIsTheFirstCard", 1, 3, 0, 0, -1},
                                           PulseCase{"LastOpenConstructionCard", 1, 5, 3, 1, 3},
                                           PulseCase{"AllConstructionCardsOpen", 1, 5, 6, 1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, TheCategoryButtonOfTheCategoryToPlayPulses) {
  struct Case {
    int destruction_finished, construction_finished;
    bool destruction_pulses, construction_pulses;
    float construction_scale;
  };
  // The invitation moves from destruction to construction once destruction is finished, and back
  // to destruction when both are. Only in that last case does the construction button rest at 0.9
  // instead of 1.
  for (const Case c : {Case{0, 0, true, false, 1}, Case{1, 0, false, true, 1}, Case{1, 1, true, false, 0.9f}}) {
    Prefs::set_int("Destruction_Played_Completely", c.destruction_finished);
    Prefs::set_int("Contruction_Played_Completely", c.construction_finished);
    enter_menu();
    run_to(1);
    EXPECT_EQ(pulsing(menu->Main_Selection_Holder_Items[0]), c.destruction_pulses);
    EXPECT_EQ(pulsing(menu->Main_Selection_Holder_Items[1]), c.construction_pulses);
    if (!c.construction_pulses) {
      EXPECT_FLOAT_EQ(menu->Main_Selection_Holder_Items[1]->transform().local_scale().x, c.construction_scale);
    }
    EXPECT_FLOAT_EQ(menu->Main_Selection_Holder_Items[0]->transform().local_position().y, -45);
  }
}

TEST_F(MainMenuTest, TheSoundSwitchOnlyKnowsZeroAndOne) {
  struct Case {
    int stored;
    float volume_after_start;
    bool on_shown;
    float volume_after_toggle;
    int stored_after_toggle;
  };
  // Stored 0 means sound on and 1 means off, and the toggle swaps them. With 7 neither branch
  // applies: the volume keeps the 0.5 set beforehand, a value neither branch would produce, and
  // the key stays 7 after the toggle.
  for (const Case c : {Case{0, 1, true, 0, 1}, Case{1, 0, false, 1, 0}, Case{7, 0.5f, true, 0.5f, 7}}) {
    Prefs::set_int("Sound_OnOff", c.stored);
    AudioListener::set_volume(0.5f);
    enter_menu();
    EXPECT_FLOAT_EQ(AudioListener::volume(), c.volume_after_start) << c.stored;
    EXPECT_EQ(menu->Sound_On->game_object().active_self(), c.on_shown) << c.stored;
    // Together with the line above this demands that exactly one of the two symbols is shown.
    EXPECT_NE(menu->Sound_Off->game_object().active_self(), c.on_shown) << c.stored;
    menu->Sound_OnOFF();
    EXPECT_FLOAT_EQ(AudioListener::volume(), c.volume_after_toggle) << c.stored;
    EXPECT_EQ(Prefs::get_int("Sound_OnOff"), c.stored_after_toggle) << c.stored;
  }
}

TEST_F(MainMenuTest, ALockedCardWithoutVideoShakesFourTimesAndSettles) {
  returning_child();
  enter_menu();
  choose(0);
  tap("DestructionLevel 03");  // threshold 2, counter 0: no video
  // Has to stop the test on failure, since the next line reads entry 0 of the same list.
  ASSERT_EQ(count("vibrate"), 1u);
  EXPECT_EQ(engine.journal().of_type("vibrate")[0].fields["ms"], 100);
  EXPECT_EQ(plays("Wrong_Press_Sound"), 1);
  const Transform& shaken = menu->Selection_Holder_Items_Destruction[2]->transform();
  // The tilt is already visible when tap() returns; half a second later the rotation must be back
  // at 0, not merely near its last swing.
  EXPECT_NE(shaken.local_rotation_z(), 0);
  engine.run_for(0.5);
  EXPECT_FLOAT_EQ(shaken.local_rotation_z(), 0);
  EXPECT_EQ(progression::read_string(progression::Next_Scene), "");
}

TEST_F(MainMenuTest, TheBackButtonReturnsToTheCategoryScreenAndTheBackKeyOpensTheQuitPanel) {
  returning_child();
  enter_menu();
  choose(1);
  tap("Back_Button");
  EXPECT_FALSE(menu->Selection_Holder->active_self());
  EXPECT_FALSE(menu->Selection_Holder_Destruction->active_self());
  EXPECT_TRUE(menu->Main_Selection_Holder->active_self());
  engine.run_for(0.3);
  EXPECT_FALSE(menu->Back_Button->active_self()) << "hidden once its fade is over";

  // Taken before the key press because earlier steps may have played the same sound.
  const int popups = plays("PopUp_Show_Sound");
  engine.system<EventSystem>().scripted().press_back();
  engine.run_frames(3);
  EXPECT_TRUE(menu->Exit_Panel->active_self());
  EXPECT_GE(plays("PopUp_Show_Sound"), popups + 1);
}

TEST_F(MainMenuTest, SidePanelsReportTheirTapsAndOpenTheirPages) {
  enter_menu();
  tap("RateUs_Button");
  EXPECT_TRUE(menu->RateUs_Panel->active_self());
  tap("RateUs_Yes");
  EXPECT_FALSE(menu->RateUs_Panel->active_self());
  tap("MoreGames_Button");
  tap("PrivacyPolicy_Button");
  // The same button leads to panel 01 until PrivacyPolicy_Accepted is 1, and to panel 02
  // afterwards.
  EXPECT_TRUE(menu->PrivacyPolicy_Panel_01->active_self()) << "not accepted yet";
  tap("PrivacyPolicy_01_Show");
  tap("PrivacyPolicy_Accept");
  EXPECT_EQ(Prefs::get_int("PrivacyPolicy_Accepted"), 1);
  tap("PrivacyPolicy_Button");
  EXPECT_TRUE(menu->PrivacyPolicy_Panel_02->active_self());
  EXPECT_FALSE(menu->PrivacyPolicy_Panel_01->active_self());
  std::vector<std::string> urls;
  for (const auto& line : engine.journal().of_type("url")) urls.push_back(line.fields["url"]);
  // Only the rating and the more-games taps write a url line; the privacy policy taps add none.
  EXPECT_EQ(urls, (std::vector<std::string>{menu->RateUs_Url, menu->MoreGames_Url}));
  const std::vector<std::string> expected = {R"({"MainSelection":"Start"})", R"({"MainSelection":"RateUs_Clicked"})",
                                             R"({"MainSelection":"MoreGames_Clicked"})",
                                             R"({"MainSelection":"PrivacyPolicy_Clicked"})",
                                             R"({"MainSelection":"PrivacyPolicy_Clicked"})"};
  EXPECT_EQ(menu_events(), expected);
}

TEST_F(MainMenuTest, TheMenuAsksForTheBannerAndCountsItsStarts) {
  Prefs::set_int("Ads_Show_Counter", 4);
  enter_menu();
  EXPECT_EQ(Prefs::get_int("Ads_Show_Counter"), 5);
  bool banner = false;
  // Matches only the start of the recorded call, so whatever follows the "@" does not matter.
  for (const auto& call : admob->calls) banner = banner || call.rfind("ShowBanner@", 0) == 0;
  EXPECT_TRUE(banner);
}

// The menu's child plan at one visit, with the levels it has already played in the run, played as the
// autoplay child plays it: the level it starts, or none.
TEST_F(MainMenuTest, TheChildPlanStartsTheFirstLevelItHasNotPlayedInCardOrder) {
  const std::vector<std::string> destruction = {"Destruction Scene 01", "Destruction Scene 02", "Destruction Scene 03",
                                                "Destruction Scene 04", "Destruction Scene 05"};
  std::vector<std::string> two_construction_levels = destruction;
  two_construction_levels.insert(two_construction_levels.end(), {"Construction Scene 01", "Construction Scene 03"});
  std::vector<std::string> every_level = destruction;
  for (const char* scene : {"Construction Scene 01", "Construction Scene 03", "Construction Scene 05",
                            "Construction Scene 07", "Construction Scene 09", "Construction Scene 11",
                            "Construction Scene 13"})
    every_level.push_back(scene);
  // One visit: keys are stored before the menu starts, while played is known only to the plan's
  // skip steps and is not written to the preferences.
  struct Case {
    const char* visit;
    std::vector<std::pair<const char*, int>> keys;
    std::vector<std::string> played;
    std::optional<const char*> level;  // none: the child stays in the menu
    const char* first_scene;
  };
  const std::vector<Case> cases = {
      {"first visit", {}, {}, "Destruction Scene 01", "Fueling"},
      {"the completion screen after the destruction levels",
       {{"Destruction_Played_Completely", 1}, {"Show_Completion_Screen_On_MainMenu", 1}, {"Tutorial_Watched", 1}},
       destruction, "Construction Scene 01", "Assembling"},
      {"two construction levels played",
       {{"Destruction_Played_Completely", 1}, {"Tutorial_Watched", 1}, {"Video_Counter_to_Unlock", 4}},
       two_construction_levels, "Construction Scene 05", "Assembling"},
      {"the next card locked, one video away", {{"Tutorial_Watched", 1}}, {"Destruction Scene 01"},
       "Destruction Scene 02", "Fueling"},
      {"every level played", {{"Destruction_Played_Completely", 1}, {"Tutorial_Watched", 1}}, every_level, std::nullopt,
       ""},
  };
  const scenes::ChildPlan* plan = table.child_plan("MainMenu");
  ASSERT_NE(plan, nullptr);
  using Kind = scenes::ChildStep::Kind;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.visit);
    // Removes what the previous case stored, such as its Next_Scene, which the case without a
    // level expects to be empty.
    Prefs::delete_all();
    for (const auto& [key, value] : c.keys) Prefs::set_int(key, value);
    admob->rewarded_loaded = true;
    enter_menu();
    // Ends as soon as a tap has led out of the menu, so the remaining steps of the plan cannot act
    // on another scene.
    for (std::size_t i = 0; i < plan->size() && Scenes::active_name() == "MainMenu"; ++i) {
      const scenes::ChildStep& step = (*plan)[i];
      // The loop's own ++i comes on top: with skip 2 at step 4, i becomes 6 and the next step is
      // 7, passing over 5 and 6.
      if (step.kind == Kind::SkipIfPlayed && std::ranges::count(c.played, step.target) > 0) i += step.skip;
      if (step.kind == Kind::Wait) engine.run_for(step.seconds);
      if (step.kind == Kind::TapIfShown)
        engine.run_until([&] { return engine.find(step.target) != nullptr; }, step.seconds);
      // An object that is not there is passed over for both kinds; TapIfShown differs only in
      // having waited up to step.seconds for it.
      if ((step.kind == Kind::Tap || step.kind == Kind::TapIfShown) && engine.find(step.target)) tap(step.target);
    }
    if (!c.level) {
      EXPECT_EQ(Scenes::active_name(), "MainMenu");
      EXPECT_EQ(progression::read_string(progression::Next_Scene), "");
      continue;
    }
    EXPECT_EQ(progression::read_string(progression::Next_Scene), *c.level);
    EXPECT_EQ(loadingScene::sceneToBeLoad, c.first_scene);
    run_until_scene(c.first_scene);
  }
}
