#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"
#include "platform/ui/widgets/text.h"

// The intro "_CutScene": two characters walk in, two speech bubbles follow one another, the caption
// changes, the characters walk off and the game goes on to the menu through the scene hub. From the
// second intro of an installation on, a skip button leaves at once.
class cutSceneScript : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> dialog_1, dialog_2;  // the speech bubbles
  engine::Ref<engine::GameObject> chr1, chr2;          // animator with "isIdle"; walk-off tweens "char_1", "char_2"
  engine::Ref<engine::Text> ownerText, ownerText_1;    // the caption before and after the swap
  engine::Ref<engine::GameObject> transitionScreen;
  engine::Ref<engine::GameObject> skipBtn;
  engine::Ref<engine::AudioSource> footStepsSound;     // its child objects' sources play and stop with it
  engine::Ref<engine::AudioSource> Bg_Sound;

  cutSceneScript();
  void start() override;

  // The dialogue, 17.3 s of scaled time from its start to the hand-over; started by the arrival trigger.
  engine::Routine startDialogs();
  void startDialoging();
  void skipOptionFun();

 private:
  engine::Routine leave();
  void show_skip_button_from_second_intro();
  void set_footsteps_playing(bool playing);
  void turn_and_walk_off();
};

// Sets a character's animator bool "isIdle"; a character without an animator is reported and left alone.
void set_character_idle(engine::GameObject& character, bool idle);
