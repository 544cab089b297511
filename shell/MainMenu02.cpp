/*
 * Runs the main menu from category choice to level start. The two category flags in AdsIdsDef are
 * the state that most steps branch on: they select the card list, the locks, the sprites and the
 * route. Choosing a category restores the card positions and starts their entry animation; tapping
 * a card stores its sprite name as the next scene, zooms in, and after fixed delays plays the
 * transition and hands over to the first scene. Much of the sequence is held together by delayed
 * calls by name, so their times depend on the tween lengths.
 */
#include "shell/MainMenu02.h"

#include <optional>
#include <string_view>
#include <utility>

#include "platform/anim/animator.h"
#include "platform/anim/table_tween.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/device/input.h"
#include "platform/media/sprite_renderer.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/text.h"
#include "services/InAppReview.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/AdsIdsDef.h"
#include "shell/TweenHelperSplash.h"
#include "shell/menu_panels.h"
#include "shell/progression_keys.h"
#include "shell/scene_hand_over.h"

using namespace engine;

namespace {

constexpr Vec3 kCardScale{0.52f, 0.52f, 1};
constexpr Vec3 kZoomedScale{2.8f, 2.8f, 1};
constexpr double kCardGlideSeconds = 0.6;
constexpr float kTopRowY = 100;
constexpr float kBottomRowY = -210;

void report(const char* what) { AnalyticsManager::ReportCustomEvent(AnalyticsType::GameData, {"MainSelection", what}); }

// A component the menu uses on one of its scene objects; when the scene data lacks it, the error says
// which component and which object instead of a null being followed.
template <class T>
T& needed(GameObject& object) {
  if (T* component = object.get_component<T>()) return *component;
  throw MissingObjectError("There is no " + readable_type_name(typeid(T).name()) + " attached to the \"" +
                           object.name() + "\" game object, but the main menu needs one.");
}

// A card or button pulses while its looping scale behaviour is enabled and its table tweens run.
void set_pulse(GameObject& object, bool on) {
  // The pulse component is optional, but the table tweens are resumed or paused in either case.
  if (auto* pulse = object.get_component<TweenScaleHelperSplash>()) pulse->set_enabled(on);
  if (on) table_tween::resume(object);
  else table_tween::pause(object);
}

// A pulse can be stopped at any point of its swing, so the scale is reset as well; otherwise cards
// would rest at slightly different sizes.
void pulse_off_at_card_scale(const MainMenu02::ObjectList& cards) {
  for (const auto& card : cards) {
    set_pulse(*card, false);
    card->transform().set_local_scale(kCardScale);
  }
}

// The card just before the first locked one invites the child; with none locked, or the first, none does.
void pulse_card_before_first_lock(const MainMenu02::ObjectList& cards, const MainMenu02::ObjectList& locks) {
  // Cards and locks share their indices. If locks 0 to 2 are inactive and lock 3 is active, card 2
  // pulses. A lock under an inactive parent counts as open, so the rule needs its holder to be
  // active.
  for (std::size_t k = 0; k < locks.size(); ++k) {
    if (!locks[k]->active_in_hierarchy()) continue;
    if (k >= 1) set_pulse(*cards.at(k - 1), true);
    return;
  }
}

// Stops at the end of the shorter list, so cards without a recorded position stay where they are.
void put_back(const MainMenu02::ObjectList& cards, const std::vector<Vec3>& positions) {
  for (std::size_t i = 0; i < cards.size() && i < positions.size(); ++i)
    cards[i]->transform().set_local_position(positions[i]);
}

// Fades only the first kind found, in the order sprite, image, text; a part with none of them is
// left unchanged.
void fade_part(GameObject& part, float alpha, double seconds) {
  if (auto* sprite = part.get_component<SpriteRenderer>()) tween::fade(*sprite, alpha, seconds);
  else if (auto* image = part.get_component<Image>()) tween::fade(*image, alpha, seconds);
  else if (auto* text = part.get_component<Text>()) tween::fade(*text, alpha, seconds);
}

void set_card_buttons_enabled(const MainMenu02::ObjectList& cards, bool on) {
  for (const auto& card : cards)
    if (auto* button = card->get_component<Button>()) button->set_enabled(on);
}

// Truck numbers do not simply follow the scene numbers: scene 04 has truck 3, but scene 05 has
// truck 5. An unlisted name gives no value.
std::optional<int> destruction_truck_for(std::string_view scene) {
  static const std::pair<std::string_view, int> table[] = {{"Destruction Scene 01", 0}, {"Destruction Scene 02", 1},
                                                          {"Destruction Scene 03", 2}, {"Destruction Scene 04", 3},
                                                          {"Destruction Scene 05", 5}};
  for (const auto& [name, truck] : table)
    if (name == scene) return truck;
  return std::nullopt;
}

// The first scene of the level the stored "Next_Scene" heads to; none: no scene change.
std::optional<std::string> first_scene_of_level() {
  const std::string next = progression::read_string(progression::Next_Scene);
  if (AdsIdsDef::Is_Construction) {
    if (next == "Construction Scene 14") return next;
    // A construction scene without a truck still goes through "Assembling", with the stored truck
    // number unchanged. On the destruction side, an unlisted scene gives no target at all.
    if (const auto truck = progression::construction_truck_for(next))
      progression::write_int(progression::Selected_Construction_Truck, *truck);
    return "Assembling";
  }
  if (!AdsIdsDef::Is_Destruction) return std::nullopt;
  const auto truck = destruction_truck_for(next);
  if (!truck) return std::nullopt;
  progression::write_int(progression::Selected_Destruction_Truck, *truck);
  // Scenes 04 and 05 (trucks 3 and 5) begin in "Assembling" unless the stored value is 1; scenes
  // 01 to 03 begin in "Fueling".
  const bool through_assembling = (*truck == 3 || *truck == 5) && progression::read_int("Keldro_Flow") != 1;
  return through_assembling ? "Assembling" : "Fueling";
}

}  // namespace

