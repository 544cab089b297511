/*
 * Drives the unlocking of a level card from the tap on a locked card, through the confirmation
 * panel and the rewarded video, to the counters and thresholds in the store. The steps hand their
 * state on through Prefs keys such as Locked_Name_to_Unlock and through statics of
 * WatchVideoCaller and AdsIdsDef. Several tests start in the destruction list with the counter at
 * 2 and act by tapping. The table-driven ones call the reward callback directly, so they check the
 * bookkeeping without a video.
 */
#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sdk/network_reachability.h"
#include "shell/TweenHelperSplash.h"
#include "shell/main_menu_fixture.h"
#include "shell/progression_keys.h"

using namespace engine;

namespace {

class CardUnlock : public testing_support::MainMenuFixture {
 protected:
  // A returning child in the destruction list with two levels played: card 3 is one unlock away.
  void destruction_list_one_unlock_away() {
    returning_child();
    // DestructionLevel 04 has a default threshold of 3, so a counter of 2 leaves 3 - 2 = 1 and the
    // card offers its video. It is written before the menu is entered because the cards read it as
    // they start.
    Prefs::set_int("Video_Counter_to_Unlock_Destruction", 2);
    enter_menu();
    choose(0);
  }
  // A panel counts as shown when a lookup by name finds it, so a dismissed panel must no longer be
  // found.
  [[nodiscard]] bool shown(const char* panel) { return engine.find(panel) != nullptr; }
  [[nodiscard]] Unlock_MainMenu& fourth() { return card("DestructionLevel 04"); }
};

}  // namespace

TEST_F(CardUnlock, AWatchedVideoUnlocksTheCardThroughTheAdManagerAndRoutesToNoScene) {
  // A leftover scene name in the skip key would show as a scene change if this reward were routed
  // to it; the last check finds the menu still active.
  progression::write_string(progression::Rewarded_Skip_Scene_Name, "Construction Scene 05");
  destruction_list_one_unlock_away();
  admob->rewarded_loaded = true;
  tap("DestructionLevel 04");
  // The recorded key has two spaces before the 4, while the card object is named "DestructionLevel
  // 04". They are different keys, and the video thresholds use the second form.
  EXPECT_EQ(Prefs::get_string("Locked_Name_to_Unlock"), "DestructionLevel  4");
  EXPECT_EQ(Prefs::get_string("ObjectToFind"), "Locked_Button");
  ASSERT_TRUE(shown("VideoSure_Panel"));
  EXPECT_EQ(admob->rewarded_shown, 0) << "the child confirms first";

  tap("VideoSure_Yes");
  EXPECT_FALSE(shown("VideoSure_Panel"));
  EXPECT_EQ(admob->rewarded_shown, 1);
  deliver();
  EXPECT_EQ(Prefs::get_int("Video_Counter_to_Unlock_Destruction"), 3);
  // The recorded name is set to 1. With its two spaces it is not among the thresholds lowered
  // below, so it stays at 1.
  EXPECT_EQ(Prefs::get_int("DestructionLevel  4"), 1);
  // One reward lowers each video threshold by one; these keys were absent and count as 0, so they
  // end at -1.
  for (int digit = 2; digit <= 7; ++digit)
    EXPECT_EQ(Prefs::get_int(progression::destruction_video_level_threshold(digit)), -1) << digit;
  // The counter is 3 here, and the category is finished when it reaches 4.
  EXPECT_FALSE(Prefs::has_key("Destruction_Played_Completely"));
  EXPECT_TRUE(fourth().Play_Button->active_self()) << "open";
  EXPECT_TRUE(menu->Unlocking_Particles_Destruction->is_playing());
  EXPECT_TRUE(fourth().game_object().get_component<TweenScaleHelperSplash>()->enabled())
      << "the newly opened card is the one before the next lock";
  EXPECT_FALSE(menu->Selection_Holder_Items_Destruction[2]->get_component<TweenScaleHelperSplash>()->enabled());
  engine.run_for(4);
  EXPECT_EQ(Scenes::active_name(), "MainMenu");
}

TEST_F(CardUnlock, AVideoClosedWithoutRewardChangesNothing) {
  destruction_list_one_unlock_away();
  admob->rewarded_loaded = true;
  // The script holds just a Closed event, so the video ends without a reward.
  admob->rewarded_script = {testing_support::AdEvent::Closed};
  tap("DestructionLevel 04");
  tap("VideoSure_Yes");
  deliver();
  engine.run_for(1);
  EXPECT_EQ(Prefs::get_int("Video_Counter_to_Unlock_Destruction"), 2);
  // A reward would have written -1 to this key, so its absence shows that the thresholds were not
  // touched either.
  EXPECT_FALSE(Prefs::has_key("DestructionLevel 02"));
  EXPECT_TRUE(fourth().Watch_Text_Image->active_self()) << "still offering the video";
}

