/*
 * Carries a draggable item from press to drop. PointerDown records the start position and looks
 * for a target panel, update keeps the item at the pointer, and PointerUp settles the result. An
 * ordinary drop goes through CheckObjectPos, PanelDropTools and DropActions, which work on the
 * manager's IdManager table; with an assembly or fuel partner in the scene, the item can fly to
 * the target found at the press, and a completion callback finishes the work. The release relies
 * on CurrentPos and draggedObj from the press, so PointerDown has to come first.
 */
#include "minigames/dragdrop/ObjectSettings.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <exception>

#include "minigames/dragdrop/AIManager.h"
#include "minigames/dragdrop/DragDropManager.h"
#include "minigames/dragdrop/ObjectEvents.h"
#include "minigames/dragdrop/PanelSettings.h"
#include "minigames/scene_lookup.h"
#include "minigames/tools/collisionScript.h"
#include "minigames/washing/washingScene.h"
#include "platform/anim/tween.h"
#include "platform/anim/tween_animation.h"
#include "platform/core/facades.h"
#include "platform/device/input.h"
#include "platform/media/line_renderer.h"
#include "platform/media/particle_system.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/ui/widgets/canvas_group.h"
#include "platform/ui/widgets/image.h"

using namespace engine;

namespace {

constexpr double kSnapSeconds = 0.3;

// The tolerance grows with the numbers compared: near 500 it is 0.0005, so 500.0004 counts as
// having reached 500. The tiny floor matters when both values are 0, because 0 < 0 would otherwise
// report them as different.
bool approximately(float a, float b) {
  return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), FLT_MIN * 8);
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

void bring_to_top(GameObject& object) {
  if (GameObject* parent = object.parent()) object.set_sibling_index(parent->child_count());
}

Image* picture_of(const GameObject& object) { return object.get_component<Image>(); }

}  // namespace

ObjectSettings::ObjectSettings() {
  EXPOSE_METHODS(&ObjectSettings::GoBackToDefaultPos, &ObjectSettings::showTutorialContent,
                 &ObjectSettings::fadeTheTutoHand, &ObjectSettings::isMatchedNozel, &ObjectSettings::rotateFuelNozel,
                 &ObjectSettings::enableLineRender, &ObjectSettings::dissableTutoHnad, &ObjectSettings::destroyTweener);
}

void ObjectSettings::start() {
  Time::set_target_frame_rate(60);
  thisRT = &RectTransform::of(game_object());
  // The position here is the home that GoBackToDefaultPos flies to, and the parent is the one
  // CheckObjectPos hands the item back to after a drag. The item therefore has to be at rest in
  // its proper place when start runs.
  defTrans = transform().position();
  thisParent = parent();
  DDM = Objects::find_object_of_type<DragDropManager>();
  // Any of these lookups may find nothing. Which partners exist decides the branches taken later
  // in begin_drag, release and arrived_home.
  assembleScene.find();
  fuelScene.find();
  washingScene = Objects::find_object_of_type<::washingScene>();
  collisionScriptScene = Objects::find_object_of_type<::collisionScript>();
  truckItemsScene.find();
}

// Falls back to the shared DDM reference when the item's own is empty or its manager is gone.
DragDropManager& ObjectSettings::manager() const {
  if (DragDropManager* own = DDM.get_if_alive()) return *own;
  return scene_lookup::required(DragDropManager::DDM.get_if_alive(), "drag-and-drop manager");
}

// The test goes by the parent's name, so its answer changes when the item is re-parented.
// begin_drag leaves a grid item under its parent, which lets release still recognise it.
bool ObjectSettings::in_grid() const { return parent() && parent()->name() == "GridForItems"; }

// ---- Following the pointer ----

void ObjectSettings::refresh_pointer() {
  const DragDropManager& m = manager();
  Vec2 pixel = MousePos.xy();
  if (m.TargetPlatform == Platforms::Mobile) {
    if (Input::touch_count() > 0) pixel = Input::get_touch(0).position;
  } else {
    pixel = Input::mouse_position();
  }
  // Without a live FirstCanvas the pixel coordinates serve directly as world coordinates, with z
  // at 0.
  const Canvas* canvas = m.FirstCanvas.get_if_alive();
  MousePos = canvas ? canvas->screen_to_world(pixel) : Vec3{pixel.x, pixel.y, 0};
}