MainMenu02::MainMenu02() { expose_own_methods(); }

// The method names this class passes as strings to invoke and invoke_repeating are all in this
// list. Keep the list and the strings in step when a method is renamed, as the compiler does not
// check the strings.
void MainMenu02::expose_own_methods() {
  EXPOSE_METHODS(&MainMenu02::Main_Selection_Category_Function, &MainMenu02::PlayButton_Func,
                 &MainMenu02::PlayButton_Wrong, &MainMenu02::Back_Button_Func, &MainMenu02::Back_Button_Func_FromPanel,
                 &MainMenu02::ClickOn_CompletionScreen_Func, &MainMenu02::Rewarded_Video_AdCaller_Construction,
                 &MainMenu02::Rewarded_Video_AdCaller_Destruction, &MainMenu02::Play_Button_Func_Category_Help,
                 &MainMenu02::Scale_Effect_Selection_Items, &MainMenu02::Show_RateUs, &MainMenu02::RateUS_Link,
                 &MainMenu02::Close_RateUs, &MainMenu02::MoreGames_Link, &MainMenu02::Show_Privacy_Policy_Panel,
                 &MainMenu02::Show_PrivacyPolicy, &MainMenu02::PrivacyPolicy_Link,
                 &MainMenu02::PrivacyPolicy_Link_JustVisit, &MainMenu02::Privacyolicy_Accept, &MainMenu02::Sound_OnOFF,
                 &MainMenu02::MainSelection_Buttons_FadeIn, &MainMenu02::MainSelection_Buttons_FadeOut,
                 &MainMenu02::Bg_Sound_Fade_In, &MainMenu02::Bg_Sound_Fade_Out, &MainMenu02::Show_Main_Selection,
                 &MainMenu02::Back_Button_Show, &MainMenu02::Start_Animate_Selection_Items,
                 &MainMenu02::Whoosh_Sound_Play, &MainMenu02::Play_Button_Func_Extra,
                 &MainMenu02::Scene_Switch_Function, &MainMenu02::InApp_Review_Show,
                 &MainMenu02::Tap_To_Continue_Invoke);
}

// ---- Menu start

void MainMenu02::start() {
  if (!instance) instance = this;
  report("Start");
  aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
  tween::fade_volume(*Bg_Sound, 0.6f, 0.5);
  // Until the tutorial is marked as watched, the four corner buttons are dimmed to 0.4.
  if (progression::read_int(progression::Tutorial_Watched) == 0)
    for (Image* corner : {RateUsBtn_Image.get(), PrivacyPolicyBtn_Image.get(), SoundOnBtn_Image.get(), SoundOffBtn_Image.get()})
      tween::fade(*corner, 0.4f, 0.1);
  // The loading curtain raises and reads the same counter, so each menu start brings its first
  // interstitial offer closer.
  progression::add_to_int("Ads_Show_Counter", 1);
  request_banner();
  fit_narrow_screen();
  apply_stored_sound();
  // Has to run before open_first_screen, which can open a category at once and then puts the cards
  // back at these recorded positions.
  record_starting_positions();
  open_first_screen();
  count_or_request_review();
}

