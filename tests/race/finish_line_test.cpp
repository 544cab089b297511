// The finish line of a real track: what crossing it does and when, the balloons, collect and its coin
// flight, the double-reward video, the screen shapes, the back key, and the best distance.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/tween.h"
#include "platform/media/particle_system.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/ui/widgets/ui_selection.h"
#include "race/SmoothFollow2D.h"
#include "race_fixtures.h"
#include "shell/TweenHelperSplash.h"
#include "shell/skip_routes.h"

using namespace engine;
using testing_support::RaceSceneTest;

namespace {

// Plays the real Level0 up to its finish and lets each test look at the scene at chosen moments
// after the crossing. cross_the_line() has to come first: it fills the three fields below, and
// run_to() counts from the time it stores.
class FinishLineTest : public RaceSceneTest {
 protected:
  double finished_at = 0;
  FinishPoint* finish = nullptr;
  Collider2D* pickup = nullptr;  // the car's pickup collider

  // The car put on the flat run-out before the line (so no milestone pays) and driven over it.
  void cross_the_line() {
    open("Level0");
    finish = FinishPoint::instance.get_if_alive();
    ASSERT_NE(finish, nullptr);
    run(0.5);
    object("Car0(Clone)").transform().set_position({3600, 0});
    // Looked up while the car is still on screen: object() throws for an inactive object, and one
    // frame after the crossing the car can no longer be found.
    pickup = object("CoinTrigger").get_component<BoxCollider2D>();
    hold("GasPedal");
    ASSERT_TRUE(run_until([&] { return finish->finished(); }, 10));
    // Read before lift(), which may run more frames, so those frames count as time after the
    // finish.
    finished_at = Time::time();
    lift();
  }
  // Runs to a moment counted from the crossing, not for a duration: run_to(0.95) followed by
  // run_to(1.02) advances only about 0.07 s. The 1e-9 absorbs rounding in the summed frame times,
  // and a moment already past returns at once.
  void run_to(double after_finish) {
    run_until([&] { return Time::time() + 1e-9 >= finished_at + after_finish; }, after_finish + 2);
  }
  [[nodiscard]] std::vector<GameObject*> balloons() {
    std::vector<GameObject*> out;
    // A balloon whose destruction is pending can still be listed as a child, so it is left out of
    // the count.
    for (GameObject* child : object("BalloonLayer").children())
      if (!child->destroy_pending()) out.push_back(child);
    return out;
  }
};

TEST_F(FinishLineTest, CrossingTheLineOnceRecordsTheDistanceAndPlaysTheCelebrationInOrder) {
  cross_the_line();
  EXPECT_EQ(Prefs::get_int("FinishPoint_Bool"), 0);
  EXPECT_EQ(Prefs::get_int("Stop_Car"), 1);
  EXPECT_FALSE(object("FinishPoint").get_component<BoxCollider2D>()->enabled());
  EXPECT_FALSE(object("Main Camera").get_component<SmoothFollow2D>()->enabled());
  EXPECT_EQ(engine.find("HUD"), nullptr) << "the HUD is hidden";
  // Taken before the next frame, in which the car may still roll on a little; the record is
  // therefore allowed to be up to 5 higher.
  const int crossed_at = GameManager::_instance->targetDistance;
  EXPECT_GT(crossed_at, 3700);
  engine.step_frame();
  EXPECT_EQ(engine.find("Car0(Clone)"), nullptr) << "the car leaves the screen";
  EXPECT_GE(Prefs::get_int("BestDistance0"), crossed_at);
  EXPECT_LE(Prefs::get_int("BestDistance0"), crossed_at + 5);
  EXPECT_TRUE(GameManager::_instance->Finished);

  struct Step {
    double at;
    const char* object;
  };
  AudioSource& completion = *object("Completion_Sound").get_component<AudioSource>();
  // Each step is checked on both sides of its time: the wall is absent at 0.95 s and there at 1.02
  // s. The sound check runs at 0.95, 1.95 and 3.45 s, so it expects silence only in the first
  // round.
  for (const Step s : {Step{1.0, "StoppingWall"}, Step{2.0, "Confetti_Particles_01"}, Step{3.5, "PopUpCongrats"}}) {
    SCOPED_TRACE(s.object);
    run_to(s.at - 0.05);
    EXPECT_EQ(engine.find(s.object), nullptr) << "not before " << s.at << " s";
    EXPECT_EQ(completion.is_playing(), s.at > 1.5) << "the completion sound comes with the wall";
    run_to(s.at + 0.02);
    EXPECT_NE(engine.find(s.object), nullptr) << "at " << s.at << " s";
    if (s.at == 2.0) {
      EXPECT_NE(engine.find("Confetti_Particles_02"), nullptr);
    }
  }

  finish->on_trigger_enter_2d(*pickup);  // as if the car came through again
  // Balloons set off at 1, 2, 3 and 4 s, and none has finished its rise of more than nine seconds,
  // so one stream gives exactly four.
  run_to(4.02);
  EXPECT_EQ(balloons().size(), 4u) << "one balloon stream: one a second";
  EXPECT_FALSE(engine.find("Confetti_Particles_01") == nullptr);
}

TEST_F(FinishLineTest, BalloonsRiseOneASecondOnAlternatingSidesAndAreGoneWhenTheirRiseEnds) {
  cross_the_line();
  run_to(1.02);
  ASSERT_EQ(balloons().size(), 1u);
  GameObject& first = *balloons()[0];
  EXPECT_EQ(first.name(), "Balloon_Temp_1");
  EXPECT_GE(first.transform().local_position().x, 220);
  EXPECT_LE(first.transform().local_position().x, 500) << "the limits of a 16:9 screen";
  EXPECT_NEAR(first.transform().local_position().y, -550, 15) << "it has just set off";
  EXPECT_FLOAT_EQ(first.transform().local_scale().x, 0.8f);
  run_to(2.02);
  ASSERT_EQ(balloons().size(), 2u);
  EXPECT_EQ(balloons()[1]->name(), "Balloon_Temp_2");
  EXPECT_LE(balloons()[1]->transform().local_position().x, -220) << "the second rises on the left";
  EXPECT_GE(balloons()[1]->transform().local_position().x, -500);
  // The Ref turns false once the balloon is destroyed, while the plain reference must not be used
  // after that.
  Ref<GameObject> oldest = &first;
  // The first balloon sets off at 1 s, so these sums look at it 9.9 s into its rise, still alive
  // near the top, and 11.1 s into it, when it is gone.
  run_to(1 + 9.9);
  ASSERT_TRUE(oldest);
  EXPECT_GT(oldest->transform().local_position().y, 500);
  run_to(1 + 11.1);
  EXPECT_FALSE(oldest) << "destroyed when its rise ended";
  EXPECT_LE(balloons().size(), 12u) << "the balloons that have risen are gone";
}

TEST_F(FinishLineTest, ATappedBalloonTurnsClearAndBurstsAndATapOnNothingOnlyVibrates) {
  cross_the_line();
  run_to(1.5);
  GameObject& balloon = *balloons()[0];
  tap(balloon.name());
  EXPECT_EQ(balloon.get_component<Image>()->color(), (Color{0, 0, 0, 0}));
  EXPECT_TRUE(balloon.child(0)->get_component<ParticleSystem>()->is_playing());
  EXPECT_EQ(journal("vibrate").size(), 1u);

  // The tap left the balloon selected. Clearing the selection makes the direct call below a press
  // with no balloon under it, which still adds a second vibration to the running journal count.
  UiSelection::set_selected_game_object(nullptr);
  finish->Balloon_Pop_Func();
  EXPECT_EQ(journal("vibrate").size(), 2u);
}

TEST_F(FinishLineTest, CollectFliesTheSixteenCoinsOnceAndDisablesBothButtonsAtTheFirstPress) {
  cross_the_line();
  // The congratulation panel appears at 3.5 s, so its buttons can be tapped only after that.
  run_to(3.6);
  tap("Claim_Button");
  const double pressed = Time::time();
  EXPECT_FALSE(object("Claim_Button").get_component<Button>()->enabled());
  EXPECT_FALSE(object("Double_Reward_Button").get_component<Button>()->enabled());
  EXPECT_FALSE(object("Double_Reward_Button").get_component<TweenScaleHelperSplash>()->enabled());
  EXPECT_EQ(table_tween::count(object("Double_Reward_Button")), 1) << "its pulse is held, not removed";
  // Called directly because the disabled button would no longer pass a tap on. The check for a
  // single tween on the coin further down shows that no second flight was added.
  finish->PopUpCongrats_Collect_Func();  // a second press by its binding starts nothing
  EXPECT_EQ(journal("vibrate").size(), 2u) << "each press vibrates";

  auto after_press = [&](double t) { run_until([&] { return Time::time() + 1e-9 >= pressed + t; }, t + 1); };
  GameObject& coin = *finish->Moving_Coins_Array[3];
  EXPECT_FALSE(coin.active_self());
  after_press(0.52);
  EXPECT_TRUE(coin.active_self());
  EXPECT_EQ(tween::count(coin), 1) << "one flight";
  after_press(1.0);
  const Vec3 start = finish->Moving_Coins_Array_Positions[3];
  EXPECT_NEAR(coin.transform().local_position().x, start.x, 1) << "spread to its start first";
  // The sums are the 0.5 s wait, 0.55 s until the flight and the flight's own length. At 2.30 s
  // coin 3 has reached the target but keeps its size; at 2.53 s the slowest coin has landed too
  // and all are scaled to zero.
  after_press(0.5 + 0.55 + 1.2 + 0.05);
  EXPECT_NEAR(coin.transform().local_position().x, finish->target->transform().local_position().x, 1);
  EXPECT_GT(coin.transform().local_scale().x, 0) << "not yet: the 1.45 s coin ends the flight";
  after_press(0.5 + 0.55 + 1.45 + 0.03);
  for (auto& c : finish->Moving_Coins_Array) EXPECT_EQ(c->transform().local_scale().x, 0);
  EXPECT_EQ(Prefs::get_int("Coins"), 0) << "the flight only shows coins";
}

TEST_F(FinishLineTest, TheDoubleRewardVideoIsNoSkipAndItsRewardGoesToNoScene) {
  int routed = 0;
  // The route's lambda captures nothing, so it reaches the local count through this static
  // pointer, which is set again on every run of the test.
  static int* counter = nullptr;
  counter = &routed;
  install_skip_routes({{"Fueling", [] { ++*counter; }}});
  // The stored name matches the installed route, so a reward treated as a skip would raise the
  // count.
  Prefs::set_string("Rewarded_Skip_Scene_Name", "Fueling");  // an old skip's name
  cross_the_line();
  run_to(3.6);
  tap("Double_Reward_Button");
  EXPECT_TRUE(object("NoVideo_Panel").active_self()) << "no video is ready";
  EXPECT_EQ(admob->rewarded_shown + max->rewarded_shown, 0);
  tap("NoVideo_Ok");
  EXPECT_EQ(engine.find("NoVideo_Panel"), nullptr);

  // Only now does one network have a video, so the same button that opened the panel before shows
  // exactly one.
  max->rewarded_loaded = true;
  tap("Double_Reward_Button");
  EXPECT_EQ(Prefs::get_string("Rewarded_Skip_Scene_Name"), "");
  EXPECT_EQ(max->rewarded_shown, 1);
  deliver();
  deliver();
  EXPECT_EQ(routed, 0) << "the reward reaches no mission or mini-game";
  EXPECT_EQ(Prefs::get_int("Coins"), 0) << "and doubles nothing";
}

TEST_F(FinishLineTest, TheBackKeyOpensTheQuitPanelWhoseButtonsCloseItOrQuit) {
  open("Level0");
  touches().press_back();
  run(0.1);
  EXPECT_TRUE(object("Exit_Panel_Zorvane").active_self());
  tap("Exit_No");
  // find() sees only active objects, so null means the panel is closed. The second back press then
  // has to open it again before Exit_Yes can be tapped.
  EXPECT_EQ(engine.find("Exit_Panel_Zorvane"), nullptr);
  EXPECT_FALSE(engine.device().quit_requested());
  touches().press_back();
  run(0.1);
  tap("Exit_Yes");
  EXPECT_TRUE(engine.device().quit_requested());
}

TEST_F(RaceSceneTest, TheScreenShapeMovesTheCoinCounterAndTheBalloonRange) {
  struct Case {
    int width, height;
    float target_x, limit;
  };
  // The widths over a height of 1000 give ratios from 1.3 to 2.0 in three bands: 1.3 is narrow,
  // 1.4 to 1.8 share the middle values, and 2.0 is wide.
  const std::vector<Case> cases = {{1300, 1000, 170, 320}, {1400, 1000, 310, 500}, {1600, 1000, 310, 500},
                                   {1800, 1000, 310, 500}, {2000, 1000, 425, 700}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // Set before the scene opens, so that the finish line starts up with this shape.
    engine.device().set_screen_size(c.width, c.height);
    open("Level0");
    FinishPoint& line = *FinishPoint::instance;
    EXPECT_EQ(line.target->transform().local_position(), (Vec3{c.target_x, 155, -15}));
    EXPECT_FLOAT_EQ(line.Maximum_Right_Limit, c.limit);
    EXPECT_FLOAT_EQ(line.Minimum_Left_Limit, -c.limit);
  }
}

TEST_F(FinishLineTest, TheBestDistanceKeepsTheBest) {
  struct Case {
    bool stored;
    int before;
    bool raised;
  };
  // No record, a lower one and one beyond the distance reached here. The first case deletes the
  // key, since a missing key is not the same as a stored zero.
  for (const Case c : {Case{false, 0, true}, Case{true, 100, true}, Case{true, 9000, false}}) {
    SCOPED_TRACE(c.before);
    if (c.stored) Prefs::set_int("BestDistance0", c.before);
    else Prefs::delete_key("BestDistance0");
    cross_the_line();
    engine.step_frame();
    if (c.raised) EXPECT_GE(Prefs::get_int("BestDistance0"), 3700);
    else EXPECT_EQ(Prefs::get_int("BestDistance0"), c.before);
    // Each pass opens the track again, and it should start at normal speed whatever the last
    // finish left behind.
    Time::set_time_scale(1);
  }
}

TEST_F(RaceSceneTest, TheFinishLineManagersRoofCheckKeepsTheBestDistanceAndLoses) {
  for (const int before : {10, 9000}) {
    SCOPED_TRACE(before);
    // The previous pass ended with the clock stopped by the lost menu; without this the next track
    // would load at time scale 0.
    Time::set_time_scale(1);
    Prefs::set_int("BestDistance0", before);
    open("Level0");
    GameManager& manager = *GameManager::_instance;
    run(0.5);
    // Flag and call together take the place of a roof hit. The menu follows about a second later:
    // not yet after 0.9 s, open after 1.1 s.
    manager.isDead = true;
    manager.StartDead();
    run(0.9);
    EXPECT_EQ(engine.find("YouLostMenu"), nullptr);
    run(0.2);
    EXPECT_NE(engine.find("YouLostMenu"), nullptr);
    EXPECT_EQ(Time::time_scale(), 0);
    // The distance is rounded up, so a car at 12.3 counts as 13. That would replace a record of 10
    // but leave 9000 alone.
    const int reached = static_cast<int>(std::ceil(manager.tracked_car()->transform().position().x));
    EXPECT_EQ(Prefs::get_int("BestDistance0"), std::max(before, reached));
  }
}

}  // namespace
