/*
 * Steps a particle system through engine time and checks three states that can differ: playing,
 * emitting and alive. The fixture's duration of 2 s and particle lifetime of 1 s set the timing: a
 * run that does not loop stops emitting at 2 s, and its last particles are gone at 3 s.
 */
#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "platform/media/particle_system.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

class ParticleSystemTest : public testing_support::EngineTest {
 protected:
  ParticleSystem* ps = nullptr;

  void SetUp() override {
    boot_scene([this](Engine& e) {
      ps = &e.create_object("Sparks").add_component<ParticleSystem>();
      ps->set_duration(2);
      ps->set_start_lifetime(1);
    });
  }
};

TEST_F(ParticleSystemTest, ASystemThatDoesNotLoopStopsAfterItsDuration) {
  ps->play();
  run(1);
  EXPECT_TRUE(ps->is_playing());
  EXPECT_TRUE(ps->is_emitting());
  run(1);
  EXPECT_FALSE(ps->is_playing());
  EXPECT_FALSE(ps->is_emitting());
  EXPECT_TRUE(ps->is_alive()) << "the last particles live their lifetime";
  run(1);
  EXPECT_FALSE(ps->is_alive());
  EXPECT_TRUE(ps->is_stopped());
  ps->play();
  EXPECT_TRUE(ps->is_playing()) << "it can be played again";
}

TEST_F(ParticleSystemTest, ALoopingSystemPlaysOn) {
  ps->set_loop(true);
  ps->play();
  // Five passes of 2 s and 0.5 s of a sixth.
  run(10.5);
  EXPECT_TRUE(ps->is_playing());
  EXPECT_NEAR(ps->time(), 0.5, 1e-6);
}

TEST_F(ParticleSystemTest, ItRunsOnScaledTime) {
  ps->play();
  Time::set_time_scale(0);
  // None of these five seconds count, so the full 2 s duration is still ahead when the scale
  // returns to 1.
  run(5);
  EXPECT_TRUE(ps->is_playing());
  Time::set_time_scale(1);
  run(2);
  EXPECT_FALSE(ps->is_playing());
}

TEST_F(ParticleSystemTest, PauseHoldsItsTimeAndPlayResumes) {
  ps->play();
  run(1);
  ps->pause();
  EXPECT_TRUE(ps->is_paused());
  EXPECT_FALSE(ps->is_playing());
  // Longer than the 1 s left, yet the position holds at 1, and one more second after resuming ends
  // the run.
  run(5);
  ps->play();
  EXPECT_NEAR(ps->time(), 1, 1e-6);
  run(1);
  EXPECT_FALSE(ps->is_playing());
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndClearRemovesTheParticles) {
  ps->set_loop(true);
  ps->play();
  run(0.5);
  ps->stop();
  EXPECT_FALSE(ps->is_playing());
  EXPECT_TRUE(ps->is_alive());
  // Still within the 1 s lifetime of the last particles, so it is clear() that removes them.
  run(0.5);
  EXPECT_TRUE(ps->is_alive());
  ps->clear();
  EXPECT_FALSE(ps->is_alive());

  ps->play();
  run(0.5);
  // With true, the particles go at once, with no separate clear().
  ps->stop(true);
  EXPECT_FALSE(ps->is_alive());
}

TEST_F(ParticleSystemTest, EmissionCanBeSwitchedOffWhilePlaying) {
  ps->set_loop(true);
  ps->play();
  ps->set_emission_enabled(false);
  EXPECT_TRUE(ps->is_playing());
  EXPECT_FALSE(ps->is_emitting());
  // Outlasts the 1 s lifetime, so no particle is left. The looping system itself plays on, which
  // is why emission resumes below without another play().
  run(2);
  EXPECT_FALSE(ps->is_alive());
  ps->set_emission_enabled(true);
  EXPECT_TRUE(ps->is_emitting());
}

TEST_F(ParticleSystemTest, PlayOnAwakeAndDeactivation) {
  ps->set_play_on_awake(true);
  ps->game_object().set_active(false);
  EXPECT_FALSE(ps->is_playing());
  EXPECT_FALSE(ps->is_alive());
  ps->game_object().set_active(true);
  EXPECT_TRUE(ps->is_playing());
}

}  // namespace
