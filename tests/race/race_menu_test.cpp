// The race menu "MainScene": the first-run defaults and start bonuses, the music, the garage, the
// settings screen, the developer tools that only the editor has, and the button handlers.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/device/input_system.h"
#include "race/MenuTools.h"
#include "race/SettingsLoader.h"
#include "race/SettingsMenu.h"
#include "race/Upgrade.h"
#include "race_fixtures.h"
#include "scenes/race_data.h"

using namespace engine;
using testing_support::RaceSceneTest;
namespace data = scenes::race_data;

namespace {

// Adds to the scene fixture what the menu tests share: a way to reach a screen without tapping
// through the ones before it, and the list of addresses opened so far.
class RaceMenuTest : public RaceSceneTest {
 protected:
  // Goes straight from the title to one of the menu's screens.
  void show(const char* screen) {
    // The title goes off first so that it is not on show together with the requested screen. That
    // screen is taken as a child of Canvas because it may still be inactive, and engine.find
    // passes over inactive objects.
    object("MainScreen").set_active(false);
    object("Canvas").find_child(screen)->set_active(true);
    // A frame passes before the caller reads labels or taps, so that components on the newly shown
    // screen have had a turn to run.
    engine.step_frame();
  }
  [[nodiscard]] std::vector<std::string> opened_urls() {
    std::vector<std::string> urls;
    // An entry without a url field gives an empty string instead of being dropped, so it would
    // still show up as an extra element when the list is compared.
    for (const auto& entry : journal("url")) urls.push_back(entry.fields.value("url", ""));
    return urls;
  }
};

// --- First run --------------------------------------------------------------------------------

TEST_F(RaceMenuTest, AFreshInstallationGetsItsDefaultsAndTwoStartBonusesAndThenNeverAgain) {
  // Each flag guards one start bonus of its own. The rows cover both flags missing (with and
  // without earlier coins), Update alone missing, and neither missing.
  struct Case {
    const char* name;
    bool first_run_done, update_done;
    int coins_before;
    int coins_after;
  };
  // The amount is read from the game's data, so the rows state how many bonuses are due and stay
  // right when the amount changes.
  const int bonus = data::kStartScore;
  // Bonuses are added to what is stored, never put in its place: 700 coins without flags become
  // 700 plus two bonuses, and 300 coins with FirstRun stored become 300 plus one.
  const std::vector<Case> cases = {
      {"fresh", false, false, 0, 2 * bonus},
      {"coins of the truck game's store are kept", false, false, 700, 700 + 2 * bonus},
      {"an older version's installation gets the second bonus", true, false, 300, 300 + bonus},
      {"both paid", true, true, 300, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Prefs outlive a scene change. Flags written during the previous row would otherwise suppress
    // the bonuses of this one.
    Prefs::delete_all();
    Prefs::set_int("Coins", c.coins_before);
    if (c.first_run_done) Prefs::set_string("FirstRun", "True");
    if (c.update_done) Prefs::set_string("Update", "True");
    Prefs::set_int("UMP_isEurArea", 1);  // the truck game's consent stays as it was
    open("MainScene");
    EXPECT_EQ(Prefs::get_int("Coins"), c.coins_after);
    EXPECT_EQ(text_of("CoinsTXT"), std::to_string(c.coins_after));
    EXPECT_EQ(Prefs::get_string("FirstRun"), "True");
    EXPECT_EQ(Prefs::get_string("Update"), "True");
    EXPECT_EQ(Prefs::get_int("UMP_isEurArea"), 1);
    // The default settings belong to the first run. A row that already has FirstRun stored no
    // settings beforehand, so it has nothing to compare here.
    if (!c.first_run_done) {
      EXPECT_EQ(Prefs::get_int("Resolution"), 2);
      EXPECT_FLOAT_EQ(Prefs::get_float("EngineVolume"), 0.74f);
      EXPECT_FLOAT_EQ(Prefs::get_float("MusicVolume"), 1);
      // In these keys 3 is the stored form of yes: switched on for the two settings, owned for
      // Car0 and Level0.
      for (const char* key : {"ShowDistance", "CoinAudio", "Car0", "Level0"}) EXPECT_EQ(Prefs::get_int(key), 3) << key;
    }
    open("MainScene");
    EXPECT_EQ(Prefs::get_int("Coins"), c.coins_after) << "the second visit pays nothing";
  }
}

TEST_F(RaceMenuTest, TheMenuStopsTheRaceMusicAndPlaysItsOwn) {
  open("Level0");
  // The track gets a few frames to create its music object, without which the later check that the
  // object is gone would prove nothing.
  run(0.1);
  ASSERT_NE(engine.find(SettingsLoader::kMusicName), nullptr);
  open("MainScene");
  // The menu removes the race music as an object. The frame in between gives that removal time to
  // take effect before the lookup.
  engine.step_frame();
  EXPECT_EQ(engine.find(SettingsLoader::kMusicName), nullptr);
  GameObject& menu_music = object(MenuTools::kMenuMusicName);
  EXPECT_TRUE(menu_music.get_component<AudioSource>()->is_playing());
  open("Level0");
  run(0.1);
  EXPECT_NE(engine.find(SettingsLoader::kMusicName), nullptr) << "the next race makes it again";
  EXPECT_EQ(engine.find(MenuTools::kMenuMusicName), nullptr) << "the menu music went with its scene";
}

// --- Developer tools --------------------------------------------------------------------------

TEST_F(RaceMenuTest, TheDeveloperKeysActOnlyInTheEditor) {
  // The coins are what remains after the key press. The wiped flag says whether keys that have
  // nothing to do with the race are gone too.
  struct Case {
    bool editor;
    KeyCode key;
    bool wiped;
    int coins;
  };
  const int bonus = data::kStartScore;
  // The rows start with 40 coins and no flags, so opening the menu brings them to 40 plus two
  // bonuses. Outside the editor both keys leave that sum alone; in the editor V adds a third bonus
  // and H clears everything, the bonuses included.
  const std::vector<Case> cases = {{false, KeyCode::H, false, 2 * bonus + 40},
                                   {false, KeyCode::V, false, 2 * bonus + 40},
                                   {true, KeyCode::H, true, 0},
                                   {true, KeyCode::V, false, 3 * bonus + 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.editor ? "editor " : "phone ") + (c.key == KeyCode::H ? "h" : "v"));
    Prefs::delete_all();
    Prefs::set_int("Coins", 40);
    Prefs::set_int("PrivacyPolicy_Accepted", 1);
    // This key and the consent above act as witnesses: H has to clear the whole store, not just
    // the race's own entries, while V has to leave both in place.
    Prefs::set_string("Rewarded_Skip_Scene_Name", "Fueling");
    // The editor flag is set before the scene opens, so that the menu's components see the same
    // value from their first frame on.
    engine.device().set_editor(c.editor);
    open("MainScene");
    // The press has to be visible during one frame. The release and its own frame follow so that
    // the next row begins with no key held and its key_down counts as a new press.
    engine.system<InputSystem>().key_down(c.key);
    engine.step_frame();
    engine.system<InputSystem>().key_up(c.key);
    engine.step_frame();
    EXPECT_EQ(Prefs::get_int("Coins"), c.coins);
    // The label is compared as well as the store, because the keys change the coins while the menu
    // is already on show and the text has to follow.
    EXPECT_EQ(text_of("CoinsTXT"), std::to_string(c.coins));
    EXPECT_EQ(Prefs::has_key("PrivacyPolicy_Accepted"), !c.wiped) << "a child's progress and consent";
    EXPECT_EQ(Prefs::has_key("Rewarded_Skip_Scene_Name"), !c.wiped);
  }
}

TEST_F(RaceMenuTest, TheCommandBoxWorksOnlyInTheEditor) {
  // The owned list holds keys that must read 3 afterwards. When it is empty, the command is
  // expected to unlock nothing.
  struct Case {
    bool editor;
    const char* typed;
    int coins;
    std::vector<std::string> owned;
  };
  // A command has to match exactly: a capital letter, a trailing blank or an empty box does
  // nothing. The two "all" commands are sampled, not listed in full: cars at 0, 57 and 99, levels
  // at 1 and 99.
  const std::vector<Case> cases = {
      {false, "coins-1m", 0, {}},
      {true, "coins-10k", 10'000, {}},
      {true, "coins-100k", 100'000, {}},
      {true, "coins-1m", 1'000'000, {}},
      {true, "level-3", 0, {"Level3"}},
      {true, "car-10", 0, {"Car10"}},
      {true, "car-all", 0, {"Car0", "Car57", "Car99"}},
      {true, "level-all", 0, {"Level1", "Level99"}},
      {true, "Coins-1m", 0, {}},
      {true, "coins-1m ", 0, {}},
      {true, "", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.editor ? "editor: " : "phone: ") + c.typed);
    Prefs::delete_all();
    // With both flags stored the menu pays no start bonus and writes no defaults, so the coins
    // begin at 0 and whatever is found later came from the command.
    Prefs::set_string("FirstRun", "True");
    Prefs::set_string("Update", "True");
    engine.device().set_editor(c.editor);
    open("MainScene");
    show("SettingsScreen");
    object("CheatBox").get_component<Text>()->set_text(c.typed);
    tap("EnterCheat");
    EXPECT_EQ(Prefs::get_int("Coins"), c.coins);
    for (const std::string& key : c.owned) EXPECT_EQ(Prefs::get_int(key), 3) << key;
    // Both reads give 0 for a missing key, so the sum is 0 just when neither item was unlocked.
    // These are the two items that the single-item commands of the table unlock.
    if (c.owned.empty()) {
      EXPECT_EQ(Prefs::get_int("Level3") + Prefs::get_int("Car10"), 0);
    }
  }
}

// --- The garage -------------------------------------------------------------------------------

class GarageTest : public RaceMenuTest {
 protected:
  // Opens the garage with exactly the given coins. The prefs go in before the scene opens because
  // its screens read them on the way up, and the two flags keep the start bonuses out of the sum.
  // Nothing is wiped, so upgrade levels that a test stored beforehand stay in force.
  void open_garage(int coins, int car = 0) {
    Prefs::set_string("FirstRun", "True");
    Prefs::set_string("Update", "True");
    Prefs::set_int("Coins", coins);
    Prefs::set_int("SelectedCar", car);
    open("MainScene");
    show("GarageScreen");
  }
  // Collects the eight labels as level and price in turn, track by track. The order of the names
  // here fixes the order of the expected list.
  [[nodiscard]] std::vector<std::string> labels() {
    std::vector<std::string> out;
    for (const char* track : {"Engine", "Suspension", "Fuel", "Speed"}) {
      out.push_back(text_of(std::string(track) + "LevelTXT"));
      out.push_back(text_of(std::string(track) + "PriceTXT"));
    }
    return out;
  }
};

TEST_F(GarageTest, ACarWithNothingBoughtShowsLevelZeroAndTheFirstPriceOnEveryTrack) {
  open_garage(123);
  // No upgrade key is stored, and a missing one reads as level 0, so the price shown is that of
  // the first level.
  EXPECT_EQ(labels(), (std::vector<std::string>{"Level: 0 / 4", "2000 $", "Level: 0 / 4", "1500 $", "Level: 0 / 4",
                                                "1000 $", "Level: 0 / 4", "2000 $"}));
  EXPECT_EQ(text_of("GarageCoinsTXT"), "123");
}

TEST_F(GarageTest, BuyingALevelPaysItsPriceAndTheTopLevelIsCompleted) {
  const auto& prices = data::kUpgradePrices.fuel;
  // The purse holds exactly the sum of all Fuel prices. If one purchase took too much, a later one
  // could not be paid; if one took too little, coins would be left at the end.
  int total = 0;
  for (int p : prices) total += p;
  open_garage(total);
  // The level number doubles as the count of taps: after the first tap Fuel0 holds 1, after the
  // last it holds the size of the price list, which the label gives as 4.
  for (std::size_t level = 1; level <= prices.size(); ++level) {
    tap("FuelUpgrade");
    EXPECT_EQ(Prefs::get_int("Fuel0"), static_cast<int>(level));
    EXPECT_EQ(text_of("FuelLevelTXT"), "Level : " + std::to_string(level) + " / 4") << "the buy label has a blank";
  }
  EXPECT_EQ(Prefs::get_int("Coins"), 0) << "coins exactly the price buy the level and leave 0";
  EXPECT_EQ(text_of("FuelPriceTXT"), "Completed");
  EXPECT_EQ(text_of("GarageCoinsTXT"), "0");
  // The purse is filled again so that a refusal at the top level cannot be put down to a lack of
  // coins. For the same reason the shop offer has to stay hidden.
  Prefs::set_int("Coins", 50000);
  tap("FuelUpgrade");
  EXPECT_EQ(Prefs::get_int("Fuel0"), 4) << "no level past the top";
  EXPECT_EQ(Prefs::get_int("Coins"), 50000);
  EXPECT_EQ(engine.find("GarageShopOffer"), nullptr);
}

TEST_F(GarageTest, APurchaseTheCoinsCannotCoverShowsTheShopAndChangesNothing) {
  // Speed's first level costs 2000, so 1999 is one coin short, the closest sum that still has to
  // be refused.
  open_garage(1999);
  tap("SpeedUpgrade");
  EXPECT_TRUE(object("GarageShopOffer").active_self());
  EXPECT_TRUE(object("GarageSound").get_component<AudioSource>()->is_playing()) << "the caution clip";
  EXPECT_EQ(Prefs::get_int("Coins"), 1999);
  // The key has to be absent, not merely 0: a refused purchase writes no level at all.
  EXPECT_FALSE(Prefs::has_key("Speed0"));
  EXPECT_EQ(text_of("SpeedLevelTXT"), "Level: 0 / 4");
}

TEST_F(GarageTest, LevelsAreKeptPerCarAndAStoredLevelPastTheTopIsShownAsTheTop) {
  // The digit after the track name is the car's number, so Engine1 and Engine2 belong to two
  // different cars. The 11 lies beyond the four levels there are.
  Prefs::set_int("Engine1", 2);
  Prefs::set_int("Engine2", 11);
  open_garage(0, 1);
  EXPECT_EQ(text_of("EngineLevelTXT"), "Level: 2 / 4");
  EXPECT_EQ(text_of("EnginePriceTXT"), "8000 $");
  Prefs::set_int("SelectedCar", 2);
  // LoadUpgrade reads SelectedCar afresh, so the open garage can change cars without reloading the
  // scene. A stored 11 is shown as 4 and priced as "Completed".
  the<Upgrade>().LoadUpgrade();
  EXPECT_EQ(text_of("EngineLevelTXT"), "Level: 4 / 4");
  EXPECT_EQ(text_of("EnginePriceTXT"), "Completed");
  EXPECT_EQ(Prefs::get_int("Engine2"), 11) << "never written back";
  // Car 0 has no stored level. Going back to it shows that nothing of the previous car's level
  // stays in the labels.
  Prefs::set_int("SelectedCar", 0);
  the<Upgrade>().LoadUpgrade();
  EXPECT_EQ(text_of("EngineLevelTXT"), "Level: 0 / 4");
}

TEST_F(GarageTest, StartLoadsTheSelectedTrackDirectlyAndStoresTheCoins) {
  struct Case {
    int selected;
    const char* track;
  };
  // The second row stores a selection of 7, which starts Level2. The stored 7 itself is left
  // alone, as the last check of the loop shows.
  for (const Case c : {Case{1, "Level1"}, Case{7, "Level2"}}) {
    SCOPED_TRACE(c.selected);
    open_garage(4321);
    // The selection is stored after the garage has opened, so the start button has to read it at
    // the moment of the tap.
    Prefs::set_int("SelectedLevel", c.selected);
    tap("StartButton");
    // The garage disappears with the tap itself, before the track has loaded, and the coins are
    // already copied to AllScoreTemp by then.
    EXPECT_EQ(engine.find("GarageScreen"), nullptr);
    EXPECT_EQ(Prefs::get_int("AllScoreTemp"), 4321);
    ASSERT_TRUE(run_until([&] { return Scenes::active_name() == c.track; }, 1)) << "no hub on the way";
    EXPECT_EQ(Prefs::get_int("SelectedLevel"), c.selected);
  }
}

TEST_F(GarageTest, TheAssistanceToggleIsStoredAfterTheFrame) {
  open_garage(0);
  // Assistance is not stored at first and counts as off. The first tap therefore stores 3 and the
  // second stores 0 instead of removing the key.
  tap("AssistToggle");
  EXPECT_EQ(Prefs::get_int("Assistance"), 3);
  tap("AssistToggle");
  EXPECT_EQ(Prefs::get_int("Assistance"), 0);
}

// --- The settings screen ----------------------------------------------------------------------

TEST_F(RaceMenuTest, TheSettingsScreenShowsAndStoresEachSetting) {
  // With both flags stored, opening the menu does not write the first-run defaults over the values
  // below.
  Prefs::set_string("FirstRun", "True");
  Prefs::set_string("Update", "True");
  Prefs::set_int("ShowDistance", 3);
  // From here on the values differ from the first-run defaults (3 for the coin sound, 2 for the
  // resolution, 0.74 and 1 for the volumes), so a screen that showed defaults would be noticed.
  Prefs::set_int("CoinAudio", 0);
  Prefs::set_int("Resolution", 1);
  Prefs::set_int("Quality", 5);
  Prefs::set_float("EngineVolume", 0.3f);
  Prefs::set_float("MusicVolume", 0.8f);
  open("MainScene");
  show("SettingsScreen");
  auto& menu = the<SettingsMenu>();
  EXPECT_TRUE(menu.showDistance->is_on());
  EXPECT_FALSE(menu.coinAudio->is_on());
  EXPECT_EQ(text_of("CurrentResolution"), "720P");
  EXPECT_EQ(text_of("CurrentQuality"), "High");
  EXPECT_FLOAT_EQ(menu.engineVolume->value(), 0.3f);
  EXPECT_FLOAT_EQ(menu.musicVolume->value(), 0.8f);

  tap("ShowDistanceToggle");
  tap("CoinAudioToggle");
  EXPECT_EQ(Prefs::get_int("ShowDistance"), 0);
  EXPECT_EQ(Prefs::get_int("CoinAudio"), 3);
  // The slider passes its change on at once: the stored volume is read back with no frame in
  // between.
  menu.engineVolume->set_value(0.55f);
  EXPECT_FLOAT_EQ(Prefs::get_float("EngineVolume"), 0.55f);
  menu.musicVolume->set_value(0.1f);
  EXPECT_FLOAT_EQ(Prefs::get_float("MusicVolume"), 0.1f);

  struct Choice {
    const char* button;
    const char* key;
    int stored;
    const char* label_object;
    const char* label;
  };
  // The quality names do not follow the level numbers one by one: 0 is "Low", 3 is "Medium" and
  // the 5 stored above is "High".
  for (const Choice c : {Choice{"Resolution_0", "Resolution", 0, "CurrentResolution", "500"},
                         Choice{"Resolution_2", "Resolution", 2, "CurrentResolution", "1080P"},
                         Choice{"Quality_0", "Quality", 0, "CurrentQuality", "Low"},
                         Choice{"Quality_3", "Quality", 3, "CurrentQuality", "Medium"}}) {
    tap(c.button);
    EXPECT_EQ(Prefs::get_int(c.key), c.stored) << c.button;
    EXPECT_EQ(text_of(c.label_object), c.label) << c.button;
  }
  // The last row of the loop tapped Quality_3, so the button has to apply the level to the engine
  // as well as store it.
  EXPECT_EQ(QualitySettings::get_quality_level(), 3);
  EXPECT_EQ(Screen::width(), 1920) << "the resolution setting is only a label";
  // Level 4 has no name of its own. It is stored and applied like the others, while the label
  // keeps the "Medium" left by the previous tap.
  menu.SetQualityLevel(4);
  EXPECT_EQ(Prefs::get_int("Quality"), 4);
  EXPECT_EQ(QualitySettings::get_quality_level(), 4);
  EXPECT_EQ(text_of("CurrentQuality"), "Medium") << "an unnamed level leaves the label";
}

// --- Button handlers --------------------------------------------------------------------------

TEST_F(RaceMenuTest, TheMenuButtonsOpenStorePagesAndWebPagesAndSwitchObjects) {
  open("MainScene");
  tap("RateButton");
  tap("MoreGamesButton");
  auto& tools = the<MenuTools>();
  // Text that is not a package name is dropped without opening anything: four requests are made
  // here and three addresses are expected.
  tools.OpenGooglePlay("not a package");
  tools.OpenGooglePlay("com.maker.other_game");
  EXPECT_EQ(opened_urls(), (std::vector<std::string>{"market://details?id=com.truckgame.kids",
                                                     "https://play.example.com/store/apps/dev?id=truckgame-maker",
                                                     "market://details?id=com.maker.other_game"}));
  // The reference is kept because the title is switched off below, and a lookup by name would then
  // no longer find it.
  GameObject& title = object("MainScreen");
  tools.ToggleObject(&title);
  EXPECT_FALSE(title.active_self());
  tools.SetTrue(&title);
  EXPECT_TRUE(title.active_self());
  tools.SetFalse(&title);
  EXPECT_FALSE(title.active_self());
  EXPECT_THROW(tools.SetTrue(nullptr), MissingObjectError);
  // The load finishes in a later frame, so the test waits up to one second for the scene to
  // change.
  tools.LoadLevelAsync("Level1");
  ASSERT_TRUE(run_until([] { return Scenes::active_name() == "Level1"; }, 1));
}

TEST_F(RaceMenuTest, TheChildsPathFromTheTitleToTheTrack) {
  open("MainScene");
  tap("PlayButton");
  // The first run made car 0 owned and left car 1 locked. Choosing the locked one must neither
  // leave the carousel nor store a selection.
  tap("NextCar");
  tap("ChooseCar");
  EXPECT_NE(engine.find("CarScreen"), nullptr) << "car 1 is locked: the carousel stays";
  EXPECT_FALSE(Prefs::has_key("SelectedCar"));
  tap("PrevCar");
  tap("ChooseCar");
  EXPECT_EQ(Prefs::get_int("SelectedCar"), 0);
  // CarID is the carousel's position and SelectedCar is the choice made there. They agree here
  // because the shown car was chosen.
  EXPECT_EQ(Prefs::get_int("CarID"), 0);
  tap("Level_1");
  EXPECT_TRUE(object("LevelShopOffer").active_self()) << "level 1 costs more than the start bonuses";
  tap("LevelShopOffer_Close");
  tap("Level_0");
  EXPECT_EQ(Prefs::get_int("SelectedLevel"), 0);
  // The refused level took no coins, so both start bonuses are still there and cover the engine's
  // first level, which costs 2000.
  tap("EngineUpgrade");
  EXPECT_EQ(Prefs::get_int("Engine0"), 1);
  tap("StartButton");
  ASSERT_TRUE(run_until([] { return Scenes::active_name() == "Level0"; }, 1));
}

}  // namespace