TEST_F(CardUnlock, WithoutInternetOrWithoutAVideoThePanelsSaySo) {
  destruction_list_one_unlock_away();
  engine.system<Network>().set_online(false);
  tap("DestructionLevel 04");
  EXPECT_TRUE(shown("NoNet_Panel"));
  EXPECT_FALSE(shown("VideoSure_Panel"));
  tap("NoNet_Ok");

  // The connection is checked twice, at the tap and again at the confirmation. Being online for
  // the tap lets the confirmation panel open before the network goes away.
  engine.system<Network>().set_online(true);
  tap("DestructionLevel 04");
  engine.system<Network>().set_online(false);
  tap("VideoSure_Yes");
  EXPECT_TRUE(shown("NoNet_Panel")) << "offline at the confirmation";
  tap("NoNet_Ok");

  engine.system<Network>().set_online(true);
  tap("DestructionLevel 04");
  tap("VideoSure_Yes");
  EXPECT_TRUE(shown("NoVideo_Panel")) << "no video loaded";
  // The sum covers both ad networks, so a fallback from one to the other would be noticed too.
  EXPECT_EQ(admob->rewarded_shown + max->rewarded_shown, 0);
  EXPECT_EQ(Prefs::get_int("Video_Counter_to_Unlock_Destruction"), 2);
}

TEST_F(CardUnlock, WithTheFlowObjectInactiveATapRecordsNothingAndShowsNoPanel) {
  destruction_list_one_unlock_away();
  // Switched off after the list has opened, so the cards start as usual and it is the tap that
  // meets an inactive flow.
  engine.find("RewardedVideoCaller")->set_active(false);
  tap("DestructionLevel 04");
  EXPECT_FALSE(Prefs::has_key("ObjectToFind"));
  EXPECT_FALSE(WatchVideoCaller::b_videoToAdd);
  EXPECT_FALSE(WatchVideoCaller::callBackObject);
  EXPECT_FALSE(shown("VideoSure_Panel"));
}

struct BookkeepingCase {
  const char* name;
  int category;  // 1 construction, 0 destruction, -1 neither flag
  const char* locked_name;
  std::vector<std::pair<std::string, int>> before;
  std::vector<std::pair<std::string, std::optional<int>>> after;  // none: the key is absent
};

class UnlockBookkeeping : public CardUnlock, public ::testing::WithParamInterface<BookkeepingCase> {};

TEST_P(UnlockBookkeeping, TheRewardStoresTheUnlockForTheChosenCategory) {
  const BookkeepingCase& c = GetParam();
  returning_child();
  enter_menu();
  // The case with neither flag goes through the destruction list as well, because the callback
  // needs a caller that has started; both flags are cleared afterwards.
  menu->Main_Selection_Category_Function(c.category == 1 ? 1 : 0);
  engine.run_frames(2);
  ASSERT_TRUE(WatchVideoCaller::instance) << "a locked card's caller has started";
  if (c.category == -1) AdsIdsDef::Is_Construction = AdsIdsDef::Is_Destruction = false;
  // Written after the cards have started, so the callback works on these values and not on what
  // the cards stored.
  for (const auto& [key, value] : c.before) Prefs::set_int(key, value);
  Prefs::set_string("Locked_Name_to_Unlock", c.locked_name);
  Game_AdsManager_Values::instance->Rewarded_CallBack();
  for (const auto& [key, value] : c.after) {
    // The default of -99 tells a missing key from a stored 0 or -1.
    if (value) EXPECT_EQ(Prefs::get_int(key, -99), *value) << key;
    else EXPECT_FALSE(Prefs::has_key(key)) << key;
  }
  EXPECT_FALSE(WatchVideoCaller::b_videoToAdd);
}

