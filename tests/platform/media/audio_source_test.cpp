/*
 * Drives one audio source through simulated frames of 1/60 s and checks its playing state,
 * position, audible volume and the engine's record of started clips. The fixture boots a scene
 * whose source holds a one-second clip; each test then calls the source and advances time itself.
 * Most expected positions are sums of the runs before them, so changing one run shifts the checks
 * that follow it in the same test.
 */
#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "platform/media/audio_source.h"
#include "platform/media/audio_system.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

// The expected positions and end times below are worked out from this length of 1.0 s.
const AudioClip kOneSecond{"beep", 1.0};

class AudioSourceTest : public testing_support::EngineTest {
 protected:
  // Set while SetUp boots the scene; the component belongs to its game object, not to the fixture.
  AudioSource* source = nullptr;

  void SetUp() override {
    boot_scene([this](Engine& e) {
      source = &e.create_object("Speaker").add_component<AudioSource>();
      source->set_clip(kOneSecond);
    });
  }
};

TEST_F(AudioSourceTest, AClipStopsByItselfAfterItsLength) {
  source->play();
  // 59 frames reach 59/60 s, just short of the end. The sixtieth reaches 1.0, where the source
  // stops and its position returns to 0 instead of staying at the length.
  engine.run_frames(59);
  EXPECT_TRUE(source->is_playing());
  EXPECT_NEAR(source->time(), 59.0 / 60, 1e-9);
  engine.step_frame();
  EXPECT_FALSE(source->is_playing());
  EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, PlaybackRunsOnUnscaledTime) {
  Time::set_time_scale(0);
  source->play();
  run(1.0);
  EXPECT_FALSE(source->is_playing()) << "a time scale of 0 does not hold sounds";
}

TEST_F(AudioSourceTest, PitchSetsThePlaybackSpeed) {
  source->set_pitch(2);
  source->play();
  run(0.25);
  // 0.25 s at pitch 2 covers 0.5 s of the clip, so the next 0.25 s brings it to its end.
  EXPECT_NEAR(source->time(), 0.5, 1e-9);
  run(0.25);
  EXPECT_FALSE(source->is_playing());
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAroundAndKeepsPlaying) {
  source->set_loop(true);
  source->play();
  // Two full passes and 0.25 s of a third.
  run(2.25);
  EXPECT_TRUE(source->is_playing());
  EXPECT_NEAR(source->time(), 0.25, 1e-9);
  source->set_loop(false);  // the current pass is the last
  // 0.25 + 0.5 = 0.75, still inside the pass; the last 0.25 s reaches 1.0, and with looping off
  // the source stops there.
  run(0.5);
  EXPECT_TRUE(source->is_playing());
  run(0.25);
  EXPECT_FALSE(source->is_playing());
}

TEST_F(AudioSourceTest, PlayRestartsAPlayingClipAndResumesAPausedOne) {
  source->play();
  run(0.5);
  source->play();
  EXPECT_EQ(source->time(), 0);
  run(0.5);
  source->pause();
  // A paused source does not count as playing; is_paused tells it from a stopped one.
  EXPECT_FALSE(source->is_playing());
  EXPECT_TRUE(source->is_paused());
  // Longer than the whole clip, so a position that still advanced could not read 0.5 afterwards.
  run(3);
  EXPECT_NEAR(source->time(), 0.5, 1e-9);
  source->play();
  EXPECT_NEAR(source->time(), 0.5, 1e-9) << "play on a paused source resumes";
  run(0.5);
  EXPECT_FALSE(source->is_playing());
}

TEST_F(AudioSourceTest, StopResetsAndWithoutAClipNothingPlays) {
  source->play();
  run(0.5);
  source->stop();
  EXPECT_FALSE(source->is_playing());
  EXPECT_EQ(source->time(), 0);
  source->set_clip(std::nullopt);
  source->play();
  EXPECT_FALSE(source->is_playing());
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheMainClip) {
  source->set_loop(true);
  source->play();
  run(0.5);
  source->play_one_shot({"tap", 0.2}, 0.5f);
  EXPECT_NEAR(source->time(), 0.5, 1e-9) << "the main clip is not restarted";
  // The 0.2 s one-shot is over by now, so it is the main clip that keeps is_playing true.
  run(0.25);
  EXPECT_TRUE(source->is_playing());
  EXPECT_NEAR(source->time(), 0.75, 1e-9);

  source->set_loop(false);
  source->play_one_shot({"long", 3.0});
  // The main clip had 0.25 s left and ends; the 3.0 s one-shot is halfway. time() follows the main
  // clip alone, while is_playing is also true for a one-shot.
  run(1.5);
  EXPECT_EQ(source->time(), 0) << "the main clip ended";
  EXPECT_TRUE(source->is_playing()) << "the one-shot still plays";
  run(1.5);
  EXPECT_FALSE(source->is_playing());
}

