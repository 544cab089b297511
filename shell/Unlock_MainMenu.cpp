/*
 * Compares a stored unlock counter with the card's stored threshold and sets the card's objects to
 * match. The start and the two re-checks after a video all end in check, which picks between
 * dress_open and one of three locked looks. The particle burst is a separate call that changes no
 * lock state; it reads the same stored numbers again.
 */
#include "shell/Unlock_MainMenu.h"

#include "platform/core/facades.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/text.h"
#include "shell/AdsIdsDef.h"
#include "shell/MainMenu02.h"
#include "shell/progression_keys.h"

using namespace engine;

namespace {

constexpr Color kOpenTint{1, 1, 1, 1};
constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 1};
constexpr float kVisibleAlpha = 1;
constexpr float kInvisibleAlpha = 1.0f / 255;  // invisible, yet the button under it still takes taps

// This and the three helpers below do nothing when the object lacks the component, but the object
// itself must exist.
void set_text(GameObject& object, std::string text) {
  if (auto* label = object.get_component<Text>()) label->set_text(std::move(text));
}

void set_image_enabled(GameObject& object, bool on) {
  if (auto* image = object.get_component<Image>()) image->set_enabled(on);
}

void set_image_alpha(GameObject& object, float alpha) {
  if (auto* image = object.get_component<Image>()) image->set_alpha(alpha);
}

void set_button_enabled(GameObject& object, bool on) {
  if (auto* button = object.get_component<Button>()) button->set_enabled(on);
}

}  // namespace

Unlock_MainMenu::Unlock_MainMenu() {
  EXPOSE_METHODS(&Unlock_MainMenu::Locking_Check_Func,
                 &Unlock_MainMenu::Locking_Check_Func_After_Watching_Ads_Construction,
                 &Unlock_MainMenu::Locking_Check_Func_After_Watching_Ads_Destruction,
                 &Unlock_MainMenu::Locking_Check_Func_PlayParticles);
}

void Unlock_MainMenu::start() {
  progression::write_int("Locked 01", 1);
  // A destruction counter of 4 or more marks that category finished. This has to come before the
  // check below, which reads the mark.
  if (progression::read_int(progression::Video_Counter_to_Unlock_Destruction) > 3)
    progression::write_int(progression::Destruction_Played_Completely, 1);
  Locking_Check_Func();
}

// The scene's default counts only until the key is stored: if 3 was stored once, changing
// Video_Counter_to_Unlock to 5 later leaves the threshold at 3.
int Unlock_MainMenu::threshold() {
  if (!Prefs::has_key(Level_Name)) progression::write_int(Level_Name, Video_Counter_to_Unlock);
  return progression::read_int(Level_Name);
}

void Unlock_MainMenu::Locking_Check_Func() {
  const int needed = threshold();
  // Construction wins if both flags are set. With neither set the threshold is still stored, but
  // the card's look is left as it was.
  if (is_Construction_Bool) check(needed, progression::Video_Counter_to_Unlock, Rule::NeedsDestructionFinished);
  else if (is_Destruction_Bool)
    check(needed, progression::Video_Counter_to_Unlock_Destruction, Rule::OpensWithDestructionFinished);
}

void Unlock_MainMenu::Locking_Check_Func_After_Watching_Ads_Construction() {
  const int needed = threshold();
  // The gate is the shared AdsIdsDef flag and not the card's own one; the threshold is stored even
  // when the gate is closed.
  if (AdsIdsDef::Is_Construction) check(needed, progression::Video_Counter_to_Unlock, Rule::CounterOnly);
}

void Unlock_MainMenu::Locking_Check_Func_After_Watching_Ads_Destruction() {
  const int needed = threshold();
  if (AdsIdsDef::Is_Destruction) check(needed, progression::Video_Counter_to_Unlock_Destruction, Rule::CounterOnly);
}

