/*
 * Checks how a level card looks for each mix of stored counter, stored threshold and finished
 * destruction category. The missing count is the threshold minus the counter: at zero or below the
 * card opens, at one it offers a video, and above that it is plainly locked, while unfinished
 * destruction levels hold the construction cards back. look_of reads a live card's widgets into a
 * CardLook, which the tests compare with the look built for the expected state. Cards read the
 * store as they start, so values are written before a visit or followed by a direct call to a
 * re-check.
 */
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/media/audio_system.h"
#include "platform/ui/widgets/text.h"
#include "shell/main_menu_fixture.h"
#include "shell/progression_keys.h"

using namespace engine;

namespace {

// How a card shows its state.
struct CardLook {
  // Reads "Locked" while the card is closed and the level's name once it is open.
  std::string title;
  std::string missing;  // the missing-count text
  bool open = false;           // play symbol shown
  bool video_offered = false;  // watch label shown
  bool lock_symbol = false;
  bool tap_area = false;        // the unlock tap area shown and its button enabled
  float tap_area_alpha = 0;
  bool wrong_press = false;     // the wrong-press button enabled
  bool grey = false;
  // Compares each member, the alpha included, so an expected alpha must be exactly the float the
  // card sets.
  bool operator==(const CardLook&) const = default;
};

// GoogleTest prints a failed comparison through this operator, so a mismatch shows both looks in
// words.
std::ostream& operator<<(std::ostream& out, const CardLook& l) {
  return out << "{" << l.title << ", missing " << l.missing << ", open " << l.open << ", video " << l.video_offered
             << ", lock " << l.lock_symbol << ", tap area " << l.tap_area << " alpha " << l.tap_area_alpha
             << ", wrong " << l.wrong_press << ", grey " << l.grey << "}";
}

CardLook look_of(const Unlock_MainMenu& card) {
  CardLook l;
  l.title = card.Header_Text_Obj->get_component<Text>()->text();
  l.missing = card.Video_Counter_Header_Text_Obj->get_component<Text>()->text();
  l.open = card.Play_Button->active_self();
  l.video_offered = card.Watch_Text_Image->active_self();
  l.lock_symbol = card.Locked_Image->active_self();
  l.tap_area = card.Locked_Button->active_self() && card.Locked_Button->get_component<Button>()->enabled();
  // An inactive tap area keeps the alpha at 0, which is what open_look expects.
  if (card.Locked_Button->active_self()) l.tap_area_alpha = card.Locked_Button->get_component<Image>()->alpha();
  l.wrong_press = card.Locked_Button_for_Wrong->get_component<Button>()->enabled();
  // A red channel below 1 is taken as the sign of a greyed picture.
  l.grey = card.Level_Image->get_component<Image>()->color().r < 1;
  return l;
}

// The values follow the order of CardLook's members, here and in the looks below, so a new member
// has to be added in the same place in each.
CardLook open_look(const std::string& title, const std::string& missing) {
  return {title, missing, true, false, false, false, 0, false, false};
}
// The one closed look with a fully opaque tap area and no lock symbol.
CardLook video_look(const std::string& missing) { return {"Locked", missing, false, true, false, true, 1, false, true}; }
// The area is there at an alpha of 1/255, practically invisible, with its button off; presses go
// to the wrong-press button instead.
CardLook no_video_look(const std::string& missing) {
  return {"Locked", missing, false, false, true, false, 1.0f / 255, true, true};
}
// Differs from no_video_look in which button works: the nearly invisible tap area takes the press
// and the wrong-press button is off.
CardLook play_destruction_first_look(const std::string& missing) {
  return {"Locked", missing, false, false, true, true, 1.0f / 255, false, true};
}

class LevelCardLocks : public testing_support::MainMenuFixture {
 protected:
  // Opens a card list straight away and lets its cards start.
  void open_list(int category) {
    menu->Main_Selection_Category_Function(category);
    engine.run_frames(2);
  }
  void visit(int category) {
    // Entering the menu again makes the cards start afresh, so a test can change the store and
    // visit once more to see the effect.
    enter_menu();
    open_list(category);
  }
};

}  // namespace