void MainMenu02::request_banner() {
  // A missing ad manager is thrown and caught right here, so the menu start goes on without a
  // banner.
  try {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) throw MissingObjectError("There is no live ad manager to show the banner.");
    ads->ShowBanner();
  } catch (const std::exception& e) {
    Debug::log(e.what());
  }
}

void MainMenu02::fit_narrow_screen() {
  // Applies to screens such as 4:3 (1.33); from 1.4 up, the holders keep their scene layout.
  if (aspect >= 1.4f) return;
  try {
    for (GameObject* holder : {Selection_Holder.get(), Selection_Holder_Destruction.get()}) {
      holder->transform().set_local_scale({1.1f, 1.1f, 1});
      holder->transform().set_local_position({0, -75, 0});
    }
  } catch (const std::exception& e) {
    Debug::log(e.what());
  }
}

void MainMenu02::apply_stored_sound() { menu_panels::apply_stored_sound(*Sound_On, *Sound_Off); }

void MainMenu02::record_starting_positions() {
  Selection_Holder_Items_StartingPosition.clear();
  for (const auto& card : Selection_Holder_Items)
    Selection_Holder_Items_StartingPosition.push_back(card->transform().local_position());
  Selection_Holder_Items_Destruction_StartingPosition.clear();
  for (const auto& card : Selection_Holder_Items_Destruction)
    Selection_Holder_Items_Destruction_StartingPosition.push_back(card->transform().local_position());
}

void MainMenu02::open_first_screen() {
  if (progression::read_int(progression::Show_Completion_Screen_On_MainMenu) == 1) {
    // The request is cleared as soon as it is read, so the completion screen appears once and the
    // next menu start takes the normal path.
    progression::write_int(progression::Show_Completion_Screen_On_MainMenu, 0);
    invoke("Show_Main_Selection", 0.1);
    start_routine(Show_Completion_Screen());
    return;
  }
  const int flow = Prefs::get_int("MainMenu_AB");
  if (flow == 0) {
    invoke("Show_Main_Selection", 0.1);
  } else if (flow == 1) {
    // The flags are still set when the player returns from a level, and the menu then reopens that
    // category directly. With no flag set, it falls back to the category screen.
    if (AdsIdsDef::Is_Construction || AdsIdsDef::Is_Destruction)
      Main_Selection_Category_Function(AdsIdsDef::Is_Destruction ? 0 : 1);
    else
      invoke("Show_Main_Selection", 0.1);
  }
}

void MainMenu02::count_or_request_review() {
  // The first two starts only raise the stored count to 2. From the third on, each start asks for
  // the review after 3 s, and the count no longer changes.
  const int starts = Prefs::get_int("InApp_Review_Show");
  if (starts >= 2) invoke("InApp_Review_Show", 3);
  else Prefs::set_int("InApp_Review_Show", starts + 1);
}

void MainMenu02::InApp_Review_Show() {
  InAppReview* review = InAppReview::Instance.get_if_alive();
  if (!review) {
    Debug::log_warning("No in-app review prompt is alive; the rating request is dropped");
    return;
  }
  review->ShowInGameRating();
}

void MainMenu02::update() {
  if (!Input::back_pressed()) return;
  PopUp_Show_Sound->play();
  Exit_Panel->set_active(true);
}

// ---- Category screen and category choice

void MainMenu02::Show_Main_Selection() {
  hide_back_button(0.2);
  Main_Selection_Holder->set_active(true);
  GameObject& destruction = *Main_Selection_Holder_Items.at(0);
  GameObject& construction = *Main_Selection_Holder_Items.at(1);
  destruction.transform().set_local_position({-300, 900, 1});
  construction.transform().set_local_position({300, -900, 1});
  invoke("Whoosh_Sound_Play", 0.4);
  invoke("Whoosh_Sound_Play", 0.2);
  tween::local_move_y(destruction.transform(), -45, 0.8);
  tween::local_move_y(construction.transform(), -45, 0.8);
  // The pulse points to the category to play next: destruction first, then construction once
  // destruction has been played. When construction is complete too, the pulse returns to
  // destruction and the construction button rests at 0.9.
  if (progression::read_int(progression::Destruction_Played_Completely) != 0) set_pulse(construction, true);
  else set_pulse(destruction, true);
  if (progression::read_int(progression::Contruction_Played_Completely) == 1) {
    set_pulse(destruction, true);
    set_pulse(construction, false);
    construction.transform().set_local_scale({0.9f, 0.9f, 0.9f});
  }
}

