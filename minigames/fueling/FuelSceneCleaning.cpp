// The cleaning stage of "Fueling": the zoom onto the truck, the hint hands of the soap tool and the
// wiper, the hooks the trigger dispatcher calls as the passes end, and the zoom back out.
#include <utility>

#include "minigames/fueling/FuelScene.h"
#include "minigames/minigame_steps.h"
#include "minigames/scene_lookup.h"
#include "minigames/tools/collisionScript.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/physics/shape_colliders_2d.h"
#include "shell/AdsIdsDef.h"

using namespace engine;
using minigame_steps::fade_if_drawn;
using scene_lookup::required;

namespace {

// Local positions. Each start is also where its hand is put back after a pass, so a pass begins at
// the same point however the last one ended.
constexpr Vec3 kShowerHandStart{300, -57, 0};
constexpr Vec3 kWiperHandStart{312, -430, 0};
constexpr Vec3 kHandEnd{1500, -100, 0};
constexpr Vec3 kZoomedScale{1.8f, 1.8f, 1};
constexpr Vec3 kZoomedOut{0, -148, 0};
constexpr double kZoomSeconds = 1.5;
constexpr Vec2 kDefaultZoom{600, 600};

struct ZoomRow {
  int entry;
  Vec2 target;
};
// An entry with no row falls back to kDefaultZoom, so only trucks that need another framing are
// listed. The y values are stored positive and negated in zoom_target.
constexpr ZoomRow kConstructionZoom[] = {{0, {250, 600}},  {1, {1200, 520}}, {4, {1250, 350}}, {6, {1500, 600}},
                                         {8, {750, 500}},  {9, {1030, 550}}, {11, {1000, 520}}};
constexpr ZoomRow kDestructionZoom[] = {{1, {750, 600}}, {6, {750, 450}}, {8, {850, 600}}};

template <std::size_t N>
Vec2 zoom_for(const ZoomRow (&rows)[N], int entry) {
  for (const ZoomRow& row : rows)
    if (row.entry == entry) return row.target;
  return kDefaultZoom;
}

SpriteRenderer& hand_sprite(GameObject& hand) { return required(hand.get_component<SpriteRenderer>(), "hint hand sprite"); }

}  // namespace

// Construction entry 4 finds {1250, 350} and gives (1250, -350, 0). Entry 2 has no row and gives
// (600, -600, 0), as does a scene with neither category. Construction is tested first, so it wins
// if both flags are set.
Vec3 FuelScene::zoom_target() const {
  const Vec2 target = isContructionFueling ? zoom_for(kConstructionZoom, currentTruckIndex)
                      : isDeContructionFueling ? zoom_for(kDestructionZoom, currentTruckIndex)
                                               : kDefaultZoom;
  return {target.x, -target.y, 0};
}

int FuelScene::window_bubbles_present() const {
  const truckItems* entry = current_truck();
  return entry ? static_cast<int>(entry->Window_Bubbles_Array.size()) : 0;
}

// A truck with nothing to rub: a body without soap spots, or a window without bubbles.
bool FuelScene::nothing_to_clean() const {
  // With no entry the answer is false and the stage opens as usual. The presence of dirtParts
  // decides which kind is counted, and an entry with dirtParts must also have soapParts, which is
  // read directly.
  const truckItems* entry = current_truck();
  if (!entry) return false;
  if (entry->dirtParts) return entry->soapParts->child_count() == 0;
  return entry->Window_Bubbles_Array.empty();
}

// The freeze is set before the zoom in starts and lifted in zoom_out_arrived. The path for a truck
// with nothing to clean ends there too, so each freeze on a finished zoom gets its release.
void FuelScene::set_truck_frozen(bool frozen) {
  truckItems* entry = current_truck();
  if (!entry) return;
  for (const auto& body : entry->rigidBodies) {
    body->set_is_kinematic(frozen);
    body->set_simulated(!frozen);
  }
}

// --- Zoom in ----------------------------------------------------------------------------------------

Routine FuelScene::zoomTheScreen() {
  co_await wait_seconds(0);
  fuelDoneParticles->play();
  if (auto* sound = fuelDoneParticles->get_component<AudioSource>()) sound->play();
  bar_image().set_fill_amount(0);
  if (GameObject* frame = bar_frame()) fade_if_drawn(*frame, 0, 1);
  co_await wait_seconds(1);

  firstCleanTheWindow->play();
  co_await wait_seconds(1);

  // The animation is paused and the soap spots are hung under the truck's root before the freeze
  // and the zoom. With no entry this is skipped, but the zoom still runs.
  if (truckItems* entry = current_truck()) {
    entry->startTruckAnim->pause();
    entry->skidmark->set_active(false);
    entry->soapParts->set_parent(entry->truckModel.get(), true);
  }
  set_truck_frozen(true);
  zoomSound->play();
  tween::scale(zoomObject->transform(), kZoomedScale, kZoomSeconds);
  // The callback runs 1.5 s later, after this routine has ended, so it holds a Ref and tests it in
  // case the controller has gone. The stage goes on only from there.
  Ref<FuelScene> self = this;
  tween::local_move(zoomObject->transform(), zoom_target(), kZoomSeconds).on_complete([self] {
    if (self) self->zoom_arrived();
  });
}