void ObjectSettings::update() {
  if (!PDown) return;
  refresh_pointer();
  const Vec3 before = transform().position();
  const bool keep_offset = manager().DraggingModes == DragModes::DoNotChange;
  const Vec2 to = keep_offset ? Vec2{MousePos.x + differenceX, MousePos.y + differenceY} : MousePos.xy();
  transform().set_position({to.x, to.y, before.z});
  // Growing while dragged happens only in DoNotChange mode with an assembly partner present.
  if (!keep_offset || !assembleScene) return;
  const bool moved = (transform().position() - before).length() > 0.00001f;
  const Vec3 scale = transform().local_scale();
  // The growth is a fixed step per frame in which the item moved, not per second, and compares
  // vector lengths. From (1, 1, 1) towards a DragScale of (1.2, 1.2, 1), the scale is still short
  // at 1.18 (length 1.945 against 1.970), so it takes one more step and stops at 1.21, slightly
  // past the goal.
  if (moved && ScaleOnDrag && scale.length() < DragScale.length())
    transform().set_local_scale({scale.x + 0.03f, scale.y + 0.03f, 1});
}

// ---- Pointer down ----

void ObjectSettings::PointerDown(const std::string& state, const std::string& AIPanel) {
  // Each source of a drag has its own switch, and a state other than "User" or "AI" is refused
  // outright.
  const bool allowed = (state == "User" && UserControl) || (state == "AI" && AIControl);
  if (!allowed) return;
  find_target_panel();
  if (Dropped) {
    // Once, however many of the panels it lies in let it go.
    for (int k = 0; k < manager().panel_count(); ++k)
      if (may_leave(k)) {
        begin_drag(state, AIPanel);
        break;
      }
  } else {
    begin_drag(state, AIPanel);
  }
  if (game_object().name() == "soapBottleWinder")
    if (FuelNozzlePartner* fuel = fuelScene.get()) fuel->hideTheScreenIndicator();
}

// The target is searched afresh at each press, so a part never flies to a slot found for another.
void ObjectSettings::find_target_panel() {
  draggedObj = nullptr;
  targetDragPosition = nullptr;
  // Without FilterPanels the target stays null, so an assembly release sends the part home and a
  // fuel release treats the drop as wrong.
  if (!FilterPanels) return;
  DragDropManager& m = manager();
  for (int k = 0; k < m.panel_count(); ++k) {
    PanelSettings* p = m.panel(k);
    // "used" is the id that part_arrived and nozzle_arrived give to a filled slot, which takes it
    // out of this search.
    if (!p || !p->game_object().active_in_hierarchy() || !p->enabled() || p->Id == "used") continue;
    if (std::find(AllowedPanels.begin(), AllowedPanels.end(), p->Id) == AllowedPanels.end()) continue;
    // The loop does not stop at a match, so the last fitting panel becomes the target: with
    // matches at 2 and 5, it is panel 5. The highlights of both are started.
    targetDragPosition = &p->game_object();
    draggedObj = &p->game_object();
    Debug::log(p->game_object().name());
    if (auto* highlight = p->get_component<TweenAnimation>()) highlight->restart();
  }
}

void ObjectSettings::begin_drag(const std::string& state, const std::string& AIPanel) {
  DragDropManager& m = manager();
  // Taken before the item is re-parented or moved. A refused drop returns here, and
  // ObjectsSwitching sends the displaced item to this same spot.
  CurrentPos = transform().position();
  const bool grid = in_grid();
  // An ordinary item moves to SecondCanvas for the drag. In an assembly scene, or under the name
  // "Nozel", it is only raised among its siblings, and a grid item keeps both its parent and its
  // order.
  if (!assembleScene && !grid && game_object().name() != "Nozel") {
    if (Canvas* top = m.SecondCanvas.get_if_alive()) game_object().set_parent(&top->game_object(), true);
  } else if (!grid) {
    bring_to_top(game_object());
  }
  if (state == "User") {
    if (m.DraggingModes == DragModes::DoNotChange) {
      // The pointer must be read first, or the offset would be measured from where the previous
      // drag ended. With the item at x 120 and the pointer at 100 the offset is 20, so moving the
      // pointer to 150 puts the item at 170.
      refresh_pointer();
      differenceX = transform().position().x - MousePos.x;
      differenceY = transform().position().y - MousePos.y;
    }
    PDown = true;
  } else if (state == "AI") {
    // PDown is not set for this kind of drag, so update does not pull the item to the pointer.
    // SmoothMove carries it to the panel and calls PointerUp itself on arrival. Without an
    // AIManager the speed is 1.
    const AIManager* ai = m.get_component<AIManager>();
    const float speed = ai ? ai->MovementSpeed : 1;
    for (int k = 0; k < m.panel_count(); ++k)
      if (PanelSettings* p = m.panel(k); p && p->Id == AIPanel)
        start_routine(SmoothMove("AI", this, p->transform().position(), speed));
  }
  OnBeginDragging.invoke(game_object());
}

