/*
 * Drives a carousel whose slots move and then jump back: each step glides the fixed set of slots
 * one place to the left, and when the centre slot arrives, finish_step returns them to their
 * resting places with new pictures. A step back plays the same motion under a negative x scale.
 * The finished step stores the centre sprite's name as the next scene, which the play button later
 * reads. The arrows stay disabled between the two halves of a step, because both work on the same
 * slots and on Middle_Int.
 */
#include "shell/MainMenu.h"

#include <stdexcept>

#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/device/input.h"
#include "shell/menu_panels.h"
#include "shell/progression_keys.h"
#include "shell/scene_hand_over.h"

using namespace engine;

namespace {

// Where a carousel slot rests: its local x (all at y -50) and its scale.
struct SlotPlace {
  float x;
  float scale;
};
constexpr float kSlotY = -50;
constexpr SlotPlace kOuterLeft{-435, 0.5f};
constexpr SlotPlace kInnerLeft{-250, 0.75f};
constexpr SlotPlace kCentre{0, 1};
constexpr SlotPlace kInnerRight{250, 0.75f};
constexpr SlotPlace kOuterRight{435, 0.5f};
constexpr double kStepSeconds = 0.5;
constexpr int kLastCentreBeforeWrap = 5;  // a left step past this index sets the centre index to -1

// Keeps the slot's own z, so a move changes only x and y.
Vec3 position_of(const GameObject& slot, SlotPlace place) {
  return {place.x, kSlotY, slot.transform().local_position().z};
}

void put(GameObject& slot, SlotPlace place, float scale) {
  slot.transform().set_local_position(position_of(slot, place));
  slot.transform().set_local_scale({scale, scale, 1});
}
void put(GameObject& slot, SlotPlace place) { put(slot, place, place.scale); }

// Scale and position run side by side for the same 0.5 s. Only the position tween is returned, so
// a completion callback hangs on that one.
TweenHandle glide(GameObject& slot, SlotPlace to) {
  tween::scale(slot.transform(), {to.scale, to.scale, 1}, kStepSeconds);
  return tween::local_move(slot.transform(), position_of(slot, to), kStepSeconds);
}

// The carousel's index of a list entry: -1 is the last entry; any other index wraps into the list.
std::size_t wrapped(int index, std::size_t count) {
  if (count == 0) throw std::out_of_range("The carousel has no pictures to show");
  if (index == -1) return count - 1;
  const int n = static_cast<int>(count);
  // The remainder takes the sign of the index in C++, so n is added before the second remainder.
  // With 7 pictures, -2 becomes 5 and 8 becomes 1.
  return static_cast<std::size_t>(((index % n) + n) % n);
}

// A ring of eight values for steps of one: 7 becomes -1 and -2 becomes 6.
int wrap_counter(int value) {
  if (value > 6) return -1;
  if (value < -1) return 6;
  return value;
}

}  // namespace

MainMenu::MainMenu() {
  EXPOSE_METHODS(&MainMenu::Left_Button_Clicked, &MainMenu::Right_Button_Clicked, &MainMenu::PlayButton_Func,
                 &MainMenu::Show_RateUs, &MainMenu::RateUS_Link, &MainMenu::Close_RateUs, &MainMenu::MoreGames_Link,
                 &MainMenu::Show_Privacy_Policy_Panel, &MainMenu::Show_PrivacyPolicy, &MainMenu::PrivacyPolicy_Link,
                 &MainMenu::Privacyolicy_Accept, &MainMenu::Sound_OnOFF);
  REQUIRE_FIELDS(Left_01, Left_02, Middle, Right_01, Right_02, Right_Dummy, Right_Dummy_Middle, Selection_Holder,
                 RateUs_Panel, PrivacyPolicy_Panel, PrivacyPolicy_Panel_01, PrivacyPolicy_Panel_02, Exit_Panel,
                 Left_01_Sprite, Left_02_Sprite, Middle_Sprite, Right_01_Sprite, Right_02_Sprite, Right_Dummy_Sprite,
                 Right_Dummy_Middle_Sprite, Middle_Sprite_01, Middle_Sprite_02, Sound_On, Sound_Off, Left_Move_Button,
                 Right_Move_Button, Level_Number_Text, PopUp_Show_Sound, PopUp_Hide_Sound, Button_Sound,
                 Move_Button_Sound, Construction_Images, Construction_Images_Demo);
}

const Sprite& MainMenu::card(int index) const {
  return Construction_Images[wrapped(index, Construction_Images.size())];
}

const Sprite& MainMenu::demo(int index) const {
  return Construction_Images_Demo[wrapped(index, Construction_Images_Demo.size())];
}

// ---- start and each frame

void MainMenu::start() {
  Time::set_target_frame_rate(60);
  aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
  menu_panels::apply_stored_sound(*Sound_On, *Sound_Off);
  Prefs::set_int("Middle_Integer", 0);
  Right_Dummy_Middle_Int = 1;
  Right_Dummy_Int = 2;
  Right_01_Int = 2;
  Right_02_Int = 1;
  // This counter is static and outlives the menu object, so without the reset a second visit would
  // go on from the old count.
  Left_Button_Counter = 0;
  Level_Number_Text->set_text("Level 1");
  Middle_Sprite->set_sprite(card(0));
}

