/*
 * Runs table tweens once a frame at the animation stage. update() walks the list, and advance()
 * takes each running tween through its delay, start values and progress; end_leg() then ends or
 * repeats it and sends the completion message. A tween that ends is only flagged as done; the
 * erase at the end of update() takes it out of the list, so indexes stay valid during the pass.
 */
#include "platform/anim/table_tween_system.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kEpsilon = FrameClock::kEpsilon;

Vec3 read(const TableTween& t) {
  const Transform& tr = t.target->transform();
  switch (t.kind) {
    case TableTween::Kind::Move: return t.local ? tr.local_position() : tr.position();
    case TableTween::Kind::Scale: return tr.local_scale();
    case TableTween::Kind::Rotate:
    case TableTween::Kind::RotateBy: return t.local ? tr.local_euler_angles() : tr.euler_angles();
  }
  return {};
}

void write(TableTween& t, Vec3 v) {
  Transform& tr = t.target->transform();
  switch (t.kind) {
    case TableTween::Kind::Move: t.local ? tr.set_local_position(v) : tr.set_position(v); break;
    case TableTween::Kind::Scale: tr.set_local_scale(v); break;
    case TableTween::Kind::Rotate:
    case TableTween::Kind::RotateBy: t.local ? tr.set_local_euler_angles(v) : tr.set_euler_angles(v); break;
  }
}

// Brings an angle difference into -180..180 so a rotation takes the short way: from 350 to 10 the
// difference is -340, and adding 360 gives a turn of 20.
float shortest_turn(float degrees) {
  float d = std::fmod(degrees, 360.f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

// An axis whose bit is clear gets its current value as its end, so apply() keeps writing the value
// it had at the start.
Vec3 pick(Vec3 wanted, Vec3 current, unsigned axes) {
  return {axes & 1 ? wanted.x : current.x, axes & 2 ? wanted.y : current.y, axes & 4 ? wanted.z : current.z};
}

}  // namespace

TableTweenSystem::TableTweenSystem(Engine& engine) : engine_(engine) {
  engine_.add_stage_hook(FrameStage::Animation, [this] { update(); });
}

void TableTweenSystem::add(std::unique_ptr<TableTween> tween) {
  // update() skips a tween in this frame, so it first moves in the next one.
  tween->hold_frame = engine_.clock().frame_count();
  tweens_.push_back(std::move(tween));
}

int TableTweenSystem::stop(const GameObject& target) {
  int n = 0;
  for (auto& t : tweens_) {
    if (t->done || t->target.get_if_alive() != &target) continue;
    t->done = true;
    ++n;
  }
  return n;
}

int TableTweenSystem::pause(const GameObject& target, bool paused) {
  int n = 0;
  for (auto& t : tweens_) {
    if (t->done || t->target.get_if_alive() != &target) continue;
    t->paused = paused;
    ++n;
  }
  return n;
}

int TableTweenSystem::count(const GameObject& target) const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const auto& t) {
    return !t->done && t->target.get_if_alive() == &target;
  }));
}

void TableTweenSystem::update() {
  const long frame = engine_.clock().frame_count();
  const double dt = engine_.clock().delta_time();
  // Completion messages may add tweens during the loop. The fixed count leaves those for the next
  // frame, and the pointer t survives a growing vector because the vector holds unique_ptrs.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TableTween* t = tweens_[i].get();
    if (t->done) continue;
    GameObject* object = t->target.get_if_alive();
    if (!object) {
      t->done = true;
      continue;
    }
    if (t->paused || t->hold_frame == frame || !object->active_in_hierarchy()) continue;
    advance(*t, dt);
  }
  std::erase_if(tweens_, [](const auto& t) { return t->done; });
}

void TableTweenSystem::advance(TableTween& t, double dt) {
  if (t.delay_elapsed + kEpsilon < t.delay) {
    t.delay_elapsed += dt;
    if (t.delay_elapsed + kEpsilon < t.delay) return;
    // The part of the frame after the delay goes to the tween: with a delay of 0.5, 0.48 elapsed
    // and dt 0.05, it gets 0.03.
    dt = std::max(0.0, t.delay_elapsed - t.delay);
  }
  if (!t.started) start(t);
  t.elapsed += dt;
  if (t.time <= 0 || t.elapsed + kEpsilon >= t.time) {
    apply(t, 1);
    end_leg(t);
    return;
  }
  apply(t, static_cast<float>(t.elapsed / t.time));
}

void TableTweenSystem::start(TableTween& t) {
  t.started = true;
  const Vec3 current = read(t);
  t.from = current;
  if (t.kind == TableTween::Kind::RotateBy) {
    t.to = current + t.value;
  } else {
    t.to = pick(t.value, current, t.axes);
    if (t.kind == TableTween::Kind::Rotate)
      t.to = t.from + Vec3{shortest_turn(t.to.x - t.from.x), shortest_turn(t.to.y - t.from.y),
                           shortest_turn(t.to.z - t.from.z)};
  }
  // A distance of 10 at speed 4 takes 2.5 seconds. A distance of 0 gives time 0, which advance()
  // treats as a finished leg without dividing by it.
  if (t.speed > 0) t.time = distance(t.from, t.to) / t.speed;
}

void TableTweenSystem::apply(TableTween& t, float progress) {
  // On the way back the progress is mirrored before easing, so the curve runs backwards too: 0.25
  // is eased as 0.75.
  const float e = ease_value(t.ease, t.reverse ? 1 - progress : progress);
  if (t.kind == TableTween::Kind::RotateBy) {
    // A turn is added to the rotation the object has now, so a script that holds the angle between
    // limits while the turn goes on keeps it there.
    const Vec3 turn = (t.to - t.from) * e;
    write(t, read(t) + (turn - t.added));
    t.added = turn;
    return;
  }
  write(t, t.from + (t.to - t.from) * e);
}

void TableTweenSystem::end_leg(TableTween& t) {
  switch (t.loop) {
    case TableLoopType::None: t.done = true; break;
    case TableLoopType::Loop: t.elapsed = 0; break;
    case TableLoopType::PingPong:
      t.elapsed = 0;
      t.reverse = !t.reverse;
      break;
  }
  // Looping tweens get here at the end of each leg, so their message is sent once per leg.
  if (t.on_complete.empty()) return;
  // A receiver that was named but has since been destroyed gets no message; the tween's own object
  // does not stand in for it.
  GameObject* receiver = t.on_complete_target.unchecked() ? t.on_complete_target.get_if_alive() : t.target.get_if_alive();
  if (!receiver) return;
  guarded_call(engine_, {nullptr, receiver, t.on_complete}, [&] {
    if (t.has_params) receiver->send_message(t.on_complete, t.on_complete_params);
    else receiver->send_message(t.on_complete);
  });
}

}  // namespace engine