// ---- Release ----

void ObjectSettings::PointerUp() {
  // Listeners are told after the release has been decided, but the tweens and routines it started
  // may still be moving the item.
  release();
  if (OnEndDragging) OnEndDragging->invoke(game_object());
  else Debug::log_error("no end dragging ");
}

void ObjectSettings::release() {
  PDown = false;
  DragDropManager& m = manager();
  // An item already in a panel is settled by the panel test alone and returns at once, so the test
  // runs a single time even if several entries hold its id. An item not yet dropped takes that
  // test here only when washingScene was found; the assembly and fuel branches below use the
  // target chosen at the press, not the place of release.
  if (Dropped) {
    for (int k = 0; k < m.panel_count(); ++k)
      if (may_leave(k)) {
        Debug::log("returned");
        CheckObjectPos();
        return;
      }
  } else if (washingScene) {
    CheckObjectPos();
  }
  if (AssembleScenePartner* assembling = assembleScene.get()) {
    switch_panel_highlights_off();
    untag_circle_collider();
    if (GameObject* slot = draggedObj.get_if_alive()) {
      WorkDone(*slot);
    } else {  // no free slot was found at the press: the part goes home and the hint starts again
      GoBackToDefaultPos();
      assembling->startTheTutoInvoke();
    }
  }
  FuelNozzlePartner* fuel = fuelScene.get();
  if (!fuel) return;
  if (GameObject* tank = draggedObj.get_if_alive()) {
    fuel->dissableAllFuelNozels();
    WorkDone_Fuel(*tank);
    return;
  }
  if (!in_grid()) {
    if (AudioSource* wrong = fuel->wrongSoundEffect.get_if_alive()) wrong->play();
    if (GameObject* image = fuel->showWrongImage.get_if_alive()) tween::restart(*image, "showWrongImage");
    // begin_drag may have put the item under SecondCanvas, so it is returned to the first nozzle's
    // parent, directly after that nozzle: if the first has sibling index 2, index 3 is requested.
    if (!fuel->fuelNozzels.empty())
      if (GameObject* first = fuel->fuelNozzels.front().get_if_alive()) {
        game_object().set_parent(first->parent(), true);
        game_object().set_sibling_index(first->sibling_index() + 1);
      }
  }
  GoBackToDefaultPos();
}

void ObjectSettings::switch_panel_highlights_off() {
  DragDropManager& m = manager();
  for (int k = 0; k < m.panel_count(); ++k) {
    PanelSettings* p = m.panel(k);
    if (!p) continue;
    auto* highlight = p->get_component<TweenAnimation>();
    if (!highlight) continue;
    // The highlight is paused rather than removed, because find_target_panel restarts it at a
    // later press.
    highlight->pause();
    if (Image* picture = picture_of(p->game_object())) {
      // The tint is set to white at once while the current alpha is kept, so the fade starts from
      // what is on screen: an alpha of 0.4 climbs from 0.4 to 1 instead of jumping.
      picture->set_color({1, 1, 1, picture->color().a});
      tween::fade(*picture, 1, 0.5);
    }
  }
}

// The tag is cleared only together with the collider; an item without a circle collider keeps its
// tag.
void ObjectSettings::untag_circle_collider() {
  if (auto* circle = get_component<CircleCollider2D>()) {
    game_object().set_tag("Untagged");
    Objects::destroy(*circle);
  }
}

// ---- The drop rules ----

bool ObjectSettings::may_leave(int k) const {
  const DragDropManager& m = manager();
  const PanelSettings* p = m.panel(k);
  // The table must name this item in slot k, and the size check comes first because AllPanels and
  // IdManager are separate vectors.
  if (!Dropped || !p || static_cast<std::size_t>(k) >= m.IdManager.size() ||
      m.IdManager[static_cast<std::size_t>(k)] != Id)
    return false;
  // The panel's setting outranks the item's. LockObject holds the item and DoNotLockObject frees
  // it whatever the item says; with another setting the item's own LockObject flag decides, so a
  // flag of true keeps it in.
  if (p->LockObject == ObjectLockStates::LockObject) return false;
  return p->LockObject == ObjectLockStates::DoNotLockObject || !LockObject;
}