void MainMenu::update() {
  if (Input::back_pressed()) {
    PopUp_Show_Sound->play();
    Exit_Panel->set_active(true);
  }
  // Set again on each frame, so the interactable state follows Middle_Int: no right step from the
  // last card, no left one from the first. The lock during a step uses the separate enabled flag,
  // which is left alone here.
  Right_Move_Button->set_interactable(Middle_Int != -1);
  Left_Move_Button->set_interactable(Middle_Int != 0);
}

// ---- a step of the carousel

void MainMenu::Left_Button_Clicked() { step(true); }
void MainMenu::Right_Button_Clicked() { step(false); }

// The two directions update Middle_Int at different times. Forward from 2, incoming is 3 and
// Middle_Int stays 2 until finish_step; back from 2, Middle_Int becomes 1 at once and incoming is
// 1 too. Back from -1 lands on 5.
void MainMenu::step(bool left) {
  Left_Button_Counter += left ? 1 : -1;
  // Both arrows are off until finish_step, so a second tap cannot start tweens on slots that are
  // still moving.
  Left_Move_Button->set_enabled(false);
  Right_Move_Button->set_enabled(false);
  Move_Button_Sound->play();
  scale_holder(left);
  if (!left) Middle_Int = Middle_Int <= 0 ? kLastCentreBeforeWrap : Middle_Int - 1;
  // Must come before animate_slots, which reads Right_Dummy_Int. On the first forward step it goes
  // from 2 to 3, the same picture settle_slots then gives the outer right slot, at centre 1 plus
  // 2.
  step_counters(left ? 1 : -1);
  const int incoming = left ? Middle_Int + 1 : Middle_Int;
  animate_slots(incoming);
  // Started last, so it completes after the other slots' tweens of the same frame, and the slots they
  // leave at their ends are put back in place afterwards.
  Ref<MainMenu> self = this;
  glide(*Middle, kInnerLeft).on_complete([self, left, incoming] {
    if (self) self->finish_step(left, incoming);
  });
}

// The same slot motion plays mirrored for a step back.
void MainMenu::scale_holder(bool left) {
  try {
    // A 4:3 screen (1.33) gets 1.0, 16:9 (1.78) gets 1.2 and 2:1 gets 1.4. The minus sign on x
    // does the mirroring.
    const float scale = aspect < 1.4f ? 1.0f : aspect <= 1.8f ? 1.2f : 1.4f;
    Selection_Holder->transform().set_local_scale({left ? scale : -scale, scale, 1});
  } catch (const std::exception& e) {
    Debug::log(e.what());
  }
}

void MainMenu::step_counters(int by) {
  for (int* counter : {&Right_01_Int, &Right_02_Int, &Left_01_Int, &Left_02_Int, &Right_Dummy_Int,
                       &Right_Dummy_Middle_Int, &Left_Dummy_Int, &Left_Dummy_Middle_Int})
    *counter = wrap_counter(*counter + by);
}

// Every slot moves one place to the left; the middle's own glide is started by the caller.
void MainMenu::animate_slots(int incoming) {
  glide(*Right_01, kInnerRight);
  glide(*Right_02, kCentre);
  Middle_Sprite_01->set_sprite(Middle_Dim_Sprite);
  Middle_Sprite_02->set_sprite(Middle_Dim_Sprite);
  glide(*Left_02, kOuterLeft);
  tween::scale(Left_01->transform(), {0, 0, 0}, kStepSeconds);
  // This spare slot takes the same path as Right_02, from inner right to centre, but carries the
  // full card where Right_02 carries a side picture. It is hidden again in settle_slots, once
  // Middle shows the same card.
  Right_Dummy_Middle_Sprite->set_sprite(card(incoming));
  Right_Dummy_Middle->set_active(true);
  put(*Right_Dummy_Middle, kInnerRight);
  glide(*Right_Dummy_Middle, kCentre);
  Right_Dummy_Sprite->set_sprite(demo(Right_Dummy_Int));
  // Starts at scale 0 and grows in the outer right place that Right_01 is leaving, while Left_01
  // shrinks to nothing at the other end.
  put(*Right_Dummy, kOuterRight, 0);
  tween::scale(Right_Dummy->transform(), {kOuterRight.scale, kOuterRight.scale, 1}, kStepSeconds);
}