void MainMenu02::hide_back_button(double fade_seconds) {
  Ref<GameObject> back = Back_Button;
  // The button is deactivated only when the fade has ended, so that the fade can be seen. The
  // callback holds a reference to the button and does nothing if it has gone.
  tween::fade(needed<Image>(*back), 0, fade_seconds).on_complete([back] {
    if (back) back->set_active(false);
  });
}

void MainMenu02::Back_Button_Show() {
  Back_Button->set_active(true);
  // hide_back_button leaves the image at alpha 0, so activating the object is not enough to make
  // it visible.
  tween::fade(needed<Image>(*Back_Button), 1, 0.5);
}

// Writes both flags together, so a choice made through here never leaves both categories set.
void MainMenu02::set_category(bool construction) {
  AdsIdsDef::Is_Construction = construction;
  AdsIdsDef::Is_Destruction = !construction;
}

// Type 1 is construction and type 0 destruction. Any other value changes neither flags nor
// holders; it closes the category screen and animates the category already set.
void MainMenu02::Main_Selection_Category_Function(int CategoryType) {
  if (CategoryType == 1) {
    set_category(true);
    Selection_Holder_Destruction->set_active(false);
    Selection_Holder->set_active(true);
    invoke("Back_Button_Show", 1);
    put_back(Selection_Holder_Items, Selection_Holder_Items_StartingPosition);
  } else if (CategoryType == 0) {
    set_category(false);
    Selection_Holder_Destruction->set_active(true);
    // With both values at 0 the back button is not scheduled, because animate_destruction_cards is
    // about to start the first level without a tap.
    if (Prefs::get_int("Keldro_Flow") != 0 || progression::read_int(progression::Tutorial_Watched) != 0) {
      Selection_Holder->set_active(false);
      invoke("Back_Button_Show", 1);
    }
    put_back(Selection_Holder_Items_Destruction, Selection_Holder_Items_Destruction_StartingPosition);
  }
  Main_Selection_Holder->set_active(false);
  invoke("Start_Animate_Selection_Items", 0.1);
}

// Sets the flags only; it opens no card screen, and values other than 0 and 1 are ignored.
void MainMenu02::Play_Button_Func_Category_Help(int category) {
  if (category == 1 || category == 0) set_category(category == 1);
}

// ---- Card entry animation and the pulse rule

void MainMenu02::Start_Animate_Selection_Items() {
  if (AdsIdsDef::Is_Construction) animate_construction_cards();
  else if (AdsIdsDef::Is_Destruction) animate_destruction_cards();
}

// The whoosh is scheduled with the same delay as the move, so it sounds as the card sets off. The
// pulse rule is meant for one card per entry, since it covers the whole list.
void MainMenu02::glide(GameObject& card, float y, double delay, bool whoosh, bool pulse_rule_after) {
  TweenHandle move = tween::local_move_y(card.transform(), y, kCardGlideSeconds).set_delay(delay);
  if (whoosh) invoke("Whoosh_Sound_Play", delay);
  if (!pulse_rule_after) return;
  Ref<MainMenu02> menu = this;
  // The category is taken now and not in the callback, so a later change of the flags cannot send
  // the rule to the other list.
  const bool construction = AdsIdsDef::Is_Construction;
  move.on_complete([menu, construction] {
    if (!menu) return;
    if (construction) pulse_card_before_first_lock(menu->Selection_Holder_Items, menu->Locks_Array);
    else pulse_card_before_first_lock(menu->Selection_Holder_Items_Destruction, menu->Locks_Array_Destruction);
  });
}