void ObjectSettings::CheckObjectPos() {
  PDown = false;
  // PanelDropTools sets this to true on acceptance. If it is still false after the loop, no panel
  // took the item and it goes back.
  CheckStatus = false;
  DragDropManager& m = manager();
  for (int k = 0; k < m.panel_count(); ++k) {
    PanelSettings* p = m.panel(k);
    // The item's own position is tested, not the pointer's, which matters when the grab offset is
    // kept. Since the loop carries on after a hit, overlapping panels are each tried in slot
    // order.
    if (!p || !DragDropManager::panel_contains(*p, transform().position())) continue;
    if (!FilterPanels) {
      PanelDropTools(k);
      continue;
    }
    // The loop walks a copy because an accepted drop fires scene events, and a listener that
    // changed AllowedPanels would otherwise invalidate the iteration.
    for (const std::string& allowed : std::vector<std::string>(AllowedPanels)) {
      if (allowed != p->Id) {
        if (auto* shake = get_component<TweenAnimation>()) shake->restart_by_id("wrongSelection");
        continue;
      }
      const bool accepted = PanelDropTools(k);
      collisionScript* dispatcher = collisionScriptScene.get_if_alive();
      if (dispatcher && contains(dispatcher->game_object().name(), "fuelNozel")) {
        if (accepted) UserControl = false;
        dispatcher->startFillTheTank();
      }
      if (accepted) UserControl = false;  // a refused drop leaves the item draggable
      if (AssembleScenePartner* assembling = assembleScene.get()) assembling->enableAssembledSound();
      if (FuelNozzlePartner* fuel = fuelScene.get()) fuel->enableAssembledSound();
    }
  }
  if (!CheckStatus) {
    // SmoothMove stores the destination itself when SaveStates is on, so only the immediate jump
    // has to store it here.
    if (ReturnSmoothly) {
      start_routine(SmoothMove("User", this, CurrentPos, ReturnSpeed));
    } else {
      transform().set_position(CurrentPos);
      if (m.SaveStates) DragDropManager::store_position(Id, CurrentPos);
    }
    tween::scale(transform(), FirstScale, kSnapSeconds);
    OnDragDropFailed.invoke(game_object());
  }
  // Undoes the move to SecondCanvas made by begin_drag, after an accepted drop as well as a
  // refused one.
  if (GameObject* home = thisParent.get_if_alive()) game_object().set_parent(home, true);
}

bool ObjectSettings::PanelDropTools(int k) {
  DragDropManager& m = manager();
  const PanelSettings* p = m.panel(k);
  if (!p) return false;
  const std::string occupant = m.IdManager.at(static_cast<std::size_t>(k));
  // An empty slot, or one already holding this item, needs no further check. Otherwise the drop is
  // refused while the occupant is still travelling, or when the panel forbids replacement. A
  // refusal leaves CheckStatus alone, so an earlier panel's acceptance still stands.
  if (!occupant.empty() && occupant != Id) {
    for (const ObjectSettings* other : m.objects_with_id(occupant))
      if (other->OnReturning) return false;
    if (p->ObjectReplacement == ObjectReplace::NotAllowed) return false;
  }
  CheckStatus = true;
  DropActions(k);
  return true;
}

void ObjectSettings::DropActions(int k) {
  DragDropManager& m = manager();
  PanelSettings& p = *m.panel(k);
  const auto slot = static_cast<std::size_t>(k);
  const Vec3 panel_at = p.transform().position();
  ReturnObjectTool();
  if (!StayDroppedPos && !ReturnObject && p.ObjectPosition != ObjectPosStates::DroppedPosition)
    tween::move(transform(), {panel_at.x, panel_at.y, transform().position().z}, kSnapSeconds);
  if (m.SaveStates) DragDropManager::store_position(Id, transform().position());

  // Copied before the table is changed, since the tests below need the id that was there when the
  // item landed.
  const std::string occupant = m.IdManager[slot];
  bool switched = false;
  if (!occupant.empty() && occupant != Id && p.ObjectReplacement == ObjectReplace::Allowed) {
    bool occupant_started_in_panel = false;
    for (const ObjectSettings* other : m.objects_with_id(occupant)) occupant_started_in_panel |= other->DefaultPanel;
    // A switch needs a panel the item came from. If there is none, ObjectsSwitching returns false
    // and the occupant is sent to its FirstPos by ObjectsReplacement instead.
    if (SwitchObjects || DefaultPanel || occupant_started_in_panel) switched = ObjectsSwitching(k);
    if (!switched) ObjectsReplacement(k);
  }
  for (int j = 0; j < m.panel_count(); ++j) {
    PanelSettings* old = m.panel(j);
    if (!old || !old->multi() || m.IdManager[static_cast<std::size_t>(j)] != Id) continue;
    // ObjectsSwitching does its own removal from the old multi-object panel, so this one is only
    // for drops without a switch.
    if (!switched) old->RemoveMultiObject(Id);
    SetPrevPanelId();
  }
  if (p.multi()) {
    SetPrevPanelId();
    p.SetMultiObject(Id);
  }
  ScaleOnDroppedTool();
  // The old entry has to go before the new one is written, because SetPrevPanelId replaces each
  // entry equal to Id and would hit the new slot too. Moving "a" from slot 0 to slot 2 takes the
  // table from {"a", "", ""} through three empty entries to {"", "", "a"}.
  if ((!SwitchObjects && !DefaultPanel) || m.IdManager[slot].empty()) SetPrevPanelId();
  m.SetPanelObject(k, Id);
  // PanelPosition centres the item even where StayDroppedPos or ReturnObject held back the earlier
  // move. The item keeps its own z.
  if (p.ObjectPosition == ObjectPosStates::PanelPosition)
    tween::move(transform(), {panel_at.x, panel_at.y, transform().position().z}, kSnapSeconds);
  p.SetupPanelEvents();
  OnDroppedSuccessfully.invoke(game_object());
}

