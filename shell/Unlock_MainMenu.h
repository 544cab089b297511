#pragma once
#include <string>
#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"

// The lock of one level card of the main menu: decides from the stored progress whether the card is
// open or locked, dresses it for that state, offers the unlock video on the locked card that is one
// unlock away, and bursts its particles when a video opened it.
class Unlock_MainMenu : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Locked_Button;            // image + button: the unlock video's tap area
  engine::Ref<engine::GameObject> Locked_Button_for_Wrong;  // image + button: the wrong-press tap area
  engine::Ref<engine::GameObject> Play_Button;
  engine::Ref<engine::GameObject> Scene_OnOff_Object;       // image: the dark overlay of a locked card
  engine::Ref<engine::GameObject> Level_Image;              // UI graphic, tinted while locked
  engine::Ref<engine::GameObject> Header_Text_Obj;          // text: the title line
  engine::Ref<engine::GameObject> Video_Counter_Header_Text_Obj;  // text: unlocks still missing
  engine::Ref<engine::GameObject> Level_With_Number_Image;
  engine::Ref<engine::GameObject> Locked_Image;
  engine::Ref<engine::GameObject> Watch_Text_Image;
  std::string Level_Name;              // the stored key of the card's threshold; the open construction title
  std::string Level_Name_Destruction;  // the open destruction title
  int Video_Counter_to_Unlock = 0;     // the default threshold
  engine::Ref<engine::ParticleSystem> Unlocking_Particles;
  engine::Ref<engine::AudioSource> Unlocking_Particles_Sound;
  bool is_Construction_Bool = false;
  bool is_Destruction_Bool = false;

  Unlock_MainMenu();
  void start() override;

  void Locking_Check_Func();
  void Locking_Check_Func_After_Watching_Ads_Construction();
  void Locking_Check_Func_After_Watching_Ads_Destruction();
  void Locking_Check_Func_PlayParticles();

 private:
  // The locked looks; the open one is dress_open.
  enum class Look { VideoOffered, NoVideo, PlayDestructionFirst };
  // What besides the counter decides: the full check of a construction card also needs the destruction
  // category finished, that of a destruction card opens once it is; the re-checks look at the counter only.
  enum class Rule { NeedsDestructionFinished, OpensWithDestructionFinished, CounterOnly };

  int threshold();  // stores the default first when the key is absent
  void check(int needed, std::string_view counter_key, Rule rule);
  void dress_open();
  void dress_locked(Look look);
};