void MainMenu02::animate_construction_cards() {
  const ObjectList& cards = Selection_Holder_Items;
  // The pulses must stop before the cards glide; the rule attached to the last glide starts one
  // again.
  pulse_off_at_card_scale(cards);
  glide(*cards.at(0), kTopRowY, 0.4, true, false);
  glide(*cards.at(1), kTopRowY, 0.6, true, false);
  glide(*cards.at(2), kTopRowY, 0.8, true, false);
  // The bottom row enters in falling index order, 6 to 3. Card 3 starts last, at 1.0 s, and lands
  // at 1.6 s, when every other card is in place, so it carries the pulse rule.
  glide(*cards.at(6), kBottomRowY, 0.4, true, false);
  glide(*cards.at(5), kBottomRowY, 0.6, true, false);
  glide(*cards.at(4), kBottomRowY, 0.8, true, false);
  glide(*cards.at(3), kBottomRowY, 1.0, true, true);
}

void MainMenu02::animate_destruction_cards() {
  if (progression::read_int(progression::Tutorial_Watched) == 0) {
    // Marked before the level starts, so the next visit gets the card screen. This branch is
    // reached only with the construction flag off, so the check at the top of PlayButton_Func lets
    // it through.
    progression::write_int(progression::Tutorial_Watched, 1);
    PlayButton_Func(0);  // the first visit goes straight into the first level
    return;
  }
  const ObjectList& cards = Selection_Holder_Items_Destruction;
  pulse_off_at_card_scale(cards);
  glide(*cards.at(0), kTopRowY, 0.4, true, false);
  glide(*cards.at(1), kTopRowY, 0.6, true, false);
  glide(*cards.at(2), kTopRowY, 0.8, true, false);
  glide(*cards.at(3), kBottomRowY, 0.6, true, false);
  // Card 4 glides from 0.4 s to 1.0 s, so its whoosh comes as it lands and is scheduled here, not
  // by glide.
  invoke("Whoosh_Sound_Play", 1.0);
  glide(*cards.at(4), kBottomRowY, 0.4, false, true);
}

// Applies the pulse rule at once, without an entry animation. The old pulse is cleared first, so a
// card that pulsed before a lock opened does not go on beside the new one.
void MainMenu02::pulse_rule_for_current_category() {
  if (AdsIdsDef::Is_Construction) {
    pulse_off_at_card_scale(Selection_Holder_Items);
    pulse_card_before_first_lock(Selection_Holder_Items, Locks_Array);
  } else if (AdsIdsDef::Is_Destruction) {
    pulse_off_at_card_scale(Selection_Holder_Items_Destruction);
    pulse_card_before_first_lock(Selection_Holder_Items_Destruction, Locks_Array_Destruction);
  }
}

void MainMenu02::Scale_Effect_Selection_Items() { pulse_rule_for_current_category(); }

void MainMenu02::Whoosh_Sound_Play() { Whoosh_Sound->play(); }

// ---- Level start, scene switch and routing

void MainMenu02::PlayButton_Func(int PlayButton_Index) {
  // Construction levels stay closed until destruction has been played; the tap then opens a panel,
  // and nothing is stored or scheduled.
  if (progression::read_int(progression::Destruction_Played_Completely) == 0 && AdsIdsDef::Is_Construction) {
    PopUp_Show_Sound->play();
    Play_Previous_Panel->set_active(true);
    return;
  }
  hide_back_button(0.3);
  if (AdsIdsDef::Is_Construction)
    start_level(Selection_Holder_Items, Construction_Images, *Unlocking_Particles_Construction, *Selection_Holder,
                PlayButton_Index);
  else if (AdsIdsDef::Is_Destruction)
    start_level(Selection_Holder_Items_Destruction, Destruction_Images, *Unlocking_Particles_Destruction,
                *Selection_Holder_Destruction, PlayButton_Index);
  Button_Sound->play();
  set_card_buttons_enabled(Selection_Holder_Items, false);  // no second card can be started
  set_card_buttons_enabled(Selection_Holder_Items_Destruction, false);
  // Counted from the tap, the card reaches the centre at 1.25 s and the holder's zoom ends at 2.75
  // s. The transition therefore starts during the zoom, and the scene changes at 3.5 s, after it.
  // Change these delays together with the tweens in start_level.
  invoke("Scene_Switch_Function", 2.25);
  invoke("Play_Button_Func_Extra", 3.5);
}

