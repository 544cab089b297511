/*
 * Turns each contact with a debris item into sound, particles, a hop and new stones. The trigger
 * handler does the immediate work, then hands the stones to a routine and the item to a chain of
 * tweens, so both finish after the handler has returned. The landing of a hop also raises the
 * game-wide tween speed.
 */
#include "missions/destruction/Shreder_Collecting_Collider.h"

#include "missions/destruction/stones.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/physics/collider_2d.h"

using namespace engine;

namespace {

// Where the hop lands and where the stones appear, from the shredder's local position.
constexpr Vec2 kMouthOffset{-225, -135};
constexpr Vec2 kSpillOffset{-250, -135};
constexpr float kHopPower = 25;
// Both times are at tween speed 1; at the crawl's 2.5 a hop takes 0.1 s and the shrinking 0.08 s.
constexpr double kHopSeconds = 0.25;
constexpr double kShrinkSeconds = 0.2;
constexpr float kStoneScaleMin = 0.2f, kStoneScaleMax = 0.3f;
// The second shredder mission spills three stones per item, the first one.
constexpr const char* kThreeStoneScene = "Destruction Scene 04";

// With the shredder at (100, 50), the mouth offset gives (-125, -85) and the spill offset (-150,
// -85), both with z 1.
Vec3 beside(const GameObject& holder, Vec2 offset) {
  const Vec3 at = holder.transform().local_position();
  return {at.x + offset.x, at.y + offset.y, 1};
}

}  // namespace

// Truck_StoneCrush_Sound is not required, which is why the trigger handler tests it before use.
Shreder_Collecting_Collider::Shreder_Collecting_Collider() {
  REQUIRE_FIELDS(Shreder_Holder, Stone_Crushing_Particles, item_Pick_Crusher_Sound, Stone_Parent);
}

void Shreder_Collecting_Collider::start() {
  if (!instance) instance = this;
}

void Shreder_Collecting_Collider::on_trigger_enter_2d(Collider2D& other) {
  if (game_object().name() != kOwnName || !other.game_object().compare_tag(kDebrisTag)) return;
  if (Truck_StoneCrush_Sound && !Truck_StoneCrush_Sound->is_playing()) Truck_StoneCrush_Sound->play();
  Stone_Crushing_Particles->play();
  item_Pick_Crusher_Sound->play();
  // The position is taken at the moment of contact, so the stones appear there even if the
  // shredder moves on before they are made.
  start_routine(Stone_Instantiate(beside(*Shreder_Holder, kSpillOffset)));
  // Must come before the hop's callback, which changes the tween speed only once the count is at
  // least 1.
  ++counter_01;
  swallow(other.game_object());
}

void Shreder_Collecting_Collider::swallow(GameObject& item) {
  // The callback runs after the hop, when the item or this collector may be gone, so it holds
  // references and tests each one. The item is only scaled to nothing, not destroyed here.
  Ref<GameObject> swallowed = item;
  Ref<Shreder_Collecting_Collider> self = this;
  tween::local_jump(item.transform(), beside(*Shreder_Holder, kMouthOffset), kHopPower, 1, kHopSeconds)
      .on_complete([swallowed, self] {
        if (swallowed) tween::scale(swallowed->transform(), Vec3{0, 0, 0}, kShrinkSeconds);
        if (self && self->counter_01 >= 1) tween::set_time_scale(kCrawlTimeScale);
      });
}

// `pos` is taken by value because the routine outlives the caller's temporary. From a count of 0,
// a single item makes Stone_1, and in the three-stone scene Stone_1 to Stone_3.
Routine Shreder_Collecting_Collider::Stone_Instantiate(Vec3 pos) {
  ++stone_counter;
  co_await wait_seconds(0);
  make_stone(pos);
  if (Scenes::active_name() == kThreeStoneScene) {
    for (int more = 0; more < 2; ++more) {
      ++stone_counter;
      make_stone(pos);
    }
  }
}

void Shreder_Collecting_Collider::make_stone(Vec3 pos) {
  destruction_stones::spawn(Stone_Prefeb, *Stone_Parent, pos, kStoneScaleMin, kStoneScaleMax,
                            "Stone_" + std::to_string(stone_counter));
}
