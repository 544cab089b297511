// The objects of a real track: the start point with the chosen car and its upgrades, the pickups, the
// race camera, the pedals, the pause panel and the settings loader's reload and music.
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/vehicle/CarController.h"
#include "platform/core/camera.h"
#include "platform/media/sprite_renderer.h"
#include "platform/physics/shape_colliders_2d.h"
#include "race/Pause.h"
#include "race/ScoreItem.h"
#include "race/SettingsLoader.h"
#include "race/SmoothFollow2D.h"
#include "race_fixtures.h"
#include "scenes/race_data.h"
#include "shell/loadingScene.h"

using namespace engine;
using testing_support::RaceSceneTest;
using testing_support::RunManagerTest;
namespace data = scenes::race_data;

namespace {

// The accessors look the objects up on each call instead of keeping pointers, because opening or
// reloading a track replaces its car and manager.
class TrackTest : public RaceSceneTest {
 protected:
  [[nodiscard]] CarController& car() { return the<CarController>(); }
  [[nodiscard]] GameManager_racingGame& manager() { return the<GameManager_racingGame>(); }
};

// Stored numbers may be out of range, so the test sets what is stored against what is used. The
// car index is limited to the list and each level to 0..4: stored levels 9, 5, -3 and 4 are used
// as 4, 4, 0 and 4.
TEST_F(TrackTest, TheStartPointPlacesTheSelectedCarWithTheDriveNumbersOfItsUpgrades) {
  struct Case {
    const char* name;
    int selected_car;
    int engine, speed, suspension, fuel;  // stored levels
    int placed;                           // the car that comes
    int used_engine, used_speed, used_suspension, used_fuel;
  };
  const std::vector<Case> cases = {
      {"nothing bought", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"each track at its own level", 1, 1, 2, 3, 4, 1, 1, 2, 3, 4},
      {"a car past the list is the last one", 7, 0, 0, 0, 0, 2, 0, 0, 0, 0},
      {"a negative car is the first one", -1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"levels past the table are its top", 2, 9, 5, -3, 4, 2, 4, 4, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prefs::set_int("SelectedCar", c.selected_car);
    // Levels are stored per car under the name plus the car's index. The other cars are reset to
    // 0, which clears what earlier cases left and makes a level read from the wrong car show up.
    for (int id = 0; id < data::kCars; ++id) {
      const bool this_car = id == c.placed;
      Prefs::set_int("Engine" + std::to_string(id), this_car ? c.engine : 0);
      Prefs::set_int("Speed" + std::to_string(id), this_car ? c.speed : 0);
      Prefs::set_int("Suspension" + std::to_string(id), this_car ? c.suspension : 0);
      Prefs::set_int("Fuel" + std::to_string(id), this_car ? c.fuel : 0);
    }
    open("Level0");
    EXPECT_NE(engine.find("Car" + std::to_string(c.placed) + "(Clone)"), nullptr);
    // Exactly one car may exist, so the cars that were not chosen must not be in the scene.
    EXPECT_EQ(engine.find_objects_of_type<CarController>().size(), 1u);
    const data::CarData& d = data::kCarData[static_cast<std::size_t>(c.placed)];
    EXPECT_FLOAT_EQ(car().power(), d.motor_power[static_cast<std::size_t>(c.used_engine)])
        << "the vehicle's drive power comes from the upgrade, set before its start";
    EXPECT_FLOAT_EQ(car().maxSpeed, d.max_speed[static_cast<std::size_t>(c.used_speed)]);
    EXPECT_FLOAT_EQ(car().RotateForce, d.rotate_force[static_cast<std::size_t>(c.used_suspension)]);
    EXPECT_FLOAT_EQ(manager().FuelTime, d.fuel_time[static_cast<std::size_t>(c.used_fuel)]);
    EXPECT_EQ(Prefs::get_int("SelectedCar"), c.selected_car) << "a bad stored index is never written back";
    // The limits apply to the value in use only; a stored level of 9 remains 9.
    EXPECT_EQ(Prefs::get_int("Engine" + std::to_string(c.placed)), c.engine);
    EXPECT_NEAR(object("Car" + std::to_string(c.placed) + "(Clone)").transform().position().x, 0, 1);
  }
}

TEST_F(TrackTest, HoldingTheGasDrivesTheCarUpAndDownTheHillsAndTheCameraKeepsItInView) {
  open("Level1");
  run(0.5);  // the pedals take the car after 0.3 s
  // The drive must get past x = 1500 within the limit of 40, over the track's real hills.
  ASSERT_TRUE(drive_past(1500, 40));
  lift();
  const Camera& camera = *Camera::main();
  // Projecting the car's body through the main camera tests the follow offset in pixels, with a
  // tolerance of 2 for the camera's lag.
  const Vec3 on_screen = camera.world_to_screen_point(object("Body").transform().position());
  EXPECT_NEAR(on_screen.x, 0.3f * static_cast<float>(Screen::width()), 2) << "at 30 % of the width";
  EXPECT_NEAR(on_screen.y, 0.5f * static_cast<float>(Screen::height()), 2) << "at half the height";
  EXPECT_EQ(car().HoriTemp, 0) << "letting go of the pedal releases the gas";
  EXPECT_FALSE(manager().isDead) << "the roof never touched the hills";
  // A lower bound, because the coins collected on the way add to the two milestone payments.
  EXPECT_GE(Prefs::get_int("Coins"), 1000 + 2000) << "the first two milestones and the coins on the way";
}

// The coins come from the store, which may hold any int: a full purse stays full instead of wrapping.
TEST_F(TrackTest, ACoinIntoAStoredPurseAtTheIntLimitKeepsItThere) {
  Prefs::set_int("Coins", INT_MAX);
  open("Level0");
  run(0.5);
  hold("GasPedal");
  // Waits for the coin to disappear rather than for the purse to change, since a full purse shows
  // no change. Adding to INT_MAX would overflow a signed int.
  ASSERT_TRUE(run_until([&] { return engine.find("Coin_0") == nullptr; }, 20)) << "the first coin is taken";
  EXPECT_EQ(Prefs::get_int("Coins"), INT_MAX);
}

TEST_F(TrackTest, ACoinPaysOnceAndRisesAndFadesAwayAndAFuelCanFillsTheTank) {
  open("Level0");
  run(0.5);
  // The coin is destroyed while the test still holds it. The Ref can be tested for that, as is
  // done below, where a plain pointer would dangle.
  Ref<GameObject> coin = &object("Coin_0");
  const float coin_y = coin->transform().position().y;
  hold("GasPedal");
  ASSERT_TRUE(run_until([&] { return Prefs::get_int("Coins") > 0; }, 20));
  EXPECT_EQ(Prefs::get_int("Coins"), 100);
  // The coin is paid at the touch and only then animates. After 0.2 s it must still exist, higher
  // and partly transparent; the further 0.3 s take the total to 0.5 s, past its end.
  run(0.2);
  ASSERT_TRUE(coin);
  // In 0.2 s it should rise about 3.2 units; asking for 0.15 * 16 = 2.4 leaves room for frame
  // timing.
  EXPECT_GT(coin->transform().position().y, coin_y + 0.15f * 16) << "it rises about 16 units a second";
  EXPECT_LT(coin->get_component<SpriteRenderer>()->color().a, 1);
  run(0.3);
  EXPECT_EQ(engine.find("Coin_0"), nullptr) << "gone after about 0.43 s";
  EXPECT_EQ(Prefs::get_int("Coins"), 100) << "paid once";

  // Lowering the fuel makes the refill visible as a jump past 50, which ordinary driving cannot
  // cause. The gas is still held, so the car goes on towards the can.
  manager().TotalFuel = 12;
  ASSERT_TRUE(run_until([&] { return manager().TotalFuel > 50; }, 30)) << "the fuel can fills the tank";
  EXPECT_FLOAT_EQ(manager().TotalFuel, 100) << "whatever was left";
  // The car is expected near 1750 - 130 = 1620 when the tank fills, short of the can itself.
  EXPECT_NEAR(car_x(), 1750 - 130, 40) << "where the pickup collider reaches the can";
}

TEST_F(TrackTest, PauseHoldsTheClockAndRetryAndExitLeaveThroughTheHub) {
  struct Case {
    const char* button;
    const char* target;
  };
  for (const Case c : {Case{"Retry", "Level0"}, Case{"Home", "MainScene"}}) {
    SCOPED_TRACE(c.button);
    // Every round opens the track anew because the previous one ended in another scene.
    open("Level0");
    tap("PauseButton");
    EXPECT_EQ(Time::time_scale(), 0);
    EXPECT_TRUE(object("PausePanel").active_self());
    tap("Resume");
    EXPECT_EQ(Time::time_scale(), 1);
    // Resume must leave no panel that find can see, and the next pause has to bring it back, as
    // the following taps need its buttons.
    EXPECT_EQ(engine.find("PausePanel"), nullptr);
    tap("PauseButton");
    tap(c.button);
    // Time must run again before the scene is left, or the next one would start frozen. The target
    // goes into sceneToBeLoad, and the loading scene in between moves on to it.
    EXPECT_EQ(Time::time_scale(), 1);
    EXPECT_EQ(loadingScene::sceneToBeLoad, c.target);
    EXPECT_EQ(Scenes::active_name(), "LoadingScene");
    ASSERT_TRUE(run_until([&] { return Scenes::active_name() == c.target; }, 5));
  }
}

TEST_F(RaceSceneTest, APauseWithTheDefaultMenuExitsToTheTruckGamesMenu) {
  // A scene with nothing but the Pause component and its text, so the menu's name keeps its
  // default. Exit is called directly because there is no button to tap.
  engine.scenes().register_scene("Bare", [](Engine& e) {
    auto& pause = e.create_object("Pause").add_component<Pause>();
    pause.loadingText = &e.create_object("Loading_Text").add_component<Text>();
  });
  open("Bare");
  // Stops the clock as a real pause would, so that the check for 1 proves Exit restarts it.
  Time::set_time_scale(0);
  the<Pause>().Exit();
  EXPECT_EQ(text_of("Loading_Text"), "Please Wait ...");
  EXPECT_EQ(Time::time_scale(), 1);
  EXPECT_EQ(loadingScene::sceneToBeLoad, "MainMenu");
}

// --- The settings loader ------------------------------------------------------------------------

TEST_F(TrackTest, EveryEntryIntoATrackReloadsItOnceAndLoadedAlternates) {
  struct Case {
    const char* name;
    bool has_loaded;
    int loaded;
    int reloads;
    int after;
  };
  // A stored 3 marks a track that has just been reloaded, so the loader goes on and leaves 7. With
  // 7, another number or no key at all, it reloads the track once first. All cases end at 7, ready
  // for the next entry to reload again.
  const std::vector<Case> cases = {
      {"first ever entry", false, 0, 1, 7},
      {"entry after a finished visit", true, 7, 1, 7},
      {"a reloaded track goes on", true, 3, 0, 7},
      {"any other value reloads", true, 5, 1, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Deleting the key makes a true first entry, where nothing at all is stored.
    if (c.has_loaded) Prefs::set_int("Loaded", c.loaded);
    else Prefs::delete_key("Loaded");
    // The list of loads keeps growing across the cases, so only the entries after this point
    // belong to the current one.
    const std::size_t before = scenes_loaded().size();
    Scenes::load("Level2");
    run(0.2);
    const std::vector<std::string> loads = scenes_loaded();
    // One load is the entry itself, and each reload adds another of the same scene.
    EXPECT_EQ(loads.size() - before, static_cast<std::size_t>(1 + c.reloads));
    for (std::size_t i = before; i < loads.size(); ++i) EXPECT_EQ(loads[i], "Level2");
    EXPECT_EQ(Prefs::get_int("Loaded"), c.after);
    EXPECT_EQ(engine.find_objects_of_type<CarController>().size(), 1u) << "one car in the scene that goes on";
  }
}

TEST_F(TrackTest, TheLoaderAppliesTheStoredSettingsAndOneRaceMusicLastsAcrossTracks) {
  // The first visit hides the gauge with 0 and plays coins at full volume with 3. The second swaps
  // the two numbers, so each setting is seen both on and off.
  Prefs::set_int("ShowDistance", 0);
  Prefs::set_int("CoinAudio", 3);
  Prefs::set_float("EngineVolume", 0.4f);
  Prefs::set_float("MusicVolume", 0.6f);
  open("Level0", true);
  run(0.2);
  EXPECT_EQ(engine.find("DitanceSlider"), nullptr) << "the distance gauge is hidden";
  EXPECT_FLOAT_EQ(object("CoinSound").get_component<AudioSource>()->volume(), 1);
  EXPECT_FLOAT_EQ(car().EngineSoundS->volume(), 0.4f);
  // This reference is still used after the track has been left and loaded again, which works only
  // because the music object outlives scene changes.
  GameObject& music = object(SettingsLoader::kMusicName);
  EXPECT_FLOAT_EQ(music.get_component<AudioSource>()->volume(), 0.6f);
  EXPECT_TRUE(music.get_component<AudioSource>()->is_playing());

  Prefs::set_int("ShowDistance", 3);
  Prefs::set_int("CoinAudio", 0);
  tap("PauseButton");
  tap("Retry");
  ASSERT_TRUE(run_until([&] { return Scenes::active_name() == "Level0"; }, 5));
  run(0.2);
  EXPECT_NE(engine.find("DitanceSlider"), nullptr);
  EXPECT_FLOAT_EQ(object("CoinSound").get_component<AudioSource>()->volume(), 0);
  std::vector<GameObject*> musics;
  // Counts the roots by name, since find returns a single object and would hide a duplicate.
  // Comparing addresses then shows that it is the same object and not a replacement.
  for (GameObject* root : engine.root_objects())
    if (root->name() == SettingsLoader::kMusicName) musics.push_back(root);
  ASSERT_EQ(musics.size(), 1u) << "the race music went through the hub and the reload and was not made twice";
  EXPECT_EQ(musics.front(), &music);
}

TEST_F(RaceSceneTest, ATrackWithoutACarLeavesTheVolumesAsTheyAre) {
  // The loader gets its gauge, coin sound and music prefab but finds no car. With the prefab
  // named, missing music can only mean that the routine ended early.
  engine.scenes().register_scene("Empty", [](Engine& e) {
    auto& loader = e.create_object("SettingsLoader").add_component<SettingsLoader>();
    loader.distanceSlider = &e.create_object("Gauge").add_component<Slider>();
    loader.coinAudio = &e.create_object("CoinSound").add_component<AudioSource>();
    loader.musicPrefab = "Race/LevelMusic";
  });
  open("Empty");
  run(0.2);
  EXPECT_EQ(engine.find(SettingsLoader::kMusicName), nullptr) << "the routine stopped before the music";
  // The reload step comes before the search for the car, so Loaded reaches 7 even here.
  EXPECT_EQ(Prefs::get_int("Loaded"), 7);
}

// --- Pickups on their own -----------------------------------------------------------------------

TEST_F(RunManagerTest, APickupTouchedByTwoPickupCollidersPaysOnce) {
  build([&](Engine& e) {
    // A kinematic body is not pulled by gravity, so the car stays where drive_to puts it.
    body->set_body_type(RigidbodyType2D::Kinematic);
    // Both boxes have the same size, place and tag, so the coin is touched twice in one pass. Only
    // the first touch may pay.
    for (const char* name : {"CoinTrigger", "SecondCoinTrigger"}) {
      GameObject& pickup = e.create_object(name, car);
      pickup.set_tag("CoinTrigger");
      auto& box = pickup.add_component<BoxCollider2D>();
      box.set_size({200, 100});
      box.set_is_trigger(true);
    }
    auto item = [&e](const char* name, float x, ScoreType type) {
      GameObject& o = e.create_object(name);
      o.transform().set_position({x, 0});
      o.add_component<SpriteRenderer>();
      o.add_component<CircleCollider2D>().set_is_trigger(true);
      auto& score = o.add_component<ScoreItem>();
      score.type = type;
      // The can gets the same 250 as the coin, so paying for it by mistake would bring the purse
      // to 500.
      score.Score = 250;
    };
    item("Coin", 200, ScoreType::Coin);
    item("Fuel", 450, ScoreType::Fuel);
  });
  manager->TotalFuel = 3;
  drive_to(200);
  run(0.1);
  // Driving away and back makes a fresh contact on top of the doubled one, and the coin must not
  // pay again.
  drive_to(0);
  drive_to(200);
  run(0.1);
  EXPECT_EQ(coins(), 250);
  drive_to(450);
  run(0.05);
  // Just under a full tank is accepted, because fuel may burn in the frames after the pickup.
  EXPECT_GT(manager->TotalFuel, 99);
  EXPECT_EQ(coins(), 250) << "a fuel can pays no coins";
}

}  // namespace