void MainMenu02::start_level(const ObjectList& cards, const std::vector<Sprite>& images, ParticleSystem& particles,
                             GameObject& holder, int index) {
  const auto at_index = static_cast<std::size_t>(index);
  const bool has_card = index >= 0 && at_index < cards.size();
  if (has_card) {
    // The particles sit at a tenth of the card's coordinates, with their own z: a card at (300,
    // 100) puts them at (30, 10). This is read before the card starts to move.
    const Vec3 at = cards[at_index]->transform().local_position();
    particles.transform().set_local_position({at.x / 10, at.y / 10, particles.transform().local_position().z});
    particles.play();
  }
  // A card past the sprite list heads to "MainMenu", which the routing knows as no level scene.
  const std::string level = index >= 0 && at_index < images.size() ? images[at_index].name : "MainMenu";
  // Stored before the missing-card check, since Play_Button_Func_Extra runs in any case and routes
  // by this name.
  progression::write_string(progression::Next_Scene, level);
  progression::write_string(progression::Next_Scene_Automatically, level);
  if (!has_card) {
    Debug::log_error("The main menu has no level card " + std::to_string(index) + " to start");
    return;
  }
  GameObject& card = *cards[at_index];
  // All cards go off and the chosen one comes back on, so that it moves to the centre alone.
  for (const auto& other : cards) other->set_active(false);
  card.set_active(true);
  Ref<MainMenu02> menu = this;
  Ref<GameObject> zoomed = holder;
  tween::local_move(card.transform(), {0, -20, 0}, 1.25).on_complete([menu, zoomed] {
    // The zoom waits for the card to arrive and needs both the menu and its holder to be alive
    // still.
    if (!menu || !zoomed) return;
    menu->Zoom_Sound->play();
    tween::scale(zoomed->transform(), kZoomedScale, 1.5);
    tween::scale(menu->Bg->transform(), kZoomedScale, 1.25);
  });
}

void MainMenu02::Scene_Switch_Function() {
  tween::fade_volume(*Bg_Sound, 0.1f, 0.5);
  Scene_Switch_Image->set_active(true);
  Animator& animator = needed<Animator>(*Scene_Switch_Image);
  // The animator is enabled before play is called, as a disabled one would not run the state.
  animator.set_enabled(true);
  animator.play("Scene_Switch_Anim_In");
}

void MainMenu02::Play_Button_Func_Extra() {
  report("Complete");
  // The target is worked out only now, from the stored scene name and the category flags, and the
  // truck number is stored along the way.
  if (const auto target = first_scene_of_level()) return hand_over_to(*target);
  // No scene to go to: the cards take taps again.
  set_card_buttons_enabled(Selection_Holder_Items, true);
  set_card_buttons_enabled(Selection_Holder_Items_Destruction, true);
}

// ---- Wrong card, back, completion screen

void MainMenu02::PlayButton_Wrong(int PlayButton_Index) {
  Application::vibrate(100);
  Wrong_Press_Sound->play();
  const ObjectList* cards = AdsIdsDef::Is_Construction   ? &Selection_Holder_Items
                         : AdsIdsDef::Is_Destruction ? &Selection_Holder_Items_Destruction
                                                     : nullptr;
  if (!cards) return;
  // Checked before the cast result is used as an index, because a negative number would turn into
  // a huge one.
  if (PlayButton_Index < 0 || static_cast<std::size_t>(PlayButton_Index) >= cards->size()) {
    Debug::log_error("The main menu has no level card " + std::to_string(PlayButton_Index) + " to shake");
    return;
  }
  Ref<GameObject> card = (*cards)[static_cast<std::size_t>(PlayButton_Index)];
  // The card is tilted to -10 degrees and swings to 10 in 0.1 s, four times over, so the shake
  // lasts 0.4 s. Each loop restarts from -10, and the last ends at 10, so the callback has to
  // straighten the card.
  card->transform().set_local_euler_angles({0, 0, -10});
  tween::local_rotate(card->transform(), {0, 0, 10}, 0.1).set_loops(4, LoopType::Restart).on_complete([card] {
    if (card) card->transform().set_local_euler_angles({0, 0, 0});
  });
}

void MainMenu02::Back_Button_Func() {
  // Both holders are hidden whatever the category, so the flags need not be read here.
  Selection_Holder->set_active(false);
  Selection_Holder_Destruction->set_active(false);
  Show_Main_Selection();
}

void MainMenu02::Back_Button_Func_FromPanel() {
  // Must be written first: with the tutorial still unwatched, opening the destruction category
  // would start its first level again and not show the cards.
  progression::write_int(progression::Tutorial_Watched, 1);
  Main_Selection_Category_Function(0);
}

