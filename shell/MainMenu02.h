#pragma once
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/media/sprite.h"
#include "platform/ui/widgets/image.h"

// The controller of "MainMenu": the category screen, the card lists of the two categories, the start
// of a level from an open card through the scene hub, the shake of a locked card, the completion
// screen, the store-review request and the side panels.
class MainMenu02 : public engine::Behaviour {
 public:
  using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

  // Category screen. Item 0 is the destruction button, item 1 the construction button.
  engine::Ref<engine::GameObject> Main_Selection_Holder;
  ObjectList Main_Selection_Holder_Items;
  ObjectList MainSelection_Parts_To_Fade;
  engine::Ref<engine::GameObject> Back_Button;  // with an image
  engine::Ref<engine::GameObject> Bg;
  engine::Ref<engine::GameObject> Scene_Switch_Image;  // animator with the state "Scene_Switch_Anim_In"

  // Card lists, construction (seven cards) and destruction (five). The i-th card, lock object and
  // sprite of a list belong together; a sprite is named after the scene its level heads to.
  engine::Ref<engine::GameObject> Selection_Holder;
  engine::Ref<engine::GameObject> Selection_Holder_Destruction;
  ObjectList Selection_Holder_Items;
  ObjectList Selection_Holder_Items_Destruction;
  ObjectList Locks_Array;
  ObjectList Locks_Array_Destruction;
  std::vector<engine::Sprite> Construction_Images;
  std::vector<engine::Sprite> Destruction_Images;
  std::vector<engine::Vec3> Selection_Holder_Items_StartingPosition;              // filled at the start
  std::vector<engine::Vec3> Selection_Holder_Items_Destruction_StartingPosition;  // filled at the start
  engine::Ref<engine::ParticleSystem> Unlocking_Particles_Construction;
  engine::Ref<engine::ParticleSystem> Unlocking_Particles_Destruction;

  // Panels.
  engine::Ref<engine::GameObject> Play_Previous_Panel;  // asks the child to play destruction first
  engine::Ref<engine::GameObject> RateUs_Panel;
  engine::Ref<engine::GameObject> PrivacyPolicy_Panel;
  engine::Ref<engine::GameObject> PrivacyPolicy_Panel_01;
  engine::Ref<engine::GameObject> PrivacyPolicy_Panel_02;
  engine::Ref<engine::GameObject> Exit_Panel;
  engine::Ref<engine::GameObject> Completion_Screen;

  // Sound and the corner buttons.
  engine::Ref<engine::Image> Sound_On, Sound_Off;
  engine::Ref<engine::Image> RateUsBtn_Image, PrivacyPolicyBtn_Image, SoundOnBtn_Image, SoundOffBtn_Image;
  engine::Ref<engine::AudioSource> Bg_Sound, PopUp_Show_Sound, PopUp_Hide_Sound, Button_Sound, Zoom_Sound,
      Whoosh_Sound, Tap_To_Continue_Sound, Wrong_Press_Sound;

  // The pages the side panels open (configuration).
  std::string RateUs_Url, MoreGames_Url, PrivacyPolicy_Url;

  float aspect = 0;  // screen width / height, taken at the start

  // The live menu; the card locks and the card-unlock callers reach the menu through it.
  static inline engine::Ref<MainMenu02> instance;

  MainMenu02();
  void start() override;
  void update() override;

  void Main_Selection_Category_Function(int CategoryType);  // 1 construction, 0 destruction
  void PlayButton_Func(int PlayButton_Index);
  void PlayButton_Wrong(int PlayButton_Index);
  void Back_Button_Func();
  void Back_Button_Func_FromPanel();
  void ClickOn_CompletionScreen_Func();
  void Rewarded_Video_AdCaller_Construction(std::string Locked_Name);
  void Rewarded_Video_AdCaller_Destruction(std::string Locked_Name);
  void Play_Button_Func_Category_Help(int category);
  void Scale_Effect_Selection_Items();

  // Side panels and fades.
  void Show_RateUs();
  void RateUS_Link();
  void Close_RateUs();
  void MoreGames_Link();
  void Show_Privacy_Policy_Panel();
  void Show_PrivacyPolicy();
  void PrivacyPolicy_Link();
  void PrivacyPolicy_Link_JustVisit();
  void Privacyolicy_Accept();
  void Sound_OnOFF();
  void MainSelection_Buttons_FadeIn();
  void MainSelection_Buttons_FadeOut();
  void Bg_Sound_Fade_In();
  void Bg_Sound_Fade_Out();

  // Steps run as delayed calls by name.
  void Show_Main_Selection();
  void Back_Button_Show();
  void Start_Animate_Selection_Items();
  void Whoosh_Sound_Play();
  void Play_Button_Func_Extra();
  void Scene_Switch_Function();
  void InApp_Review_Show();
  void Tap_To_Continue_Invoke();

 private:
  void expose_own_methods();
  void request_banner();
  void fit_narrow_screen();
  void apply_stored_sound();
  void record_starting_positions();
  void open_first_screen();
  void count_or_request_review();
  engine::Routine Show_Completion_Screen();

  void animate_construction_cards();
  void animate_destruction_cards();
  void glide(engine::GameObject& card, float y, double delay, bool whoosh, bool pulse_rule_after);
  void pulse_rule_for_current_category();
  void start_level(const ObjectList& cards, const std::vector<engine::Sprite>& images, engine::ParticleSystem& particles,
                   engine::GameObject& holder, int index);
  void hide_back_button(double fade_seconds);
  void set_category(bool construction);
};