void Unlock_MainMenu::check(int needed, std::string_view counter_key, Rule rule) {
  // In a wider type: a threshold and a counter near the int's limits never wrap.
  const long long remaining = static_cast<long long>(needed) - progression::read_int(counter_key);
  set_text(*Video_Counter_Header_Text_Obj, std::to_string(remaining));
  const bool destruction_finished = progression::read_int(progression::Destruction_Played_Completely) == 1;
  // With a threshold of 3, a counter of 3 leaves 0 and meets the condition; 2 leaves 1 and offers
  // the video; 1 leaves 2 and offers none.
  bool open = remaining <= 0;
  if (rule == Rule::NeedsDestructionFinished) open = open && destruction_finished;
  if (rule == Rule::OpensWithDestructionFinished) open = open || destruction_finished;
  if (open) return dress_open();
  Look look = remaining < 2 ? Look::VideoOffered : Look::NoVideo;
  // Replaces either look chosen above, so a construction card shows no video offer while the
  // destruction category is unfinished, however high its counter is.
  if (rule == Rule::NeedsDestructionFinished && progression::read_int(progression::Destruction_Played_Completely) == 0)
    look = Look::PlayDestructionFirst;  // the tap area stays live: it leads to the play-previous panel
  dress_locked(look);
}

void Unlock_MainMenu::dress_open() {
  set_text(*Header_Text_Obj, is_Construction_Bool ? Level_Name : Level_Name_Destruction);
  Video_Counter_Header_Text_Obj->set_active(false);
  Level_With_Number_Image->set_active(true);
  Watch_Text_Image->set_active(false);
  Locked_Button->set_active(false);
  set_button_enabled(*Locked_Button_for_Wrong, false);
  set_image_enabled(*Locked_Button_for_Wrong, false);
  Play_Button->set_active(true);
  set_image_enabled(*Scene_OnOff_Object, false);
  if (auto* picture = Level_Image->get_component<Graphic>()) picture->set_color(kOpenTint);
  set_button_enabled(game_object(), true);
}

// The two tap areas are never live together. VideoOffered shows the video area and enables its
// button, NoVideo makes it invisible and dead and enables the wrong-press area instead, and
// PlayDestructionFirst leaves the video area invisible but live.
void Unlock_MainMenu::dress_locked(Look look) {
  const bool video = look == Look::VideoOffered;
  const bool wrong_press = look == Look::NoVideo;
  set_text(*Header_Text_Obj, "Locked");
  Watch_Text_Image->set_active(video);
  Locked_Image->set_active(!video);
  Locked_Button->set_active(true);
  set_image_alpha(*Locked_Button, video ? kVisibleAlpha : kInvisibleAlpha);
  set_button_enabled(*Locked_Button, look != Look::NoVideo);
  set_button_enabled(*Locked_Button_for_Wrong, wrong_press);
  set_image_enabled(*Locked_Button_for_Wrong, wrong_press);
  Play_Button->set_active(false);
  set_image_enabled(*Scene_OnOff_Object, true);
  if (auto* picture = Level_Image->get_component<Graphic>()) picture->set_color(kLockedTint);
}

void Unlock_MainMenu::Locking_Check_Func_PlayParticles() {
  std::string_view counter_key;
  if (is_Construction_Bool) counter_key = progression::Video_Counter_to_Unlock;
  else if (is_Destruction_Bool) counter_key = progression::Video_Counter_to_Unlock_Destruction;
  else return;
  // Reads the threshold directly instead of through threshold(), so it counts on an earlier check
  // having stored the default. Only the counter matters here, not the destruction mark.
  if (progression::read_int(counter_key) < progression::read_int(Level_Name)) return;
  const Vec3 card = transform().local_position();
  const Vec3 own = Unlocking_Particles->transform().local_position();
  // The burst is placed at a tenth of the card's local offset, so a card at (250, -40) puts it at
  // (25, -4); its own depth is kept.
  Unlocking_Particles->transform().set_local_position({card.x / 10, card.y / 10, own.z});
  Unlocking_Particles->play();
  Unlocking_Particles_Sound->play();
  MainMenu02::instance->Scale_Effect_Selection_Items();
}