Routine MainMenu02::Show_Completion_Screen() {
  co_await wait_seconds(1.4);
  Completion_Screen->set_active(true);
  // The voice prompt comes 6 s after the screen appears and then every 8 s, until
  // ClickOn_CompletionScreen_Func cancels it.
  invoke_repeating("Tap_To_Continue_Invoke", 6, 8);
}

void MainMenu02::Tap_To_Continue_Invoke() { Tap_To_Continue_Sound->play(); }

void MainMenu02::ClickOn_CompletionScreen_Func() {
  AdsIdsDef::Is_Construction = true;
  // Without this the prompt would go on repeating over the card screen.
  cancel_invoke("Tap_To_Continue_Invoke");
  Main_Selection_Category_Function(1);
}

// Only records the name of the locked item for a later unlock; it requests no video itself. The
// destruction variant writes the same key, so the latest call wins.
void MainMenu02::Rewarded_Video_AdCaller_Construction(std::string Locked_Name) {
  progression::write_string(progression::Locked_Name_to_Unlock, Locked_Name);
}

void MainMenu02::Rewarded_Video_AdCaller_Destruction(std::string Locked_Name) {
  progression::write_string(progression::Locked_Name_to_Unlock, Locked_Name);
}

// ---- Side panels, sound and fades

void MainMenu02::Show_RateUs() {
  report("RateUs_Clicked");
  PopUp_Show_Sound->play();
  RateUs_Panel->set_active(true);
}

void MainMenu02::RateUS_Link() {
  // The panel is closed before the page opens, so the player comes back to the plain menu.
  RateUs_Panel->set_active(false);
  PopUp_Hide_Sound->play();
  Application::open_url(RateUs_Url);
}

void MainMenu02::Close_RateUs() {
  PopUp_Hide_Sound->play();
  RateUs_Panel->set_active(false);
}

void MainMenu02::MoreGames_Link() {
  report("MoreGames_Clicked");
  Button_Sound->play();
  Application::open_url(MoreGames_Url);
}

void MainMenu02::Show_Privacy_Policy_Panel() {
  report("PrivacyPolicy_Clicked");
  PopUp_Show_Sound->play();
  menu_panels::choose_privacy_panel(*PrivacyPolicy_Panel_01, *PrivacyPolicy_Panel_02);
}

void MainMenu02::Show_PrivacyPolicy() {
  PopUp_Show_Sound->play();
  PrivacyPolicy_Panel->set_active(true);
}

void MainMenu02::PrivacyPolicy_Link() {
  PrivacyPolicy_Panel->set_active(false);
  PopUp_Hide_Sound->play();
  Application::open_url(PrivacyPolicy_Url);
}

// Has the same effect as PrivacyPolicy_Link. Neither one stores an acceptance; only
// Privacyolicy_Accept does.
void MainMenu02::PrivacyPolicy_Link_JustVisit() {
  PopUp_Hide_Sound->play();
  PrivacyPolicy_Panel->set_active(false);
  Application::open_url(PrivacyPolicy_Url);
}

void MainMenu02::Privacyolicy_Accept() {
  Prefs::set_int("PrivacyPolicy_Accepted", 1);
  PopUp_Hide_Sound->play();
  PrivacyPolicy_Panel->set_active(false);
}

void MainMenu02::Sound_OnOFF() { menu_panels::toggle_sound(*Sound_On, *Sound_Off, *Button_Sound); }

// Fading in takes 2 s and fading out 0.5 s, over the same list of parts.
void MainMenu02::MainSelection_Buttons_FadeIn() {
  for (const auto& part : MainSelection_Parts_To_Fade) fade_part(*part, 1, 2);
}

void MainMenu02::MainSelection_Buttons_FadeOut() {
  for (const auto& part : MainSelection_Parts_To_Fade) fade_part(*part, 0, 0.5);
}

// Returns to 0.6, the volume that start fades to; the fade-out goes to 0.1, the level also used
// for the scene switch.
void MainMenu02::Bg_Sound_Fade_In() { tween::fade_volume(*Bg_Sound, 0.6f, 0.5); }

void MainMenu02::Bg_Sound_Fade_Out() { tween::fade_volume(*Bg_Sound, 0.1f, 0.5); }
