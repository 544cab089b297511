#pragma once
#include <functional>
#include <optional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/ui_hit_list.h"

namespace engine {

class Behaviour;
class Collider2D;
class InputSystem;
class ScriptedTouches;
class UiRaycastTarget;
class UiTargetRegistry;

// Turns the frame's touches and mouse into pointer events and mouse notifications. Created on first
// use (engine.system<EventSystem>()), with the input system, and installs the touch injector.
//
// What a pointer hits: the top-most UI element that takes pointers (largest draw_order, then the
// later one found), else the top-most 2D collider under it through the main camera (smaller world z
// first, then later in the hierarchy; the "Ignore Raycast" layer 2 is never hit). What is hit takes
// the pointer even when nothing on it handles the event, so a covered object receives nothing.
// UI elements can be hit from the moment they are added.
//
// Pointer events go to the enabled behaviours of the hit object; when none of them overrides the
// handler, to its parent, and so on up (a click on a button's text reaches the button):
//   down     when the pointer comes down; the object that takes it is the press object;
//   begin drag, drag, end drag  once the pointer has moved kDragThreshold pixels from its press,
//            to the first object up from the pressed one that takes begin drag or drag; when that is
//            not the press object, the press object gets its up now and no click;
//   up       to the press object (or, when nothing took the press, up from the pressed object);
//   click    after up, when the pointer is released over the press object or inside it; with no
//            press object, to the first object up from the pressed one that holds the release point
//            and takes the click.
// Mouse notifications follow the mouse (the first finger on a phone): on_mouse_down on the collider
// pressed, on_mouse_drag every frame while held, then on_mouse_up_as_button (released over the same
// collider) and on_mouse_up, to the enabled behaviours of the collider's object.
class EventSystem : public EngineSystem {
 public:
  static constexpr float kDragThreshold = 10;  // pixels
  static constexpr int kIgnoreRaycastLayer = 2;

  explicit EventSystem(Engine& engine);
  ~EventSystem() override;

  struct Hit {
    GameObject* object = nullptr;
    UiRaycastTarget* ui = nullptr;
    Collider2D* collider = nullptr;
  };
  [[nodiscard]] Hit hit_test(Vec2 pixel) const;
  // The screen pixel a tap on the object aims at: its UI element's centre, else its collider's
  // centre through the main camera (its own, else the first in its children); none when it has neither.
  [[nodiscard]] std::optional<Vec2> screen_point_of(const GameObject& object) const;

  [[nodiscard]] ScriptedTouches& scripted() { return *scripted_; }
  [[nodiscard]] InputSystem& input() { return input_; }

  // Runs at the input stage, after the input system has taken the frame's raw input.
  void process();

 private:
  struct Pointer {
    int id = 0;
    Vec2 press_position, position;
    Ref<GameObject> raw_press, press, drag;
    bool press_taken = false;  // something took the down (it may since have given the press up)
    bool dragging = false;
    bool eligible_for_click = true;
  };
  using Handler = void (Behaviour::*)(const PointerEventData&);

  void process_mouse();
  void pointer_began(int id, Vec2 position);
  void pointer_moved(int id, Vec2 position, Vec2 delta);
  void pointer_ended(int id, Vec2 position, Vec2 delta);
  bool start_drag(Pointer& p, Vec2 delta);
  [[nodiscard]] PointerEventData data_for(int id, const Pointer& p, Vec2 delta) const;
  // Offers the event to the object's enabled behaviours; true when one of them takes it.
  static bool send(GameObject& object, Handler handler, const PointerEventData& data);
  // Offers it to the object, then up its parents; returns the object that took it, or null.
  static GameObject* bubble(GameObject* start, Handler handler, const PointerEventData& data,
                            const std::function<bool(const GameObject&)>& eligible = {});
  static void notify_mouse(GameObject& object, void (Behaviour::*notification)());

  Engine& engine_;
  InputSystem& input_;
  UiTargetRegistry& ui_targets_;
  std::unique_ptr<ScriptedTouches> scripted_;
  std::map<int, Pointer> pointers_;
  Ref<GameObject> mouse_target_;
  Ref<Collider2D> mouse_collider_;
  mutable UiHitList ui_hits_;
};

}  // namespace engine
