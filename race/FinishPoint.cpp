/*
 * Runs the end of a track, from the car crossing the line to the coins landing in the counter. The
 * trigger calls finish(), which stops the camera and engine sound, hands the distance to
 * GameManager and schedules the rest by timer. Sound and edge collider come at 1 s, confetti at 2
 * s and the pop-up at 3.5 s, while a separate routine keeps releasing balloons. The pop-up's
 * buttons then start the coin flight or a rewarded video. Two one-way flags, finished_ and
 * collected_, keep the finish and the flight from running twice.
 */
#include "race/FinishPoint.h"

#include <array>
#include <cmath>
#include <exception>

#include "platform/anim/table_tween.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/device/input.h"
#include "platform/media/particle_system.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/ui_selection.h"
#include "race/GameManager.h"
#include "race/SmoothFollow2D.h"
#include "services/ads/AdsManager.h"
#include "shell/Game_AdsManager_Values.h"
#include "shell/TweenHelperSplash.h"
#include "shell/progression_keys.h"

using namespace engine;

namespace {

constexpr int kVibration = 80;  // ms
// Local coordinates under the canvas. The inner edge keeps balloons out of the middle: x is drawn
// from 220 to the right limit, or from the left limit to -220.
constexpr float kBalloonStartY = -550, kBalloonEndY = 700, kBalloonInnerEdge = 220;
// How long each coin takes to reach the counter; the longest (coin 5) ends the flight.
constexpr std::array<double, FinishPoint::kFlyingCoins> kCoinFlight = {
    1.2, 1.3, 1.4, 1.2, 1.3, 1.45, 1.2, 1.3, 1.15, 1.2, 1.3, 1.4, 1.2, 1.1, 1.3, 1.35};
// Must stay the index of the largest time in kCoinFlight. This coin's landing shrinks every coin
// to nothing, so a shorter flight here would hide others still in the air.
constexpr std::size_t kLastCoin = 5;

void set_flag(std::string_view key, int value) { Prefs::set_int(key, value); }

}  // namespace

// The four names passed to invoke() as strings are among the methods registered here, so a rename
// has to change both places.
FinishPoint::FinishPoint() {
  EXPOSE_METHODS(&FinishPoint::PopUpCongrats_Collect_Func, &FinishPoint::Double_Reward_Func,
                 &FinishPoint::Balloon_Pop_Func, &FinishPoint::Exit_Panel_No_Func, &FinishPoint::Exit_Panel_Yes_Func,
                 &FinishPoint::Making_True_Stopping_Edge_Collider, &FinishPoint::Play_Completion_Sound,
                 &FinishPoint::Show_Congrats_PopUp, &FinishPoint::Show_Congrats_PopUp_02);
  // Completion_Sound and PopUp_Show_Sound are left out because they are optional: each is checked
  // before it is played.
  REQUIRE_FIELDS(MainCamera, PopUpCongrats, Confetti_Particles_01, Confetti_Particles_02, target,
                 Balloon_Instantiate_Obj, Claim_Button, Double_Reward_Button, Stopping_Edge_Collider, CanvasObj,
                 Exit_Panel_Zorvane, NoVideo_Panel);
  require_list("Balloon_Images_Array", Balloon_Images_Array, kBalloonKinds);
  require_list("Moving_Coins_Array", Moving_Coins_Array, kFlyingCoins);
}

void FinishPoint::start() {
  instance = this;
  // These flags live in the preferences, so values left by an earlier run must be reset here.
  // finish() flips the first two.
  set_flag("Stop_Car", 0);
  set_flag("FinishPoint_Bool", 1);
  set_flag("Double_Coins_Reward_X", 1);
  target->transform().set_local_position({425, 155, -15});
  // Only ever grows the list, so the loop below has a slot for each coin even if the scene gave
  // fewer positions.
  Moving_Coins_Array_Positions.resize(std::max(Moving_Coins_Array_Positions.size(), Moving_Coins_Array.size()));
  for (std::size_t i = 0; i < Moving_Coins_Array.size(); ++i)
    Moving_Coins_Array_Positions[i] = Moving_Coins_Array[i]->transform().local_position();
  fit_screen();
}

