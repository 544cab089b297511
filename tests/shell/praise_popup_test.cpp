/*
 * Checks the praise pop-up, which plays a random voice, shows the matching word and steps through
 * a list of animation states. Its instance pointer and its state counter are static, so they
 * outlive a scene and an engine; the fixture resets both before each test. praise_scene builds a
 * holder with any number of voices and words, and the tests call the pop-up through the static
 * instance once the scene has run two frames.
 */
#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/core/facades.h"
#include "platform/media/audio_source.h"
#include "shell/Instant_Triggers_Script.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

// The state names must match those the pop-up asks for. They last one second and do not loop.
std::shared_ptr<AnimatorController> word_animations() {
  auto controller = std::make_shared<AnimatorController>();
  for (const char* state : {"Idle", "Instant_Trigger_Anim", "Instant_Trigger_Anim_01", "Instant_Trigger_Anim_02",
                            "Instant_Trigger_Anim_03"})
    controller->states.push_back(AnimatorState{state, 1.0, false, 1.0, {}});
  return controller;
}

// A mission scene with a pop-up of `sounds` voices and `words` word objects.
SceneBuilder praise_scene(int sounds, int words) {
  // The counts are captured by value because the builder runs when the scene loads, after
  // praise_scene has returned.
  return [sounds, words](Engine& e) {
    GameObject& holder = e.create_object("Praise");
    auto& popup = holder.add_component<Instant_Triggers_Script>();
    for (int i = 0; i < sounds; ++i) {
      auto& voice = e.create_object("Voice" + std::to_string(i), &holder).add_component<AudioSource>();
      voice.set_clip(AudioClip{"praise_" + std::to_string(i), 1.0});
      popup.Instant_Triggers_Sounds_Array.emplace_back(voice);
    }
    for (int i = 0; i < words; ++i) {
      GameObject& word = e.create_object("Word" + std::to_string(i), &holder);
      word.add_component<Animator>().set_controller(word_animations());
      // Words start hidden, so a word found active later was shown by a call.
      word.set_active(false);
      popup.Instant_Triggers_Text_Array.emplace_back(word);
    }
  };
}

class PraiseTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    Instant_Triggers_Script::instance = nullptr;
    // -1 is the value before any call, so the first call plays the first state.
    Instant_Triggers_Script::rand_num_animator = -1;
  }
  void enter(const std::string& scene) {
    Scenes::load(scene);
    engine.run_frames(2);
  }
  static std::string playing_state() {
    // Returns the state of the first enabled animator it finds, which is the right one only
    // because a call leaves a single animator enabled.
    for (auto* a : Engine::current().find_objects_of_type<Animator>())
      if (a->enabled()) return std::string(a->current_state());
    return "";
  }
};

}  // namespace

TEST_F(PraiseTest, StatesCycleOverEightCallsAndAcrossASceneChange) {
  engine.scenes().register_scene("Mission A", praise_scene(3, 3));
  engine.scenes().register_scene("Mission B", praise_scene(3, 3));
  engine.boot("Mission A");
  engine.run_frames(2);
  // This is not a plain cycle of four: the fourth call plays _03, but the eighth is back at the
  // first state. The sixth call is the first one in Mission B and still gets _01, because the
  // counter is not reset by the scene change.
  const std::vector<std::string> expected = {
      "Instant_Trigger_Anim",    "Instant_Trigger_Anim_01", "Instant_Trigger_Anim_02", "Instant_Trigger_Anim_03",
      "Instant_Trigger_Anim",    "Instant_Trigger_Anim_01", "Instant_Trigger_Anim_02", "Instant_Trigger_Anim"};
  std::vector<std::string> seen;
  for (int call = 0; call < 8; ++call) {
    if (call == 5) enter("Mission B");  // the counter carries on in the next scene
    Instant_Triggers_Script::instance->Play_Instant_Triggers();
    // The state is read straight after the call, before a frame is stepped, so the animation must
    // start within the call.
    seen.push_back(playing_state());
    engine.step_frame();
  }
  EXPECT_EQ(seen, expected);
}

TEST_F(PraiseTest, OneDrawPicksTheVoiceAndTheWordAndEarlierWordsStayShown) {
  boot_scene(praise_scene(3, 3));
  engine.run_frames(2);
  auto& popup = *Instant_Triggers_Script::instance;
  popup.Play_Instant_Triggers();
  popup.Play_Instant_Triggers();
  int enabled = 0, shown = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    GameObject& word = *popup.Instant_Triggers_Text_Array[i];
    const bool animating = word.get_component<Animator>()->enabled();
    enabled += animating;
    shown += word.active_self();
    if (animating) {
      EXPECT_TRUE(popup.Instant_Triggers_Sounds_Array[i]->is_playing()) << "voice and word share the index";
    }
  }
  EXPECT_EQ(enabled, 1) << "only the last word animates";
  // The draw is random and may pick the same word twice, so one or two words can be shown after
  // two calls.
  EXPECT_GE(shown, 1);
}

TEST_F(PraiseTest, MismatchedOrEmptyListsSkipTheMissingStep) {
  struct Case {
    int sounds, words;
  };
  // The rows cover equal lists, no voices, fewer words than voices, and no words. With three
  // voices and one word a drawn index can lie beyond the word list.
  for (const Case c : {Case{1, 1}, Case{0, 2}, Case{3, 1}, Case{2, 0}}) {
    Engine e;
    // The static instance still belongs to the scene before, so it is cleared to let this row's
    // pop-up take its place.
    Instant_Triggers_Script::instance = nullptr;
    e.scenes().register_scene("Mission", praise_scene(c.sounds, c.words));
    e.boot();
    e.run_frames(2);
    // Ten calls give the random draw a good chance to reach the indices that exist in just one of
    // the lists.
    for (int i = 0; i < 10; ++i) EXPECT_NO_THROW(Instant_Triggers_Script::instance->Play_Instant_Triggers());
  }
}

TEST_F(PraiseTest, TheSafeEntryDoesNothingWithoutALivePopup) {
  boot_scene([](Engine&) {});
  EXPECT_NO_THROW(Instant_Triggers_Script::Play_On_Live_Instance());
  EXPECT_EQ(Instant_Triggers_Script::rand_num_animator, -1);
}
