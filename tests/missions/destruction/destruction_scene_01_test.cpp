// "Destruction Scene 01": the crane's six swings, the stone bursts, the building's fall after the second
// tap, and the progress screen at one third whose next button completes the mission.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "missions/destruction/Completion_Screen.h"
#include "missions/destruction/Destruction_Scene_01.h"
#include "missions/destruction/destruction_mission_fixture.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/physics/shape_colliders_2d.h"
#include "shell/loadingScene.h"

using namespace engine;

namespace {

// Plays the scene in simulated time and checks what shows, moves and sounds at set moments. Each
// of the two taps starts three swings; the building's pieces appear swing by swing, 11 after the
// first tap and 21 after the second, and only then do they all fall. The helpers read the live
// controller, so they need the scene to be open. Tests wait for a state with run_until and then
// compare the time passed, allowing two frames of error.
constexpr const char* kScene = "Destruction Scene 01";

class DestructionScene01Test : public testing_support::DestructionSceneTest<Destruction_Scene_01> {
 protected:
  // Waits for the hand and the open gate before it taps, so two calls in a row play both stages
  // without a wait between them.
  void tap_crane() { tap_when_ready("Hand_Indication", "DemolishingCrane_Holder"); }
  [[nodiscard]] int shown_pieces() {
    int n = 0;
    for (const Ref<GameObject>& piece : mission().All_Items_Array) n += piece->active_self();
    return n;
  }
  [[nodiscard]] std::vector<GameObject*> stones() const {
    return Destruction_Scene_01::instance->Stone_Parent->children();
  }
  // True only once all pieces are dynamic and have their colliders on; a single piece still held
  // makes it false.
  [[nodiscard]] bool pieces_fall() {
    for (const Ref<GameObject>& piece : mission().All_Items_Array)
      if (piece->get_component<RigidBody2D>()->body_type() != RigidbodyType2D::Dynamic ||
          !piece->get_component<BoxCollider2D>()->enabled())
        return false;
    return true;
  }
};

}  // namespace

TEST_F(DestructionScene01Test, EachSwingShowsItsPiecesAndThrowsABurstOfEightStones) {
  open(kScene);
  tap_crane();
  // Running totals, not pieces for each swing: the three swings add 4, 3 and 4.
  const int expected_pieces[] = {4, 7, 11};
  for (int swing = 0; swing < 3; ++swing) {
    SCOPED_TRACE("swing " + std::to_string(swing + 1));
    // Stones of earlier bursts stay under the same parent, so the count before the swing marks
    // where the new ones begin: with 8 there already, the new burst starts at index 8.
    const std::size_t before = stones().size();
    ASSERT_TRUE(run_until([&] { return shown_pieces() == expected_pieces[swing]; }, 3));
    EXPECT_FALSE(pieces_fall()) << "shown pieces stay still without collision";
    // Gives the burst time to throw all its stones, which needn't be there on the frame the pieces
    // appear.
    engine.run_for(0.3);
    const std::vector<GameObject*> all = stones();
    const std::vector<GameObject*> burst(all.begin() + static_cast<long>(before), all.end());
    ASSERT_EQ(burst.size(), 8u);
    for (std::size_t i = 0; i < burst.size(); ++i) {
      // Numbering starts again at "Stone_1" in each burst, which is why the counter has to be back
      // at 0 between them.
      EXPECT_EQ(burst[i]->name(), "Stone_" + std::to_string(i + 1));
      const Vec3 scale = burst[i]->transform().local_scale();
      EXPECT_GE(scale.x, 0.12f);
      EXPECT_LE(scale.x, 0.22f);
      EXPECT_EQ(scale.y, scale.x);
      EXPECT_TRUE(burst[i]->get_component<RigidBody2D>()->simulated());
    }
    EXPECT_EQ(mission().stone_counter, 0) << "back to 0 between bursts";
  }
}

TEST_F(DestructionScene01Test, TheHitComesBeforeTheRodReachesItsAngle) {
  open(kScene);
  tap_crane();
  const double tapped = Time::time();
  // The vibration marks the moment of the hit, 0.4 s after the tap. The pieces follow 0.05 s
  // later, when the rod stands at -80 degrees, so none may show yet.
  ASSERT_TRUE(run_until([&] { return !journal("vibrate").empty(); }, 1));
  EXPECT_NEAR(Time::time() - tapped, 0.4, 2 * kFrame);
  EXPECT_EQ(shown_pieces(), 0);
  EXPECT_TRUE(mission().Building_Hit_Sound->is_playing());
  ASSERT_TRUE(run_until([&] { return shown_pieces() > 0; }, 1));
  EXPECT_NEAR(Time::time() - tapped, 0.45, 2 * kFrame);
  EXPECT_FLOAT_EQ(mission().Moving_Rod->transform().local_rotation_z(), -80);
}