// Narrower screens bring the coin counter and the balloons' range in; wider ones keep the editor's.
void FinishPoint::fit_screen() {
  try {
    const float aspect = Screen::aspect();
    // A 16:9 screen (1.78) lands here, with the counter at x 310 and balloons within 500 either
    // side. A 4:3 screen (1.33) takes the next branch, and 2:1 changes nothing. The narrowest
    // limit, 320, still lies outside the inner edge of 220.
    if (aspect >= 1.4f && aspect <= 1.8f) {
      target->transform().set_local_position({310, 155, -15});
      Minimum_Left_Limit = -500;
      Maximum_Right_Limit = 500;
    } else if (aspect < 1.4f) {
      target->transform().set_local_position({170, 155, -15});
      Minimum_Left_Limit = -320;
      Maximum_Right_Limit = 320;
    }
  } catch (const std::exception& e) {
    Debug::log(e.what());
  }
}

void FinishPoint::update() {
  if (Input::back_pressed()) Exit_Panel_Zorvane->set_active(true);
}

void FinishPoint::on_trigger_enter_2d(Collider2D& other) {
  // finished_ matters because the car can touch the trigger more than once, and a second pass
  // would start another balloon routine.
  if (finished_ || !other.game_object().compare_tag("CoinTrigger")) return;
  finish();
}

void FinishPoint::finish() {
  finished_ = true;
  set_flag("FinishPoint_Bool", 0);
  set_flag("Stop_Car", 1);
  if (GameObject* line = Objects::find("FinishPoint"))
    if (auto* box = line->get_component<BoxCollider2D>()) box->set_enabled(false);
  invoke("Making_True_Stopping_Edge_Collider", 1);
  invoke("Play_Completion_Sound", 1);
  if (auto* follow = MainCamera->get_component<SmoothFollow2D>()) follow->set_enabled(false);
  GameManager& manager = *GameManager::_instance;
  // The cast drops the fraction, so the target is not ahead of a car at positive x: 1234.7 gives
  // 1234, which passes the manager's x >= targetDistance test.
  if (GameObject* car = manager.tracked_car())
    manager.targetDistance = static_cast<int>(car->transform().position().x);  // recorded next frame
  start_routine(BalloonRoutine());
  if (GameObject* body = Objects::find("Body"))
    if (auto* engine_sound = body->get_component<AudioSource>()) engine_sound->stop();
  for (auto& hud : Objects_To_False) hud->set_active(false);
  invoke("Show_Congrats_PopUp", 2);
}

void FinishPoint::Making_True_Stopping_Edge_Collider() { Stopping_Edge_Collider->set_active(true); }

void FinishPoint::Play_Completion_Sound() {
  if (Completion_Sound) Completion_Sound->play();
}

void FinishPoint::Show_Congrats_PopUp() {
  // Hides the HUD a second time, which covers anything switched back on in the two seconds since
  // finish().
  for (auto& hud : Objects_To_False) hud->set_active(false);
  Confetti_Particles_01->set_active(true);
  Confetti_Particles_02->set_active(true);
  invoke("Show_Congrats_PopUp_02", 1.5);
}

void FinishPoint::Show_Congrats_PopUp_02() { PopUpCongrats->set_active(true); }

// One balloon a second, alternating sides (the first on the right); each is gone when its rise ends.
Routine FinishPoint::BalloonRoutine() {
  // Has no end of its own: balloons keep coming behind the pop-up.
  for (;;) {
    co_await wait_seconds(1);
    release_balloon();
  }
}

void FinishPoint::release_balloon() {
  // Entries past the seventh are ignored. An empty list makes at() below throw.
  const int kinds = static_cast<int>(std::min(Balloon_Images_Array.size(), FinishPoint::kBalloonKinds));
  const std::string& kind = Balloon_Images_Array.at(static_cast<std::size_t>(RandomRange::range(0, kinds)));
  GameObject& balloon = *Objects::instantiate(kind);
  Balloon_Temp = balloon;
  balloon.set_name("Balloon_Temp_" + std::to_string(++name_Counter));
  balloon.set_parent(CanvasObj.get());
  balloon.transform().set_local_euler_angles({});
  balloon.transform().set_local_scale(Balloon_Instantiate_Obj->transform().local_scale());
  // The counter is raised first, so balloon 1 is odd and goes right, balloon 2 goes left, and so
  // on.
  const bool right = ++Position_Shuffle_Counter % 2 == 1;
  const float x = right ? RandomRange::range(kBalloonInnerEdge, Maximum_Right_Limit)
                        : RandomRange::range(Minimum_Left_Limit, -kBalloonInnerEdge);
  balloon.transform().set_local_position({x, kBalloonStartY, 0});
  // The rise covers 1250 units, from -550 to 700, in roughly 10 to 12 s. At one release a second,
  // about that many balloons are alive at once.
  const double rise = RandomRange::range(10, 12);
  // The callback runs seconds later, when the balloon may already be gone, so it holds a Ref it
  // can test instead of a plain reference.
  Ref<GameObject> risen = balloon;
  tween::local_move_y(balloon.transform(), kBalloonEndY, rise).on_complete([risen] {
    if (risen) Objects::destroy(*risen);
  });
}