void MainMenu::finish_step(bool left, int incoming) {
  // Slots are settled with the incoming index itself, before Middle_Int may turn into -1. Going
  // forward from 5, incoming is 6 and Middle_Int ends as -1; with seven cards both lead to the
  // same picture.
  settle_slots(incoming, left);
  if (left) {
    progression::write_string(progression::Next_Scene, card(incoming).name);
    progression::write_string(progression::Next_Scene_Automatically, card(incoming).name);
    Middle_Int = incoming;
    if (Middle_Int > kLastCentreBeforeWrap) {
      Middle_Int = -1;
      Right_Move_Button->set_interactable(false);
    }
  } else {
    progression::write_string(progression::Next_Scene, card(Middle_Int).name);
    progression::write_string(progression::Next_Scene_Automatically, card(Middle_Int).name);
  }
  // Comes after Middle_Int has its final value, since the text is built from it.
  show_level_text(left);
  Prefs::set_int("Middle_Integer", Middle_Int);
  for (Button* arrow : {Left_Move_Button.get(), Right_Move_Button.get()}) {
    arrow->set_enabled(true);
    arrow->set_interactable(true);
  }
  // Six forward steps from the first card run through 1 to 5 and then -1, so a count above 5 means
  // the last card.
  if (Left_Button_Counter > 5) Right_Move_Button->set_interactable(false);
  if (Left_Button_Counter <= 0) Left_Move_Button->set_interactable(false);
}

// Every slot back at its place and size, showing the cards around the new centre. After a step back
// the carousel is mirrored, so its right-hand slots stand on the screen's left.
void MainMenu::settle_slots(int centre, bool left) {
  // The jump back does not show as movement, because positions and pictures change together:
  // Middle returns to the centre with the card that the spare slot has just brought there.
  put(*Left_01, kOuterLeft);
  put(*Left_02, kInnerLeft);
  put(*Middle, kCentre);
  put(*Right_02, kInnerRight);
  put(*Right_01, kOuterRight);
  Right_Dummy_Middle->set_active(false);
  put(*Right_Dummy, kOuterRight, 0);
  Middle_Sprite_01->set_sprite(Middle_Original_Sprite);
  Middle_Sprite_02->set_sprite(Middle_Original_Sprite);
  Middle_Sprite->set_sprite(card(centre));
  // With centre 3, a forward step gives the right slots 4 and 5 and the left slots 2 and 1. After
  // a step back the sides swap, which cancels the mirroring.
  const int ahead = left ? 1 : -1;
  Right_02_Sprite->set_sprite(demo(centre + ahead));
  Right_01_Sprite->set_sprite(demo(centre + 2 * ahead));
  Left_02_Sprite->set_sprite(demo(centre - ahead));
  Left_01_Sprite->set_sprite(demo(centre - 2 * ahead));
}

// The level number of the centre card (the last card's -1 reads as its own number), kept readable
// inside a mirrored carousel.
void MainMenu::show_level_text(bool left) {
  // With seven cards, -1 becomes index 6 and reads "Level 7".
  Level_Number_Text->set_text("Level " + std::to_string(wrapped(Middle_Int, Construction_Images.size()) + 1));
  Transform& text = Level_Number_Text->transform();
  const Vec3 scale = text.local_scale();
  // A negative x scale inside a negatively scaled holder turns the text the right way round again.
  text.set_local_scale({left ? 1.0f : -1.0f, scale.y, scale.z});
}

// ---- play

void MainMenu::PlayButton_Func() {
  Button_Sound->play();
  const std::string next = progression::read_string(progression::Next_Scene);
  if (next == "Construction Scene 14") return hand_over_to(next);  // the park: no mini-games, no truck
  // A scene with no truck of its own leaves the stored truck number as it was.
  if (const auto truck = progression::construction_truck_for(next))
    progression::write_int(progression::Selected_Construction_Truck, *truck);
  hand_over_to("Assembling");
}

// ---- panels

void MainMenu::Show_RateUs() {
  PopUp_Show_Sound->play();
  RateUs_Panel->set_active(true);
}

void MainMenu::RateUS_Link() {
  RateUs_Panel->set_active(false);
  PopUp_Hide_Sound->play();
  Application::open_url(RateUs_Url);
}

void MainMenu::Close_RateUs() {
  PopUp_Hide_Sound->play();
  RateUs_Panel->set_active(false);
}

void MainMenu::MoreGames_Link() {
  Button_Sound->play();
  Application::open_url(MoreGames_Url);
}

void MainMenu::Show_Privacy_Policy_Panel() {
  menu_panels::choose_privacy_panel(*PrivacyPolicy_Panel_01, *PrivacyPolicy_Panel_02);
}

void MainMenu::Show_PrivacyPolicy() {
  PopUp_Show_Sound->play();
  PrivacyPolicy_Panel->set_active(true);
}

void MainMenu::PrivacyPolicy_Link() {
  PrivacyPolicy_Panel->set_active(false);
  PopUp_Hide_Sound->play();
  Application::open_url(PrivacyPolicy_Url);
}

// Stores the acceptance as well as closing the panel; PrivacyPolicy_Link closes it without storing
// anything.
void MainMenu::Privacyolicy_Accept() {
  Prefs::set_int("PrivacyPolicy_Accepted", 1);
  Button_Sound->play();
  PrivacyPolicy_Panel->set_active(false);
}

void MainMenu::Sound_OnOFF() { menu_panels::toggle_sound(*Sound_On, *Sound_Off, *Button_Sound); }