void FuelScene::zoom_arrived() {
  // Without this branch a truck with nothing to rub would wait for a pass that cannot end. The
  // zoom out starts at once instead, with no tray shown and no hint scheduled.
  if (nothing_to_clean()) {
    start_routine(clearAllSoapColliders());
    return;
  }
  gridItems->set_active(true);
  // The first hint comes after 3 s and then one every 10 s, until
  // Cancel_Invoke_Hand_Indication_Shower stops them. The method is found by its name, so renaming
  // it means changing this string too.
  invoke_repeating("Show_Indication_Hand_Shower", 3, 10);
  bar_image().set_fill_amount(0);
  if (GameObject* frame = bar_frame()) {
    const Vec3 at = frame->transform().local_position();
    frame->transform().set_local_position({-450, at.y, 0});
    fade_if_drawn(*frame, 1, 1);
  }
}

// --- Hint hands -------------------------------------------------------------------------------------

void FuelScene::Start__InvokeRepeating_Hand_Indication_Shower() { invoke_repeating("Show_Indication_Hand_Shower", 3, 10); }
void FuelScene::Start__InvokeRepeating_Hand_Indication_Wiper() { invoke_repeating("Show_Indication_Hand_Wiper", 3, 10); }
void FuelScene::Show_Indication_Hand_Shower() { show_hint_hand(Shower_Hand_Indication, kShowerHandStart); }
void FuelScene::Show_Indication_Hand_Wiper() { show_hint_hand(Wiper_Hand_Indication, kWiperHandStart); }

// One pass is a chain in which each tween starts the next: 0.7 s fading in, 1.25 s sliding to
// kHandEnd and 0.7 s fading out. That is 2.65 s, so a pass is over before the next repeat 10 s
// later. A hand that is gone is skipped, and each callback tests it again.
void FuelScene::show_hint_hand(const Ref<GameObject>& hand_ref, Vec3 start) {
  GameObject* hand = hand_ref.get_if_alive();
  if (!hand) return;
  hand->transform().set_local_position(start);
  SpriteRenderer& sprite = hand_sprite(*hand);
  // The sprite is made transparent before the object is activated, so the hand does not flash at
  // full strength before its fade in.
  sprite.set_color({1, 1, 1, 0});
  hand->set_active(true);
  if (auto* sound = hand->get_component<AudioSource>()) sound->play();
  Ref<GameObject> h = hand;
  tween::fade(sprite, 1, 0.7).on_complete([h, start] {
    if (!h) return;
    tween::local_move(h->transform(), kHandEnd, 1.25).on_complete([h, start] {
      if (!h) return;
      tween::fade(hand_sprite(*h), 0, 0.7).on_complete([h, start] {
        if (h) h->transform().set_local_position(start);
      });
    });
  });
}

void FuelScene::Cancel_Invoke_Hand_Indication_Shower() {
  // Stopping the repeats prevents later passes; hide_hint_hand then ends the one that may be under
  // way. Both are needed.
  cancel_invoke("Show_Indication_Hand_Shower");
  hide_hint_hand(Shower_Hand_Indication, kShowerHandStart);
}

void FuelScene::Cancel_Invoke_Hand_Indication_Wiper() {
  cancel_invoke("Show_Indication_Hand_Wiper");
  hide_hint_hand(Wiper_Hand_Indication, kWiperHandStart);
  // The wiper's hand is also switched off, while the shower's stays active but transparent.
  // show_hint_hand activates the hand itself, so the hints can be started again.
  if (GameObject* hand = Wiper_Hand_Indication.get_if_alive()) hand->set_active(false);
}

// The pass under way ends with the hand: its tweens are killed, so it cannot come back until the
// next pass is started.
void FuelScene::hide_hint_hand(const Ref<GameObject>& hand_ref, Vec3 start) {
  GameObject* hand = hand_ref.get_if_alive();
  if (!hand) return;
  tween::kill(*hand);
  // The killed chain no longer reaches its last callback, which would have put the hand back, so
  // position and alpha are reset here.
  hand->transform().set_local_position(start);
  if (auto* sprite = hand->get_component<SpriteRenderer>()) sprite->set_color({1, 1, 1, 0});
  if (auto* sound = hand->get_component<AudioSource>()) sound->stop();
}

// --- The passes' hooks ------------------------------------------------------------------------------

void FuelScene::Activate_Bubbles_Again() {
  // Gives the bubbles their collider and tag back so that they can be touched again. The dirt
  // behind them disappears at once in construction fuelling and otherwise fades over 1 s.
  truckItems& entry = required(current_truck(), "fueling truck entry");
  for (const auto& bubble : entry.Window_Bubbles_Array) {
    if (auto* box = bubble->get_component<BoxCollider2D>()) box->set_enabled(true);
    bubble->set_tag("WindowBubbles");
  }
  for (const auto& dirt : entry.Window_Dirt_Array) {
    if (isContructionFueling) dirt->set_active(false);
    else fade_if_drawn(*dirt, 0, 1);
  }
}