void FinishPoint::Balloon_Pop_Func() {
  Debug::log("Balloon tapped");
  // Balloon_Temp holds just the newest balloon, so the tapped one is taken from the selection.
  if (GameObject* selected = UiSelection::current_selected_game_object()) {
    // Made transparent, not destroyed: the burst particles are its child and need it alive. The
    // end of its rise destroys it later.
    if (auto* picture = selected->get_component<Image>()) picture->set_color({0, 0, 0, 0});
    if (GameObject* burst = selected->child(0))
      if (auto* particles = burst->get_component<ParticleSystem>()) particles->play();
  }
  Application::vibrate(kVibration);
}

void FinishPoint::PopUpCongrats_Collect_Func() {
  Application::vibrate(kVibration);
  if (collected_) return;  // one flight: both buttons go dead at the first press
  collected_ = true;
  disable_pop_up_buttons();
  start_routine(CoinFlight());
}

void FinishPoint::disable_pop_up_buttons() {
  GameObject& twice = *Double_Reward_Button;
  // The pulse helper and the running tween are both stopped, so the dead button no longer draws
  // the eye.
  if (auto* pulse = twice.get_component<TweenScaleHelperSplash>()) pulse->set_enabled(false);
  table_tween::pause(twice);
  if (auto* button = twice.get_component<Button>()) button->set_enabled(false);
  if (auto* button = Claim_Button->get_component<Button>()) button->set_enabled(false);
}

Routine FinishPoint::CoinFlight() {
  co_await wait_seconds(0.5);
  // The flight loop below indexes sixteen coins without a check. Coins beyond sixteen spread out
  // but do not fly; they vanish with the rest.
  if (Moving_Coins_Array.size() < kFlyingCoins) throw std::out_of_range("The finish line needs 16 flying coins");
  for (std::size_t i = 0; i < Moving_Coins_Array.size(); ++i) {
    GameObject& coin = *Moving_Coins_Array[i];
    coin.set_active(true);
    // Each coin bursts from its parent's origin out to the place recorded in start().
    coin.transform().set_local_position({});
    tween::local_move(coin.transform(), Moving_Coins_Array_Positions[i], 0.45);
  }
  // Slightly longer than the 0.45 s spread, so one move has ended before the next starts on the
  // same coin.
  co_await wait_seconds(0.55);
  // A local position used as the target of local moves, so the coins and the counter must share a
  // coordinate space.
  const Vec3 counter = target->transform().local_position();
  for (std::size_t i = 0; i < kFlyingCoins; ++i) {
    TweenHandle flight = tween::local_move(Moving_Coins_Array[i]->transform(), counter, kCoinFlight[i]).set_ease(Ease::InQuint);
    if (i != kLastCoin) continue;
    Ref<FinishPoint> self = this;
    // Fires about 2.5 s after the press: 0.5 + 0.55 + 1.45. The finish line may be gone by then,
    // hence the Ref test.
    flight.on_complete([self] {
      if (!self) return;
      for (auto& coin : self->Moving_Coins_Array) coin->transform().set_local_scale({0, 0, 0});
    });
  }
  co_await wait_seconds(1);
}

void FinishPoint::Double_Reward_Func() {
  Application::vibrate(kVibration);
  AdsManager* ads = AdsManager::Instance();
  // Without an ads manager or a loaded video, the player gets the notice panel and nothing is
  // requested.
  if (!ads || !ads->HasRewarded()) {
    if (PopUp_Show_Sound) PopUp_Show_Sound->play();
    NoVideo_Panel->set_active(true);
    return;
  }
  // Not a skip: no mission or mini-game may take this reward for an old stored scene name.
  progression::write_string(progression::Rewarded_Skip_Scene_Name, "");
  Ref<Game_AdsManager_Values> holder = Game_AdsManager_Values::instance;
  ads->ShowRewarded([holder] { holder->Rewarded_CallBack(); }, Scenes::active_name());
}

void FinishPoint::Exit_Panel_No_Func() { Exit_Panel_Zorvane->set_active(false); }

void FinishPoint::Exit_Panel_Yes_Func() {
  Exit_Panel_Zorvane->set_active(false);
  Application::quit();
}