TEST_F(LevelCardLocks, EachCardStoresItsDefaultThresholdOnceAndKeepsAStoredOne) {
  returning_child();
  Prefs::set_int("Level  3", 9);
  visit(1);
  open_list(0);
  // The defaults run from 0 to 6. The third is 9 because a stored threshold wins over the default
  // of 2.
  const std::vector<int> construction = {0, 1, 9, 3, 4, 5, 6};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Prefs::get_int(progression::mission_level_threshold(i + 1)), construction[i]) << i;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Prefs::get_int(progression::destruction_mission_level_threshold(i + 1)), i) << i;
  EXPECT_EQ(Prefs::get_int("Locked 01"), 1);

  open_list(1);
  Unlock_MainMenu& third = card("Level 03");
  EXPECT_EQ(look_of(third).missing, "9");
  // With the counter at 0 the card still misses 9 - 0 = 9, and a changed default does not replace
  // the stored value at the re-check.
  third.Video_Counter_to_Unlock = 1;  // a later scene default
  third.Locking_Check_Func();
  EXPECT_EQ(Prefs::get_int("Level  3"), 9);
}

TEST_F(LevelCardLocks, AConstructionCardAtThresholdZeroWaitsForTheDestructionLevels) {
  returning_child();
  visit(1);
  // The threshold of 0 would open this card and the threshold of 1 would offer a video on the
  // next, but the unfinished destruction levels come first.
  EXPECT_EQ(look_of(card("Level 01")), play_destruction_first_look("0"));
  EXPECT_EQ(look_of(card("Level 02")), play_destruction_first_look("1")) << "whatever the remaining count";

  Prefs::set_int("Destruction_Played_Completely", 1);
  visit(1);
  Unlock_MainMenu& first = card("Level 01");
  EXPECT_EQ(look_of(first), open_look("Level  1", "0"));
  EXPECT_FALSE(first.Video_Counter_Header_Text_Obj->active_self());
  EXPECT_TRUE(first.Level_With_Number_Image->active_self());
  EXPECT_TRUE(first.game_object().get_component<Button>()->enabled());
  EXPECT_EQ(look_of(card("Level 02")), video_look("1"));
  EXPECT_EQ(look_of(card("Level 03")), no_video_look("2"));
}

TEST_F(LevelCardLocks, ADestructionCardOffersTheVideoOneUnlockAwayAndOpensAtItsThreshold) {
  struct Case {
    int counter;
    CardLook look;
  };
  returning_child();
  // The threshold is 3, so counters of 1, 2 and 3 leave 2, 1 and 0. The open title has one space
  // before the number here, while construction titles have two.
  for (const Case& c : {Case{1, no_video_look("2")}, Case{2, video_look("1")}, Case{3, open_look("Level 4", "0")}}) {
    Prefs::set_int("Video_Counter_to_Unlock_Destruction", c.counter);
    visit(0);
    EXPECT_EQ(look_of(card("DestructionLevel 04")), c.look) << "counter " << c.counter;
  }
}

// A stored counter of INT_MIN once wrapped the remaining count round to a negative one and opened cards.
TEST_F(LevelCardLocks, CountersAndThresholdsAtTheIntLimitsKeepTheCardsLocked) {
  returning_child();
  Prefs::set_int("Video_Counter_to_Unlock_Destruction", INT_MIN);
  Prefs::set_int("DestructionLevel  4", INT_MAX);
  visit(0);
  // The default threshold of 2 minus INT_MIN is 2 + 2147483648 = 2147483650, and INT_MAX minus
  // INT_MIN is 4294967295. Neither fits an int, so the count has to be worked out in a wider type.
  EXPECT_EQ(look_of(card("DestructionLevel 03")), no_video_look("2147483650"));
  EXPECT_EQ(look_of(card("DestructionLevel 04")), no_video_look("4294967295"));
}