// With ReturnObject the item jumps back to where it was picked up and Dropped keeps its old value,
// although DropActions goes on to record it in the panel.
void ObjectSettings::ReturnObjectTool() {
  if (ReturnObject) transform().set_position(CurrentPos);
  else Dropped = true;
}

void ObjectSettings::ScaleOnDroppedTool() { tween::scale(transform(), DropScale, kSnapSeconds); }

// Takes this item's id out of the table. A multi-object panel falls back to the last id still in
// its list, so the item should be off that list first: once "b" has left a panel holding "a" and
// "b", the entry becomes "a". Other panels end up empty.
void ObjectSettings::SetPrevPanelId() {
  DragDropManager& m = manager();
  for (int j = 0; j < m.panel_count(); ++j) {
    std::string& entry = m.IdManager[static_cast<std::size_t>(j)];
    if (entry != Id) continue;
    const PanelSettings* p = m.panel(j);
    entry = p && p->multi() && !p->PanelIdManager.empty() ? p->PanelIdManager.back() : "";
  }
}

void ObjectSettings::ObjectsReplacement(int k) {
  DragDropManager& m = manager();
  const std::string occupant = m.IdManager.at(static_cast<std::size_t>(k));
  for (ObjectSettings* other : m.objects_with_id(occupant)) {
    // An item that shares the occupant's id but is not lying in a panel stays where it is.
    if (!other->Dropped) continue;
    other->Dropped = false;
    tween::scale(other->transform(), other->FirstScale, kSnapSeconds);
    if (ReplaceSmoothly) {
      start_routine(SmoothMove("User", other, other->FirstPos, ReplacementSpeed));
    } else {
      other->transform().set_position(other->FirstPos);
      if (m.SaveStates) DragDropManager::store_position(other->Id, other->FirstPos);
    }
  }
}

bool ObjectSettings::ObjectsSwitching(int k) {
  DragDropManager& m = manager();
  int previous = -1;
  // The table still shows the old slot here, because DropActions writes the new one only
  // afterwards. If "a" from panel 0 lands on panel 1 holding "b", previous is 0: "b" is recorded
  // in slot 0 and sent to the place "a" was picked up, then DropActions puts "a" in slot 1.
  for (int j = 0; j < m.panel_count() && previous < 0; ++j)
    if (m.IdManager[static_cast<std::size_t>(j)] == Id) previous = j;
  if (previous < 0) return false;
  const std::string occupant = m.IdManager.at(static_cast<std::size_t>(k));
  PanelSettings* old = m.panel(previous);
  for (ObjectSettings* other : m.objects_with_id(occupant)) {
    if (old && old->multi()) {
      old->RemoveMultiObject(Id);
      old->SetMultiObject(other->Id);
    }
    m.SetPanelObject(previous, other->Id);
    bring_to_top(other->game_object());
    if (MoveSmoothly) {
      start_routine(SmoothMove("User", other, CurrentPos, MovementSpeed));
    } else {
      other->transform().set_position({CurrentPos.x, CurrentPos.y, other->transform().position().z});
      if (m.SaveStates) DragDropManager::store_position(other->Id, CurrentPos);
    }
  }
  return true;
}