TEST_F(AudioSourceTest, StopEndsOneShotsToo) {
  source->play_one_shot({"long", 3.0});
  EXPECT_TRUE(source->is_playing());
  source->stop();
  EXPECT_FALSE(source->is_playing());
}

TEST_F(AudioSourceTest, PausingTheListenerFreezesEverySource) {
  source->play();
  source->play_one_shot({"shot", 0.6});
  run(0.5);
  // The pause is set on the listener, not on the source. The clip has 0.5 s left and the one-shot
  // 0.1 s, and the five seconds that follow use up none of the clip.
  AudioListener::set_pause(true);
  run(5);
  EXPECT_TRUE(AudioListener::pause());
  EXPECT_NEAR(source->time(), 0.5, 1e-9);
  EXPECT_EQ(source->audible_volume(), 0);
  AudioListener::set_pause(false);
  run(0.25);
  EXPECT_NEAR(source->time(), 0.75, 1e-9);
  run(0.25);
  EXPECT_FALSE(source->is_playing());
}

TEST_F(AudioSourceTest, ListenerVolumeScalesWhatIsHeardAndIsClamped) {
  source->set_volume(0.6f);
  source->play();
  AudioListener::set_volume(0.5f);
  // 0.6 * 0.5 = 0.3: source volume times listener volume.
  EXPECT_FLOAT_EQ(source->audible_volume(), 0.3f);
  AudioListener::set_volume(7);
  EXPECT_EQ(AudioListener::volume(), 1);
  AudioListener::set_volume(-1);
  EXPECT_EQ(AudioListener::volume(), 0);
  EXPECT_EQ(source->audible_volume(), 0);
  // Back to full listener volume, so that the next silence can come only from the mute.
  AudioListener::set_volume(1);
  source->set_mute(true);
  EXPECT_EQ(source->audible_volume(), 0);
  EXPECT_TRUE(source->is_playing()) << "a muted source still plays";
  source->set_volume(3);
  EXPECT_EQ(source->volume(), 1);
}

TEST_F(AudioSourceTest, ADisabledSourceRefusesToPlayAndDisablingStopsIt) {
  source->play();
  source->game_object().set_active(false);
  EXPECT_FALSE(source->is_playing());
  // The refused call leaves the source stopped and logs a warning.
  source->play();
  EXPECT_FALSE(source->is_playing());
  EXPECT_TRUE(engine.log().contains("Can not play a disabled audio source", LogLevel::Warning));
  source->game_object().set_active(true);
  EXPECT_FALSE(source->is_playing()) << "play on awake is off";
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWheneverTheSourceIsEnabled) {
  source->set_play_on_awake(true);
  // The scene has already booted, so the source is switched off and on to be enabled anew with the
  // flag set.
  source->set_enabled(false);
  source->set_enabled(true);
  EXPECT_TRUE(source->is_playing());
  // Lets the first playback end, so that the next one must come from the reactivation.
  run(1);
  source->game_object().set_active(false);
  source->game_object().set_active(true);
  EXPECT_TRUE(source->is_playing());
}

TEST_F(AudioSourceTest, TheEngineRecordsWhichClipStartedWhen) {
  run(0.5);
  source->play();
  source->play_one_shot({"tap", 0.1}, 0.8f);
  const auto& played = engine.system<AudioSystem>().played();
  // An ASSERT, because the lines below index both entries.
  ASSERT_EQ(played.size(), 2u);
  EXPECT_NEAR(played[0].t, 0.5, 1e-9);
  EXPECT_EQ(played[0].object, "Speaker");
  EXPECT_EQ(played[0].clip, "beep");
  EXPECT_FALSE(played[0].one_shot);
  EXPECT_EQ(played[1].clip, "tap");
  EXPECT_TRUE(played[1].one_shot);
  EXPECT_FLOAT_EQ(played[1].volume, 0.8f);
}

TEST_F(AudioSourceTest, SetTimeSeeksWithinTheClip) {
  source->play();
  source->set_time(0.9);
  run(0.05);
  EXPECT_NEAR(source->time(), 0.95, 1e-9);
  // The clip does not loop and is 1.0 s long, so 5 is past its end.
  source->set_time(5);
  EXPECT_FALSE(source->is_playing()) << "a seek past the end ends the clip";
}

}  // namespace