TEST_F(LevelCardLocks, ADestructionCounterOfFourFinishesTheCategoryBeforeAnyCardChecks) {
  returning_child();
  Prefs::set_int("Video_Counter_to_Unlock_Destruction", 4);
  visit(0);
  EXPECT_EQ(Prefs::get_int("Destruction_Played_Completely"), 1);
  // The fifth card has the highest threshold, 4, so a counter of 4 leaves 0 and opens it too.
  for (const char* name : {"DestructionLevel 01", "DestructionLevel 02", "DestructionLevel 03", "DestructionLevel 04",
                           "DestructionLevel 05"})
    EXPECT_TRUE(look_of(card(name)).open) << name;
  open_list(1);
  EXPECT_TRUE(look_of(card("Level 01")).open);
  // Construction has its own counter, still at 0, so its second card remains one unlock away.
  EXPECT_EQ(look_of(card("Level 02")), video_look("1"));
  EXPECT_EQ(look_of(card("Level 03")), no_video_look("2"));
}

TEST_F(LevelCardLocks, TheReCheckAfterAVideoLooksAtTheCounterOnly) {
  returning_child();
  visit(1);
  Unlock_MainMenu& second = card("Level 02");
  ASSERT_EQ(look_of(second), play_destruction_first_look("1"));
  // The threshold is 1, so by the count alone this card is now open; the menu is not entered
  // again, and the re-checks below have to notice it.
  Prefs::set_int("Video_Counter_to_Unlock", 1);
  second.Locking_Check_Func_After_Watching_Ads_Destruction();
  EXPECT_EQ(look_of(second), play_destruction_first_look("1")) << "the other category's re-check does nothing";
  Prefs::delete_key("Level  2");
  second.Locking_Check_Func_After_Watching_Ads_Destruction();
  EXPECT_EQ(Prefs::get_int("Level  2", -1), 1) << "but stores the default first";
  second.Locking_Check_Func_After_Watching_Ads_Construction();
  CardLook opened = open_look("Level  2", "0");
  opened.lock_symbol = true;  // an open card leaves the lock symbol as it was
  EXPECT_EQ(look_of(second), opened) << "with the destruction levels still unfinished";
  EXPECT_TRUE(second.game_object().get_component<Button>()->enabled());
}

TEST_F(LevelCardLocks, OnlyAnOpenCardBurstsAndItBurstsAtEveryCall) {
  returning_child();
  Prefs::set_int("Video_Counter_to_Unlock_Destruction", 2);
  visit(0);
  auto unlock_plays = [&] {
    int n = 0;
    // Counts the whole play history by object name, so the number grows with each burst and can be
    // compared with the call number.
    for (const auto& play : engine.find_system<AudioSystem>()->played()) n += play.object == "Unlocking_Sound";
    return n;
  };
  card("DestructionLevel 04").Locking_Check_Func_PlayParticles();  // locked
  EXPECT_EQ(unlock_plays(), 0);
  EXPECT_FALSE(menu->Unlocking_Particles_Destruction->is_playing());

  // Its threshold of 1 is below the counter of 2, so this card is open, unlike the fourth with its
  // threshold of 3.
  Unlock_MainMenu& open = card("DestructionLevel 02");
  for (int call = 1; call <= 2; ++call) {
    const Vec3 at = open.transform().local_position();
    open.Locking_Check_Func_PlayParticles();
    EXPECT_EQ(unlock_plays(), call);
    EXPECT_TRUE(open.Unlocking_Particles->is_playing());
    // The particles sit at a tenth of the card's local position: a card at x 300 would put them at
    // 30.
    EXPECT_FLOAT_EQ(open.Unlocking_Particles->transform().local_position().x, at.x / 10);
    EXPECT_FLOAT_EQ(open.Unlocking_Particles->transform().local_position().y, at.y / 10);
    engine.run_for(2);
  }
}