TEST_F(DestructionScene01Test, TheBuildingFallsOnlyAfterTheSecondTapsThirdSwing) {
  open(kScene);
  tap_crane();
  // The tap hid the hand, so its return means that the first three swings are over.
  ASSERT_TRUE(until_shown("Hand_Indication", 10));
  EXPECT_FLOAT_EQ(mission().DemolishingCrane_Holder->transform().local_position().x, 100);
  EXPECT_EQ(shown_pieces(), 11);
  EXPECT_FALSE(pieces_fall());
  EXPECT_TRUE(mission().Original_Building->active_self());
  tap_crane();
  ASSERT_TRUE(run_until([&] { return shown_pieces() == 21; }, 4));
  EXPECT_FALSE(pieces_fall()) << "not at the last swing's impact";
  // The fall comes some time after the last pieces appear, so it needs a wait of its own.
  ASSERT_TRUE(run_until([&] { return pieces_fall(); }, 2));
  EXPECT_FALSE(mission().Original_Building->active_self());
  EXPECT_FALSE(mission().Effected_Building->active_self());
  for (const Ref<GameObject>& part : {mission().Logo_Holder, mission().Pillar_01, mission().Pillar_02, mission().Stone_01,
                                      mission().Stone_02, mission().Stone_03})
    EXPECT_TRUE(part->active_self()) << part->name();
  EXPECT_TRUE(mission().Building_Collaps_Sound->is_playing());
  // Taken after the pieces became dynamic; a lower position half a second later shows that physics
  // moves them, not just that the flags were set.
  const float y = mission().All_Items_Array[0]->transform().position().y;
  engine.run_for(0.5);
  EXPECT_LT(mission().All_Items_Array[0]->transform().position().y, y) << "the pieces fall under gravity";
}

TEST_F(DestructionScene01Test, TheFinaleShowsTheProgressScreenAtOneThirdAndItsNextButtonCompletes) {
  open(kScene);
  tap_crane();
  tap_crane();
  ASSERT_TRUE(run_until([&] { return pieces_fall(); }, 10));
  const double fell = Time::time();
  // The first event is the start's, so a count of two means that "Complete" has just been sent.
  ASSERT_TRUE(run_until([&] { return custom_events().size() == 2; }, 4));
  EXPECT_NEAR(Time::time() - fell, 2.5, 2 * kFrame);
  EXPECT_EQ(custom_events().back(), destruction_event(kScene, "Complete"));
  EXPECT_FALSE(mission().Skip_Button_02->active_self());
  ASSERT_TRUE(until_shown("Congratulation_Panel", 4));
  // Both delays count from the fall: 2.5 s to "Complete" and 3.5 s more to the panel, 6 s in all.
  EXPECT_NEAR(Time::time() - fell, 2.5 + 3.5, 2 * kFrame);
  EXPECT_EQ(Prefs::get_int("Completion_Screen_Percentage"), 1);
  EXPECT_FLOAT_EQ(mission().DemolishingCrane_Holder->transform().local_position().x, -1600);
  EXPECT_FALSE(Prefs::has_key("SkipLevel_Destruction_Scene_01")) << "the screen waits for its next button";
  // The button shows later than its panel, and the fill is read only once it is there.
  ASSERT_TRUE(until_shown("Next_Button", 6));
  const auto* screen = engine.find("Congratulation_Panel")->get_component<Completion_Screen>();
  EXPECT_FLOAT_EQ(screen->Original_Image->fill_amount(), 0.33f);
  ASSERT_TRUE(tap("Next_Button"));
  EXPECT_EQ(Prefs::get_int("SkipLevel_Destruction_Scene_01"), 1);
  run_until_scene("LoadingScene", 2);
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Washing");
}

TEST_F(DestructionScene01Test, ASkipDuringTheFinaleCancelsTheConfettiDueBeforeTheHandOver) {
  Prefs::set_int("SkipLevel_Destruction_Scene_01", 1);
  open(kScene);
  tap_crane();
  tap_crane();
  ASSERT_TRUE(run_until([&] { return custom_events().size() == 2; }, 12)) << "the finale's \"Complete\"";
  engine.run_for(0.6);  // the confetti is due 0.9 s from now, the hand-over would come 1 s after a skip
  // Makes sure the confetti call is still pending; without it the test would pass even if there
  // were nothing to cancel.
  ASSERT_TRUE(mission().is_invoking("Show_End_Particles"));
  mission().Skip_Button_Clicked();
  // Taken while the scene is live, because the wait below goes on until another scene is active;
  // the null test there covers a system that is gone by then.
  const Ref<ParticleSystem> confetti = mission().Confetti_Array[5];
  const Ref<GameObject> panel = mission().Congratulation_Panel;
  // Keeps a true once seen, so confetti that starts and stops before the hand-over is still
  // noticed.
  bool confetti_played = false;
  ASSERT_TRUE(run_until([&] {
    confetti_played = confetti_played || (confetti && confetti->is_playing());
    return Scenes::active_name() == "LoadingScene";
  }, 2));
  EXPECT_FALSE(confetti_played) << "the end particles were due 1.5 s into the finale";
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Washing");
}

TEST_F(DestructionScene01Test, TheChildsPlayEndsAtTheHandOverToWashing) {
  open(kScene);
  play_child_plan(kScene);
  run_until_scene("LoadingScene", 5);
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Washing");
  // No counter was stored before, so finishing scene 01 raises it to 1.
  EXPECT_EQ(Prefs::get_int("Video_Counter_to_Unlock_Destruction"), 1);
}