// The routine runs on this item but may move another one, as in a switch or replacement. Its
// arguments are held by value because it outlives the call that started it, and a reference to a
// caller's local would dangle after the first wait.
Routine ObjectSettings::SmoothMove(std::string state, Ref<ObjectSettings> moved, Vec3 target, float speed) {
  ObjectSettings* item = moved.get_if_alive();
  if (!item) co_return;
  item->OnReturning = true;
  double t = 0;
  target.z = item->transform().position().z;
  // The destination is stored before the flight begins, so a scene left midway still restores the
  // item to its final place.
  if (manager().SaveStates) DragDropManager::store_position(item->Id, target);
  while (true) {
    // Looked up again after each wait, since the item may have been destroyed between frames.
    item = moved.get_if_alive();
    if (!item) co_return;
    const Vec3 at = item->transform().position();
    if (approximately(at.x, target.x) && approximately(at.y, target.y)) {
      item->OnReturning = false;
      if (state == "AI") PointerUp();
      co_return;
    }
    // The eased fraction applies to the distance still left, not to the whole path. With 100 units
    // to go, speed 1 and frames of 0.25 s, the fractions 0.156, 0.5, 0.844 and 1 leave about 84.4,
    // 42.2, 6.6 and 0. The speed must be above zero, or t never advances and OnReturning stays
    // set.
    t += Time::delta_time() * speed;
    const double s = std::clamp(t, 0.0, 1.0);
    const auto f = static_cast<float>(3 * s * s - 2 * s * s * s);
    item->transform().set_position(at + (target - at) * f);
    co_await next_frame();
  }
}

// ---- Going home ----

void ObjectSettings::GoBackToDefaultPos() {
  if (in_grid())
    if (auto* sparks = game_object().get_component_in_children<ParticleSystem>()) sparks->stop();
  const FuelNozzlePartner* fuel = fuelScene.get();
  if (fuel && fuel->isStaticPipeOption && contains(game_object().name(), "fuelNozel"))
    tween::rotate(transform(), {0, 0, 0}, 0.5);
  // Home is the position noted in start, except that z is set to 0.
  tween::move(transform(), {defTrans.x, defTrans.y, 0}, kSnapSeconds).on_complete([this] { arrived_home(); });
}

void ObjectSettings::arrived_home() {
  FuelNozzlePartner* fuel = fuelScene.get();
  if (game_object().name() == "soapBottleWinder" && fuel) {
    const Image* picture = picture_of(game_object());
    if (picture && picture->color().a > 0.9f) fuel->showTheScreenIndicator();
  }
  // The rest concerns only a nozzle that has come back outside the grid in a fuel scene: its line
  // goes off, and the hints start again unless the fuel gauge is showing.
  if (!fuel || in_grid()) return;
  set_line(false);
  const TruckItemsPartner* tank = truckItemsScene.get();
  const Image* gauge = tank ? tank->fuelFillAmount.get_if_alive() : nullptr;
  if (gauge && gauge->game_object().active_self()) return;
  fuel->startTheTutoInvoke();
  start_routine(fuel->highlightTheNozel());
}

void ObjectSettings::set_line(bool on) {
  if (GameObject* holder = LineRenderObj.get_if_alive())
    if (auto* line = holder->get_component<LineRenderer>()) line->set_enabled(on);
}

// ---- Placing a part on the truck ----

void ObjectSettings::WorkDone(GameObject& slot) {
  Debug::log("work-Done_now");
  AssembleScenePartner& assembling = *assembleScene.get();
  // Keeps pointer input off this group while the part flies; part_arrived turns it on again as its
  // last step.
  if (CanvasGroup* group = assembling.canvasGroup.get_if_alive()) group->set_blocks_raycasts(false);
  tween::scale(transform(), DropScale, 0.5);
  if (GameObject* fading = imageToDisappear.get_if_alive())
    if (Image* picture = picture_of(*fading)) tween::fade(*picture, 0, 1);
  // The callback runs half a second later, so it holds a Ref that can report a destroyed slot
  // instead of a plain reference.
  Ref<GameObject> target = &slot;
  tween::move(transform(), slot.transform().position(), 0.5).on_complete([this, target] { part_arrived(target); });
}

