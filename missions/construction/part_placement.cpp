/*
 * Runs a stage as a chain of coroutines and tween callbacks: start() launches run(), which waits,
 * lifts one part and hands over to at_the_top(), which starts the hop and then either the next
 * run() or the stage's end. One part's hop thus overlaps the next part's wait. Progress is kept in
 * the controller's own counters, reached through Truck's pointers, so Pillar_Index must name the
 * first part before start(), and the counters and lists must outlive the runs.
 */
#include "missions/construction/part_placement.h"

#include <algorithm>

#include "platform/anim/tween.h"

using namespace engine;

namespace part_placement {

namespace {

// By is worked out from the scale at the call: a part at 0.5 with amount 0.2 heads for 0.7. Called
// in the middle of another resize, it would start from the half-changed size.
TweenHandle resize(Transform& transform, const Resize& change) {
  if (change.kind == Resize::Kind::None) return {};
  const Vec3 now = transform.local_scale();
  const Vec3 to = change.kind == Resize::Kind::To ? Vec3{change.amount, change.amount, 1}
                                                  : Vec3{now.x + change.amount, now.y + change.amount, 1};
  return tween::scale(transform, to, change.seconds);
}

void play_move_sound(const Ref<AudioSource>& sound, MoveSound when) {
  if (when == MoveSound::AfterSettlingUnlessPlaying && sound->is_playing()) return;
  sound->play();
}

}  // namespace

// Must run before gather(), which overwrites the positions read here. Places beyond the last part
// keep the values they had.
void record_places(const PartList& parts, std::vector<Vec3>& places) {
  const std::size_t n = std::min(parts.size(), places.size());
  for (std::size_t j = 0; j < n; ++j) places[j] = parts[j]->transform().local_position();
}

void record_poses(const PartList& parts, std::vector<Vec3>& poses) {
  const std::size_t n = std::min(parts.size(), poses.size());
  for (std::size_t j = 0; j < n; ++j) poses[j] = parts[j]->transform().local_euler_angles();
}

void gather(PartList& parts, const PickUp& pick_up, int lying_parts) {
  for (int j = std::max(pick_up.from, 0); j < static_cast<int>(parts.size()); ++j) {
    Transform& part = parts[static_cast<std::size_t>(j)]->transform();
    part.set_local_position(pick_up.point);
    // j counts from the start of the list, not from pick_up.from: with from 2 and lying_parts 3,
    // only part 2 is turned.
    if (pick_up.rotation_z && j < lying_parts) part.set_local_euler_angles({0, 0, *pick_up.rotation_z});
    if (pick_up.scale) part.set_local_scale(*pick_up.scale);
  }
}

void PartPlacement::show_holder_of(PartList& parts, int index) {
  if (GameObject* part = lists_.object(parts, index, "A part list")) {
    if (Transform* holder = part->transform().parent()) holder->game_object().set_active(true);
  }
}

void PartPlacement::start(Stage stage, std::function<void()> stage_end) {
  stage_ = stage;
  stage_end_ = std::move(stage_end);
  owner_.start_routine(run());
}

bool PartPlacement::stage_running() const {
  return *truck_.Button_Press_Counter >= 0 && *truck_.Button_Press_Counter < truck_.stages;
}

// One part's run: the wait, then the lift. A part missing from a short list still takes its time, so
// the stage keeps its rhythm and ends.
Routine PartPlacement::run() {
  co_await wait_seconds(stage_.flight.interval);
  // The counter is read after the wait, so a press that takes it out of range meanwhile ends the
  // chain here: no part is lifted, no further run starts and stage_end is not called.
  if (!stage_running()) co_return;
  const int index = *truck_.Pillar_Index;
  GameObject* part = lists_.object(*stage_.parts, index, "A part list");
  if (part) grow(*part, index);
  if (stage_.flight.load_moment == LoadMoment::WithTheLift) hide_next_load_item();
  if (!part) {
    co_await wait_seconds(stage_.flight.rise_seconds);
    at_the_top(nullptr, index);
    co_return;
  }
  Transform& lifted = part->transform();
  tween::local_move_y(lifted, lifted.local_position().y + stage_.flight.rise, stage_.flight.rise_seconds)
      .on_complete([this, part, index] { at_the_top(part, index); });
}

void PartPlacement::grow(GameObject& part, int index) const {
  Resize change = stage_.flight.grow;
  // Works on a copy, so the override for a lying part leaves the stage's own grow setting intact
  // for the parts that stand. The duration still comes from flight.grow.
  if (stage_.flight.lying_grow_to && index < stage_.lying_parts) {
    change.kind = Resize::Kind::To;
    change.amount = *stage_.flight.lying_grow_to;
  }
  resize(part.transform(), change);
}

void PartPlacement::at_the_top(GameObject* part, int index) {
  if (stage_.flight.load_moment == LoadMoment::AtTheTop) hide_next_load_item();
  if (part) {
    if (index < stage_.lying_parts) turn(*part, index);
    hop(*part, index);
  }
  *truck_.Pillar_Index += 1;
  // The index has already moved on: with last 3, part 2 leaves it at 3 and another run starts,
  // while part 3 leaves it at 4 and the stage ends.
  if (*truck_.Pillar_Index <= stage_.last) owner_.start_routine(run());
  else if (stage_end_) stage_end_();
}

void PartPlacement::hide_next_load_item() {
  int& count = *truck_.Inner_Rods_In_Truck_Counter;
  // The counter moves before it serves as an index. Counting up from -1 hides item 0 first;
  // counting down from a load of 6 hides item 5 first.
  count += truck_.load_counts_down ? -1 : 1;
  for (PartList* load : {truck_.static_load, truck_.animated_load})
    if (GameObject* item = lists_.object(*load, count, "A load-item list")) item->set_active(false);
}

void PartPlacement::turn(GameObject& part, int index) {
  const Turn& turn = stage_.flight.turn;
  if (turn.kind == Turn::Kind::ToAngle) {
    tween::local_rotate(part.transform(), {0, 0, turn.z}, turn.seconds);
  } else if (turn.kind == Turn::Kind::ToRecordedPose) {
    if (Vec3* pose = lists_.at(*stage_.poses, index, "A pose list")) tween::local_rotate(part.transform(), *pose, turn.seconds);
  }
}

void PartPlacement::hop(GameObject& part, int index) {
  const Flight& flight = stage_.flight;
  // Copied into the callbacks below, which run after hop() has returned.
  const Ref<AudioSource> sound = *truck_.Move_Sound;
  const MoveSound when = flight.move_sound;
  // A part without a place makes no jump, and so no landing sound, but it still settles in size.
  if (Vec3* place = lists_.at(*stage_.places, index, "A place list")) {
    TweenHandle jump = tween::local_jump(part.transform(), *place, flight.jump_height, 1, flight.jump_seconds)
                           .set_ease(flight.jump_ease);
    if (when == MoveSound::OnLanding) jump.on_complete([sound, when] { play_move_sound(sound, when); });
  }
  TweenHandle settle = resize(part.transform(), flight.settle);
  if (when == MoveSound::AfterSettlingUnlessPlaying) settle.on_complete([sound, when] { play_move_sound(sound, when); });
}

}  // namespace part_placement