Routine FuelScene::ProgressBar_FadeOut() {
  co_await wait_seconds(0.15);
  Ref<GameObject> bar = progressBar;
  GameObject* frame = bar_frame();
  Ref<GameObject> frame_ref = frame;
  if (frame) fade_if_drawn(*frame, 0, 0.5);
  // The bar is emptied only when its fade has ended, so the drop to 0 is not seen.
  tween::fade(bar_image(), 0, 0.5).on_complete([bar, frame_ref] {
    if (GameObject* f = frame_ref.get_if_alive()) f->set_active(false);
    if (bar) bar->get_component<Image>()->set_fill_amount(0);
  });
}

Routine FuelScene::ProgressBar_FadeIn() {
  // ProgressBar_FadeOut is finished 0.65 s after its start (0.15 + 0.5), so when both are started
  // together this wait lets it hide the frame before the frame is activated again here.
  co_await wait_seconds(1.5);
  if (GameObject* frame = bar_frame()) {
    frame->set_active(true);
    fade_if_drawn(*frame, 1, 0.5);
  }
  bar_image().set_fill_amount(0);
  tween::fade(bar_image(), 1, 0.5);
}

void FuelScene::clearDirtFromTruck() {
  truckItems& entry = required(current_truck(), "fueling truck entry");
  // Applies to trucks cleaned on the body, whose entry must have dirtParts. The pieces are only
  // faded and stay active; a child without an image is passed over.
  for (GameObject* dirt : entry.dirtParts->children())
    if (auto* image = dirt->get_component<Image>()) tween::fade(*image, 0, 0.5);
}

void FuelScene::enableSoapColliders() {
  truckItems& entry = required(current_truck(), "fueling truck entry");
  // Only direct children count as soap spots, the same ones nothing_to_clean counts.
  for (GameObject* spot : entry.soapParts->children())
    if (auto* circle = spot->get_component<CircleCollider2D>()) circle->set_enabled(true);
}

void FuelScene::Disable_Skip_Options() {
  if (GameObject* skip = Skip_Button.get_if_alive()) skip->set_active(false);
  if (GameObject* skip = Skip_Button_02.get_if_alive()) skip->set_active(false);
}

// --- Zoom out ---------------------------------------------------------------------------------------

Routine FuelScene::clearAllSoapColliders() {
  // Ends the cleaning in steps: the bar fades, the soap fades after 1.25 s, and the zoom out
  // starts 2.4 s in (1.25 + 1 + 0.15) and arrives at about 3.9 s. The Refs are taken first because
  // the callback outlives this block.
  Ref<GameObject> bar = progressBar;
  Ref<GameObject> frame_ref = bar_frame();
  if (GameObject* frame = frame_ref.get_if_alive()) fade_if_drawn(*frame, 0, 0.5);
  tween::fade(bar_image(), 0, 0.5).on_complete([bar, frame_ref] {
    if (GameObject* f = frame_ref.get_if_alive()) f->set_active(false);
    if (bar) bar->get_component<Image>()->set_fill_amount(0);
  });
  co_await wait_seconds(1.25);

  if (truckItems* entry = current_truck())
    for (GameObject* spot : entry->soapParts->children())
      if (auto* sprite = spot->get_component<SpriteRenderer>()) tween::fade(*sprite, 0, 0.5);
  if (auto* tray_sound = gridItems->get_component<AudioSource>()) tray_sound->play();
  co_await wait_seconds(1);

  collisionScript& dispatcher = required(Objects::find_object_of_type<collisionScript>(), "trigger dispatcher");
  if (GameObject* marks = dispatcher.clones.get_if_alive()) Objects::destroy(*marks);
  // The 1 s delay lets the zoom out begin first. The tray is gone 1.5 s from here, just before the
  // zoom ends at 1.65 s.
  tween::local_move(gridItems->transform(), {-1800, 0, 0}, 0.5).set_delay(1);
  co_await wait_seconds(0.15);

  Ref<FuelScene> self = this;
  // The two pump pictures change one after the other, 0.5 s each, so the swap is over before the
  // 1.5 s zoom.
  tween::fade(*pump_spr, 0, 0.5).on_complete([self] {
    if (self) tween::fade(*self->pump_img, 1, 0.5);
  });
  Disable_Skip_Options();
  zoomSound->play();
  tween::scale(zoomObject->transform(), Vec3{1, 1, 1}, kZoomSeconds);
  // The way back goes to scale 1 and a fixed position, not to values remembered from the zoom in,
  // so a changed resting place of zoomObject must be changed in kZoomedOut as well.
  tween::local_move(zoomObject->transform(), kZoomedOut, kZoomSeconds).on_complete([self] {
    if (self) self->zoom_out_arrived();
  });
}

void FuelScene::zoom_out_arrived() {
  // The bodies are simulated again before showNextBtn_02 starts, so the steps that follow find a
  // truck that can move.
  set_truck_frozen(false);
  start_routine(showNextBtn_02());
}