void ObjectSettings::part_arrived(Ref<GameObject> target) {
  GameObject* slot = target.get_if_alive();
  AssembleScenePartner* assembling = assembleScene.get();
  if (!slot || !assembling) return;
  if (const GameObject* fading = imageToDisappear.get_if_alive()) slot->set_sibling_index(fading->sibling_index());
  assembling->enableAssembledSound();
  assembling->startTheTutoInvoke();
  game_object().set_parent(slot->parent(), true);
  game_object().set_sibling_index(slot->sibling_index());
  // The slot takes over the part's sprite and the part is then switched off, so from here on the
  // slot's picture stands for the placed part.
  if (Image* slot_picture = picture_of(*slot))
    if (const Image* own = picture_of(game_object())) slot_picture->set_sprite(own->sprite());
  game_object().set_active(false);

  PanelSettings* panel = slot->get_component<PanelSettings>();
  DragDropManager& m = manager();
  // The match is by object name and stops at the first live entry. Emptying that entry is what
  // moves the tutorial demo on to the next part. This has to precede the change of panel->Id
  // below, since the allowed ids are compared with the panel's original id.
  for (Ref<ObjectSettings>& entry : m.AllObjects) {
    ObjectSettings* listed = entry.get_if_alive();
    if (!listed || listed->game_object().name() != game_object().name()) continue;
    if (panel)
      for (std::string& allowed : listed->AllowedPanels)
        if (allowed == panel->Id) allowed = "used";
    entry = nullptr;
    break;
  }
  if (panel) panel->Id = "used";
  untag_circle_collider();
  if (auto* relay = get_component<ObjectEvents>()) Objects::destroy(*relay);
  Objects::destroy(*this);
  GameObject& part = game_object();
  assembling->playTheAssembleParticles(*slot);
  assembling->rearrangeGridItems(part);
  assembling->increaseTheProgressAmount();
  if (CanvasGroup* group = assembling->canvasGroup.get_if_alive()) group->set_blocks_raycasts(true);
}

// ---- Fitting a nozzle into the tank ----

void ObjectSettings::WorkDone_Fuel(GameObject& tank) {
  Debug::log("WorkDone_Fuel");
  FuelNozzlePartner& fuel = *fuelScene.get();
  fuel.deactivateAllNozels();
  if (fuel.isStaticPipeOption) tween::rotate(transform(), {0, 0, 90}, 0.5);
  GameObject& mouth = scene_lookup::required(Objects::find("tankPos_Red"), "\"tankPos_Red\"");
  // Re-parenting comes first because the local move that follows is measured from the new parent.
  game_object().set_parent(&mouth, true);
  Ref<GameObject> target = &tank;
  tween::local_move(transform(), {8, fuel.returnNozelPosition().y, -17}, 0.5).on_complete([this, target] {
    nozzle_arrived(target);
  });
}

void ObjectSettings::nozzle_arrived(Ref<GameObject> target) {
  FuelNozzlePartner* fuel = fuelScene.get();
  if (!fuel) return;
  isFuelNozelAssemble = true;
  fuel->enableAssembledSound();
  fuel->enablePumpBtnForFuel();
  if (ParticleSystem* sparks = fuel->workDoneParticles.get_if_alive()) {
    sparks->transform().set_position(transform().position());
    sparks->play();
    fuel->startFuelPumpTuto();
  }
  // With UserControl off, PointerDown refuses the player's next press on this nozzle, while the
  // "used" id below removes the tank from later target searches.
  UserControl = false;
  GameObject* tank = target.get_if_alive();
  if (tank)
    if (auto* panel = tank->get_component<PanelSettings>()) panel->Id = "used";
  if (collisionScript* dispatcher = collisionScriptScene.get_if_alive()) dispatcher->startFillTheTank();
  if (tank && tank->child_count() > 0)
    if (auto* flow = tank->get_component_in_children<ParticleSystem>()) {
      flow->play();
      if (auto* sound = flow->get_component<AudioSource>()) sound->play();
    }
  if (auto* group = Objects::find_object_of_type<CanvasGroup>()) group->set_blocks_raycasts(true);
}

// ---- The tutorial demo ----

void ObjectSettings::showTutorialContent() {
  try {
    DragDropManager& m = manager();
    ObjectSettings* shown = nullptr;
    // Entries emptied by part_arrived are passed over, so the demo shows the first item still
    // waiting.
    for (const Ref<ObjectSettings>& entry : m.AllObjects)
      if ((shown = entry.get_if_alive())) break;
    if (!shown) return;
    GameObject* target = nullptr;
    for (int k = 0; k < m.panel_count(); ++k) {
      PanelSettings* p = m.panel(k);
      if (p && p->game_object().active_in_hierarchy() &&
          std::find(shown->AllowedPanels.begin(), shown->AllowedPanels.end(), p->Id) != shown->AllowedPanels.end())
        target = &p->game_object();
    }
    // Position and scale are noted before the tweens start, because demo_arrived needs them to put
    // the item back.
    const Vec3 from = shown->transform().position();
    const Vec3 scale = shown->transform().local_scale();
    shown->set_line(true);

    GameObject& item_parent = scene_lookup::parent_of(shown->game_object());
    GameObject& hand = scene_lookup::required(item_parent.find_child("tutoHand"), "\"tutoHand\"");
    hand.transform().set_position(from);
    hand.set_active(true);
    bring_to_top(hand);
    Image& hand_picture = scene_lookup::required(picture_of(hand), "picture of \"tutoHand\"");
    tween::fade(hand_picture, 1, 0.1);
    if (!target) return;  // no slot to show: the hand stays on the item until the next demo
    const Vec3 to = target->transform().position();
    tween::move(hand.transform(), {to.x, to.y, 0}, 2);

    const FuelNozzlePartner* fuel = fuelScene.get();
    if (fuel && fuel->isStaticPipeOption && contains(shown->game_object().name(), "fuelNozel"))
      tween::rotate(shown->transform(), {0, 0, 90}, 2);
    tween::scale(shown->transform(), DropScale, 2);
    Ref<ObjectSettings> shown_ref = shown;
    Ref<GameObject> hand_ref = &hand;
    tween::move(shown->transform(), to, 2).on_complete([this, shown_ref, hand_ref, from, scale] {
      demo_arrived(shown_ref, hand_ref, from, scale);
    });
  } catch (const std::exception&) {
    // The demo is only a hint: it ends quietly at the first thing the scene lacks.
  }
}

