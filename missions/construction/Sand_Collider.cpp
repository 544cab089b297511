/*
 * Turns the rollers' trigger contacts into the progress of the scene. A contact with a heap starts
 * two tweens, and when the mound's tween ends heap_passed() decides whether the heap is flat,
 * whether the second roller is due and whether the scene is complete. The later steps run through
 * delayed invokes, and two flags keep the roller change and the completion from being scheduled
 * twice.
 */
#include "missions/construction/Sand_Collider.h"

#include <string>

#include "missions/construction/Construction_Scene_03.h"
#include "missions/mission_steps.h"
#include "platform/anim/tween.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/ui/widgets/button.h"
#include "shell/Instant_Triggers_Script.h"

using namespace engine;

namespace {

constexpr double kLowerSeconds = 0.5;
constexpr float kLowerBy = 0.5f;
constexpr double kDirectionChangeDelay = 3;
constexpr double kSecondRollerEntrySeconds = 0.75;
constexpr float kSecondRollerStopX = -585;
constexpr double kSecondTapDelay = 1.5;
constexpr double kCompletionDelay = 2;

Construction_Scene_03& scene() { return *Construction_Scene_03::instance; }

}  // namespace

Sand_Collider::Sand_Collider() {
  // The invokes below name these methods by string, so a renamed method needs its string changed
  // too.
  EXPOSE_METHODS(&Sand_Collider::Direction_Change, &Sand_Collider::Tap_Again_Sound_Play,
                 &Sand_Collider::Next_Button_Func);
  REQUIRE_FIELDS(Sand_Long_01, Sand_Long_02, Sand_Long_03, Sand_Helping_01, Sand_Helping_02, Sand_Helping_03);
}

void Sand_Collider::start() {
  if (!instance) instance = this;
}

std::array<Sand_Collider::Heap, 3> Sand_Collider::heaps() {
  // The entries point at the fields, so a copied Heap still sets the real flag. Heap 2's widths
  // are negative: its strip's x scale moves towards -0.3, the others' towards 0.3.
  return {{{"Sand_Collider_Inner_01", &Sand_Long_01, &Sand_Helping_01, &Sand_Bool_01, 0.15f, 0.3f},
           {"Sand_Collider_Inner_02", &Sand_Long_02, &Sand_Helping_02, &Sand_Bool_02, -0.15f, -0.3f},
           {"Sand_Collider_Inner_03", &Sand_Long_03, &Sand_Helping_03, &Sand_Bool_03, 0.15f, 0.3f}}};
}

void Sand_Collider::on_trigger_enter_2d(Collider2D& other) {
  const std::string& name = other.game_object().name();
  if (name == "LeftSide Roller Blockage") return scene().Brake_00();
  if (name == "RightSide Roller Blockage") return scene().Brake_000();
  for (const Heap& heap : heaps())
    if (name == heap.collider) return roll_over(heap, other);
}

// A pass lowers the heap by half of its height scale and widens its strip by a step.
void Sand_Collider::roll_over(const Heap& heap, Collider2D& inner) {
  Transform* parent = inner.transform().parent();
  const Image* picture = parent ? parent->game_object().get_component<Image>() : nullptr;
  if (!picture || picture->color().a <= 0) return;  // a heap that does not show ignores the rollers
  Transform& strip = (*heap.strip)->transform();
  tween::scale_x(strip, strip.local_scale().x + heap.step, kLowerSeconds);
  Transform& mound = (*heap.heap)->transform();
  // Read at the contact and not when the tween ends 0.5 s later, because a tap in between could
  // change the counter.
  const bool first_roller = scene().Button_Press_Counter == 0;
  // A mound with y scale 1 goes to 0.5 and then to 0, so it is flat after two passes. The callback
  // copies `heap`, since the table it comes from is a temporary of the trigger call that is gone
  // by then.
  tween::scale_y(mound, mound.local_scale().y - kLowerBy, kLowerSeconds)
      .on_complete([this, heap, collider = Ref<Collider2D>(inner), first_roller] {
        heap_passed(heap, *collider, first_roller);
      });
}

void Sand_Collider::heap_passed(const Heap& heap, Collider2D& inner, bool first_roller) {
  if ((*heap.heap)->transform().local_scale().y <= 0) {
    // Sets the strip to its fixed end width, whatever the passes have added up to.
    tween::scale_x((*heap.strip)->transform(), heap.final_width, kLowerSeconds);
    // With the inner trigger off, later rollers no longer start a pass on this heap.
    inner.set_enabled(false);
    if (Transform* parent = inner.transform().parent())
      if (auto* outline = parent->game_object().get_component<PolygonCollider2D>()) outline->set_enabled(false);
    *heap.flat = true;
    check_completion();
  }
  // The second roller comes once the first has passed heap 3, flat or not, and only once.
  if (heap.flat == &Sand_Bool_03 && first_roller && !direction_changed_) {
    direction_changed_ = true;
    invoke("Direction_Change", kDirectionChangeDelay);
  }
}

void Sand_Collider::Direction_Change() {
  Instant_Triggers_Script::Play_On_Live_Instance();
  Construction_Scene_03& rollers = scene();
  rollers.DropSide_Holder->set_active(false);
  rollers.DropSide_Holder_02->set_active(true);
  // The drive takes 0.75 s and the button is enabled after 1.5 s, so the roller already stands
  // when it can be tapped.
  mission_steps::move_x(*rollers.DropSide_Holder_02, kSecondRollerStopX, kSecondRollerEntrySeconds);
  rollers.Hand_Indicatiom->set_active(true);
  invoke("Tap_Again_Sound_Play", kSecondTapDelay);
}

void Sand_Collider::Tap_Again_Sound_Play() {
  Construction_Scene_03& rollers = scene();
  // The scene may complete during the delay; the second roller's button then stays as it is and no
  // prompt plays.
  if (rollers.completed()) return;
  mission_steps::component_of<Button>(*rollers.RoadRoller_Button_02).set_enabled(true);
  rollers.Hand_Indicatiom_02->set_active(true);
  rollers.Tap_Again_Sound->play();
}

void Sand_Collider::check_completion() {
  if (!Sand_Bool_01 || !Sand_Bool_02 || !Sand_Bool_03 || completing_) return;
  completing_ = true;
  // The skip buttons go at once, so that they are not on offer during the 2 s before the
  // completion.
  scene().Disable_Skip_Options();
  Instant_Triggers_Script::Play_On_Live_Instance();
  invoke("Next_Button_Func", kCompletionDelay);
}

void Sand_Collider::Next_Button_Func() { scene().finish_rolling(); }
