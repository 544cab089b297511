/*
 * Drives the lifter platform through one raise and one lower, checking the sound, the arm angles,
 * the grill's height and the moment each completion callback fires.
 */
#include "missions/construction/LifterPlatform.h"

#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

// LifterPlatform is mixed into a Behaviour so that it can be attached to an object as a component.
class Lifter : public Behaviour, public LifterPlatform {};

class LifterPlatformTest : public testing_support::EngineTest {
 protected:
  Lifter* lifter = nullptr;
  void SetUp() override {
    boot_scene([this](Engine& e) {
      lifter = &e.create_object("Lifter").add_component<Lifter>();
      // The arms are assigned through pointers to the lifter's own fields, so the component must
      // exist before arms() is called.
      for (Ref<GameObject>* arm : arms()) *arm = &e.create_object("Wood_Stick");
      GameObject& grill = e.create_object("Grill");
      grill.transform().set_local_position({30, 200, 0});
      lifter->Grill = &grill;
      AudioSource& sound = e.create_object("Lifter_Sound").add_component<AudioSource>();
      sound.set_clip(AudioClip{"Lifter", 2});
      lifter->Lifter_Sound = &sound;
    });
  }
  [[nodiscard]] std::array<Ref<GameObject>*, 4> arms() {
    return {&lifter->Wood_Stick_01, &lifter->Wood_Stick_02, &lifter->Wood_Stick_03, &lifter->Wood_Stick_04};
  }
  [[nodiscard]] std::array<float, 4> arm_angles() {
    std::array<float, 4> out{};
    for (int i = 0; i < 4; ++i) out[i] = (*arms()[i])->transform().local_rotation_z();
    return out;
  }
  [[nodiscard]] float grill_y() { return lifter->Grill->transform().local_position().y; }
};

}  // namespace

TEST_F(LifterPlatformTest, TheRaiseTurnsTheArmsAndLiftsTheGrillInTwoSecondsThenTheLowerUndoesIt) {
  // Stays at -1 until the callback writes the seconds elapsed, which tells "not called" from any
  // real time.
  double up_at = -1;
  const double started = Time::time();
  lifter->raise_lifter([&] { up_at = Time::time() - started; });
  EXPECT_TRUE(lifter->Lifter_Sound->is_playing());
  run(1);
  EXPECT_GT(grill_y(), 200);
  EXPECT_LT(grill_y(), 280);
  EXPECT_LT(up_at, 0) << "not up yet";
  // Together with the first second this makes 2 seconds plus one frame, enough for the grill's 80
  // units from 200 to 280.
  run(1 + kFrame);
  EXPECT_NEAR(up_at, 2, 2 * kFrame);
  EXPECT_FLOAT_EQ(grill_y(), 280);
  EXPECT_FLOAT_EQ(lifter->Grill->transform().local_position().x, 30) << "the grill only rises";
  const std::array<float, 4> raised{-6, 12, 6, -12};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(arm_angles()[i], raised[i], 1e-3) << i;

  // Silenced so that the next check can pass only if lowering starts the sound itself.
  lifter->Lifter_Sound->stop();
  double down_at = -1;
  const double lowering = Time::time();
  lifter->lower_lifter([&] { down_at = Time::time() - lowering; });
  EXPECT_TRUE(lifter->Lifter_Sound->is_playing());
  run(2 + kFrame);
  EXPECT_NEAR(down_at, 2, 2 * kFrame);
  EXPECT_FLOAT_EQ(grill_y(), 200);
  for (float angle : arm_angles()) EXPECT_NEAR(angle, 0, 1e-3);
}