// In Construction, Level 04 is set to 1 and then lowered with the other thresholds to 0, Level 02
// goes from 5 to 4 and the absent Level 03 to -1. The completion key is written when the counter
// goes from 3 to 4, but not from 4 to 5. At the limits the values stick: INT_MAX is not raised and
// INT_MIN is not lowered, while INT_MIN + 1 still drops to INT_MIN. With neither flag set, the
// named key becomes 1 and no counter or threshold moves.
INSTANTIATE_TEST_SUITE_P(
    Table, UnlockBookkeeping,
    ::testing::Values(
        BookkeepingCase{"Construction", 1, "Level 04",
                        {{"Video_Counter_to_Unlock", 2}, {"Level 04", 3}, {"Level 02", 5}, {"Level 07", 1}},
                        {{"Level 04", 0}, {"Video_Counter_to_Unlock", 3}, {"Level 02", 4}, {"Level 03", -1},
                         {"Level 05", -1}, {"Level 06", -1}, {"Level 07", 0}, {"DestructionLevel 02", std::nullopt}}},
        BookkeepingCase{"DestructionReachesFour", 0, "DestructionLevel  5",
                        {{"Video_Counter_to_Unlock_Destruction", 3}},
                        {{"Video_Counter_to_Unlock_Destruction", 4}, {"Destruction_Played_Completely", 1},
                         {"DestructionLevel  5", 1}, {"DestructionLevel 07", -1}, {"Level 02", std::nullopt}}},
        BookkeepingCase{"DestructionPastFour", 0, "DestructionLevel  5",
                        {{"Video_Counter_to_Unlock_Destruction", 4}},
                        {{"Video_Counter_to_Unlock_Destruction", 5}, {"Destruction_Played_Completely", std::nullopt}}},
        BookkeepingCase{"CountersAtTheIntLimits", 1, "Level 04",
                        {{"Video_Counter_to_Unlock", INT_MAX}, {"Level 02", INT_MIN}, {"Level 03", INT_MIN + 1}},
                        {{"Video_Counter_to_Unlock", INT_MAX}, {"Level 02", INT_MIN}, {"Level 03", INT_MIN}}},
        BookkeepingCase{"NeitherCategory", -1, "Level 03",
                        {{"Video_Counter_to_Unlock", 2}},
                        {{"Level 03", 1}, {"Video_Counter_to_Unlock", 2}, {"Level 02", std::nullopt},
                         {"Video_Counter_to_Unlock_Destruction", std::nullopt},
                         {"DestructionLevel 02", std::nullopt}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A caller that starts while the key named by its card holds 1 runs the whole unlock at once, counter
// raise included, without any video.
TEST_F(CardUnlock, ACallerOfAWatchedCardRunsTheWholeUnlockAtItsStart) {
  returning_child();
  // Stored before the menu is entered, since the caller looks at its card's key as it starts. This
  // is the form with one space and a two-digit number.
  Prefs::set_int("DestructionLevel 05", 1);
  enter_menu();
  choose(0);
  EXPECT_EQ(Prefs::get_int("Video_Counter_to_Unlock_Destruction"), 1) << "raised without a video";
  EXPECT_EQ(Prefs::get_int("DestructionLevel 02"), -1) << "the video thresholds are lowered";
  EXPECT_TRUE(card("DestructionLevel 05").game_object().get_component<Button>()->enabled());
  EXPECT_FALSE(card("DestructionLevel 04").game_object().get_component<Button>()->enabled())
      << "an unwatched locked card's caller takes the card's own taps away";
  EXPECT_TRUE(card("DestructionLevel 01").game_object().get_component<Button>()->enabled()) << "open: no caller";
}

TEST_F(CardUnlock, ARewardOutsideTheMenuUnlocksNothing) {
  destruction_list_one_unlock_away();
  Scenes::load("Fueling");
  engine.run_frames(2);
  Prefs::set_string("Locked_Name_to_Unlock", "DestructionLevel  4");
  Game_AdsManager_Values::instance->Rewarded_CallBack();
  EXPECT_EQ(Prefs::get_int("Video_Counter_to_Unlock_Destruction"), 2);
  // The card stored its default threshold under this key when it started, so the key may exist; a
  // value of 1 is what would mark an unlock.
  EXPECT_FALSE(Prefs::has_key("DestructionLevel  4") && Prefs::get_int("DestructionLevel  4") == 1);
}

// The scene data's delete-all switch of the video flow empties the store as the menu starts, and says
// first which keys it deletes.
TEST_F(CardUnlock, TheDeleteAllSwitchLogsEveryKeyItDeletes) {
  returning_child();
  Prefs::set_int("Video_Counter_to_Unlock", 3);
  engine.scenes().register_scene("Flow", [](Engine& e) {
    // The switch is set while the scene is being built, so it is in place before the frames below
    // run.
    e.create_object("RewardedVideoCaller").add_component<WatchRewardVideo>().deleteAllKeys = true;
  });
  engine.log().set_enabled(true);  // the ad manager switched it off, as on a device build
  Scenes::load("Flow");
  engine.run_frames(2);
  EXPECT_FALSE(Prefs::has_key("Video_Counter_to_Unlock"));
  EXPECT_FALSE(Prefs::has_key("Tutorial_Watched"));
  const auto& log = engine.log().entries();
  const auto said = std::find_if(log.begin(), log.end(), [](const LogEntry& e) {
    return e.message.starts_with("WatchRewardVideo deletes every stored key");
  });
  ASSERT_NE(said, log.end());
  for (const char* key : {"Tutorial_Watched", "Video_Counter_to_Unlock"})
    EXPECT_NE(said->message.find(key), std::string::npos) << said->message;
}
