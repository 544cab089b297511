#pragma once
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"
#include "platform/media/sprite.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/text.h"
#include "shell/scene_fields.h"

// An earlier menu for the construction levels only: a carousel of level cards turned by two arrows, a
// play button that starts the centre card's level through the scene hub, and the side panels of the
// live menu. It writes no category flag and reports no analytics.
//
// The right arrow brings the next card to the centre (Left_Button_Clicked: the slots move left), the
// left arrow the previous one (Right_Button_Clicked: the same motion, mirrored). The centre index
// Middle_Int runs 0..5 and then -1, which stands for the last card.
class MainMenu : public engine::Behaviour, public SceneFields {
 public:
  // Carousel slots and their pictures.
  engine::Ref<engine::GameObject> Left_01, Left_02, Middle, Right_01, Right_02, Right_Dummy, Right_Dummy_Middle;
  engine::Ref<engine::Image> Left_01_Sprite, Left_02_Sprite, Middle_Sprite, Right_01_Sprite, Right_02_Sprite,
      Right_Dummy_Sprite, Right_Dummy_Middle_Sprite;
  engine::Ref<engine::Image> Middle_Sprite_01, Middle_Sprite_02;  // the centre card's frame
  engine::Sprite Middle_Dim_Sprite, Middle_Original_Sprite;       // the frame's dimmed and normal look
  engine::Ref<engine::GameObject> Selection_Holder;               // the carousel root
  engine::Ref<engine::Button> Left_Move_Button, Right_Move_Button;
  engine::Ref<engine::Text> Level_Number_Text;

  std::vector<engine::Sprite> Construction_Images;       // the level cards; a sprite names its mission
  std::vector<engine::Sprite> Construction_Images_Demo;  // the side slots' pictures

  int Middle_Int = 0;
  // Counters that step by one per move and wrap within -1..6; Right_Dummy_Int picks Right_Dummy's picture.
  int Right_01_Int = 2, Right_02_Int = 1, Left_01_Int = -2, Left_02_Int = -1, Right_Dummy_Int = 2,
      Right_Dummy_Middle_Int = 1, Left_Dummy_Int = 0, Left_Dummy_Middle_Int = 0;
  static inline int Left_Button_Counter = 0;  // +1 per left step, -1 per right step

  // Panels and sounds, as in the live menu.
  engine::Ref<engine::Image> Sound_On, Sound_Off;
  engine::Ref<engine::GameObject> RateUs_Panel, PrivacyPolicy_Panel, PrivacyPolicy_Panel_01, PrivacyPolicy_Panel_02,
      Exit_Panel;
  engine::Ref<engine::AudioSource> PopUp_Show_Sound, PopUp_Hide_Sound, Button_Sound, Move_Button_Sound;
  // The pages the panels open (configuration): the game's store page, the maker's page, the policy.
  std::string RateUs_Url, MoreGames_Url, PrivacyPolicy_Url;
  float aspect = 0;  // screen width / height, taken at the start

  MainMenu();
  void start() override;
  void update() override;

  void Left_Button_Clicked();
  void Right_Button_Clicked();
  void PlayButton_Func();

  void Show_RateUs();
  void RateUS_Link();
  void Close_RateUs();
  void MoreGames_Link();
  void Show_Privacy_Policy_Panel();
  void Show_PrivacyPolicy();
  void PrivacyPolicy_Link();
  void Privacyolicy_Accept();
  void Sound_OnOFF();

 private:
  void step(bool left);
  void scale_holder(bool left);
  void step_counters(int by);
  void animate_slots(int incoming);
  void finish_step(bool left, int incoming);
  void settle_slots(int centre, bool left);
  void show_level_text(bool left);
  [[nodiscard]] const engine::Sprite& card(int index) const;
  [[nodiscard]] const engine::Sprite& demo(int index) const;
};