void ObjectSettings::demo_arrived(Ref<ObjectSettings> shown_ref, Ref<GameObject> hand_ref, Vec3 from, Vec3 scale) {
  ObjectSettings* shown = shown_ref.get_if_alive();
  GameObject* hand = hand_ref.get_if_alive();
  if (!shown || !hand) return;
  Image* hand_picture = picture_of(*hand);
  if (hand_picture) tween::fade(*hand_picture, 0, 0.5);
  const std::string& name = shown->game_object().name();
  // These items glide back in view over one second, and their line goes off only on arrival. The
  // others fade out, are put back unseen and fade in again.
  if (contains(name, "fuelNozel") || contains(name, "openSack")) {
    const FuelNozzlePartner* fuel = fuelScene.get();
    if (fuel && fuel->isStaticPipeOption) tween::rotate(shown->transform(), {0, 0, 0}, 1);
    tween::scale(shown->transform(), scale, 1);  // back to the size it grew from
    tween::move(shown->transform(), from, 1).on_complete([shown_ref] {
      if (ObjectSettings* back = shown_ref.get_if_alive()) back->set_line(false);
    });
    return;
  }
  AssembleScenePartner* assembling = assembleScene.get();
  CanvasGroup* group = assembling ? assembling->canvasGroup.get_if_alive() : Objects::find_object_of_type<CanvasGroup>();
  if (group) group->set_blocks_raycasts(false);
  Image* shown_picture = picture_of(shown->game_object());
  if (!shown_picture) return;
  Ref<CanvasGroup> group_ref = group;
  tween::fade(*shown_picture, 0, 0.5).on_complete([shown_ref, hand_ref, from, scale, group_ref] {
    ObjectSettings* item = shown_ref.get_if_alive();
    GameObject* demo_hand = hand_ref.get_if_alive();
    if (!item || !demo_hand) return;
    // The item is inactive while its position and scale are reset, so the jump home does not show.
    // Its picture was left at alpha 0 by the fade-out and fades in from there; input comes back as
    // that fade begins.
    item->game_object().set_active(false);
    item->transform().set_position(from);
    item->transform().set_local_scale(scale);
    demo_hand->set_active(false);
    demo_hand->transform().set_position(from);
    item->game_object().set_active(true);
    if (Image* picture = picture_of(*demo_hand)) tween::fade(*picture, 1, 0.5);
    if (Image* picture = picture_of(item->game_object())) tween::fade(*picture, 1, 0.5);
    if (CanvasGroup* blocker = group_ref.get_if_alive()) blocker->set_blocks_raycasts(true);
  });
}

// ---- Bound in the scene data ----

void ObjectSettings::isMatchedNozel() {
  FuelNozzlePartner* fuel = fuelScene.get();
  TruckItemsPartner* tank = truckItemsScene.get();
  // draggedObj is set only when the press found a free allowed panel, so the tank cap stays shut
  // for a nozzle that has no match.
  if (!draggedObj || !fuel || !tank) return;
  tank->openTankCap();
  fuel->dissbaleTheHand();
}

void ObjectSettings::rotateFuelNozel() { tween::rotate(transform(), {0, 0, 90}, 0.5); }

void ObjectSettings::enableLineRender() { set_line(true); }

void ObjectSettings::dissableTutoHnad(GameObject* hand) {
  if (hand) hand->set_active(false);
}

void ObjectSettings::destroyTweener(GameObject* target) {
  if (target) tween::kill(target->transform());
}
