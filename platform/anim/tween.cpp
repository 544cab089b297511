/*
 * Turns the library's free functions into requests to a TweenManager. Creating calls fill a
 * NewTween through transform_tween() or component_tween(), add settings such as a shape or a
 * rotate mode, and hand it over; control calls build a filter of object, id or both. Start values
 * are not read here: the manager takes them when the tween starts.
 */
#include "platform/anim/tween.h"

#include <typeinfo>

#include "platform/anim/animation_systems.h"
#include "platform/anim/tween_manager.h"
#include "platform/core/animatable.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace engine {

// Reduces a transform or component to its owning object, so the filters compare one kind of
// pointer. The pointer is plain and keeps nothing alive, so a TweenTarget must not outlive the
// object.
TweenTarget::TweenTarget(const Transform& transform) : object_(&transform.game_object()) {}
TweenTarget::TweenTarget(const Component& component) : object_(&component.game_object()) {}

namespace tween {
namespace {

constexpr unsigned kX = 1, kY = 2, kZ = 4, kAll = 7;

TweenManager& manager_of(const GameObject& object) { return tween_manager(object.engine()); }
// An id or the time scale names no object to take an engine from, so those calls act on the engine
// that is current at the time.
TweenManager& current_manager() { return tween_manager(Engine::current()); }

// Fills the parts that transform tweens share and returns the request without adding it, so
// callers can still change it. The life token tells the manager and the handles when the owner is
// gone.
NewTween transform_tween(Transform& transform, TweenProperty property, Vec3 to, double duration, unsigned axes = kAll) {
  NewTween t;
  GameObject& owner = transform.game_object();
  t.details.target = &owner;
  t.details.life = owner.life_token();
  t.details.end = to;
  t.record.target.transform = &transform;
  t.record.property = property;
  t.record.axes = static_cast<std::uint8_t>(axes);
  t.record.duration = duration;
  return t;
}

TweenHandle add(Transform& transform, NewTween t) { return manager_of(transform.game_object()).add(std::move(t)); }

TweenHandle transform_tween_handle(Transform& transform, TweenProperty property, Vec3 to, double duration,
                                   unsigned axes = kAll) {
  return add(transform, transform_tween(transform, property, to, duration, axes));
}

// A component tween: identity is the owning object, life is the component's own.
template <class Animatable>
NewTween component_tween(Animatable& target, TweenProperty property, float to, double duration) {
  // Casts sideways from the animatable interface to Component to find the owner. A type that has
  // the interface but is no Component gives null, and the throw comes before the manager has seen
  // a tween.
  auto* component = dynamic_cast<Component*>(&target);
  if (!component) throw EngineError(std::string("A tween target of type ") + readable_type_name(typeid(target).name()) +
                                    " is not a component of a scene object");
  NewTween t;
  t.details.target = &component->game_object();
  // With the component's own token, destroying just this component ends its tweens while others of
  // the same object run on.
  t.details.life = component->life_token();
  t.details.end = {to, 0, 0};
  t.record.property = property;
  t.record.axes = kX;
  t.record.duration = duration;
  return t;
}

TweenHandle jump_tween(Transform& transform, TweenProperty property, Vec3 to, float power, int jumps, double duration) {
  auto t = transform_tween(transform, property, to, duration);
  t.record.shape = TweenShape::Jump;
  t.details.jump_power = power;
  // The count is at least 1, so 0 or -3 jumps become a single one.
  t.details.jump_count = std::max(1, jumps);
  return add(transform, std::move(t));
}

}  // namespace

TweenHandle move(Transform& tr, Vec3 to, double d) { return transform_tween_handle(tr, TweenProperty::Position, to, d); }
// Only the x bit is set, so the zeros in y and z are fillers and not end values. The other
// one-axis functions work the same way.
TweenHandle move_x(Transform& tr, float to, double d) {
  return transform_tween_handle(tr, TweenProperty::Position, {to, 0, 0}, d, kX);
}
TweenHandle move_y(Transform& tr, float to, double d) {
  return transform_tween_handle(tr, TweenProperty::Position, {0, to, 0}, d, kY);
}
TweenHandle move_z(Transform& tr, float to, double d) {
  return transform_tween_handle(tr, TweenProperty::Position, {0, 0, to}, d, kZ);
}
TweenHandle local_move(Transform& tr, Vec3 to, double d) {
  return transform_tween_handle(tr, TweenProperty::LocalPosition, to, d);
}
// With a single axis bit the manager can't call the local setters directly, which needs all three
// bits, and uses its general writer.
TweenHandle local_move_x(Transform& tr, float to, double d) {
  return transform_tween_handle(tr, TweenProperty::LocalPosition, {to, 0, 0}, d, kX);
}
TweenHandle local_move_y(Transform& tr, float to, double d) {
  return transform_tween_handle(tr, TweenProperty::LocalPosition, {0, to, 0}, d, kY);
}
TweenHandle local_move_z(Transform& tr, float to, double d) {
  return transform_tween_handle(tr, TweenProperty::LocalPosition, {0, 0, to}, d, kZ);
}

// Builds and adds in two steps, because the mode has to be in the details before add() moves them
// into the manager.
TweenHandle rotate(Transform& tr, Vec3 to, double d, RotateMode mode) {
  auto t = transform_tween(tr, TweenProperty::Rotation, to, d);
  t.details.rotate_mode = mode;
  return add(tr, std::move(t));
}
TweenHandle local_rotate(Transform& tr, Vec3 to, double d, RotateMode mode) {
  auto t = transform_tween(tr, TweenProperty::LocalRotation, to, d);
  t.details.rotate_mode = mode;
  return add(tr, std::move(t));
}

TweenHandle scale(Transform& tr, Vec3 to, double d) {
  return transform_tween_handle(tr, TweenProperty::LocalScale, to, d);
}
TweenHandle scale(Transform& tr, float uniform, double d) {
  return transform_tween_handle(tr, TweenProperty::LocalScale, {uniform, uniform, uniform}, d);
}
TweenHandle scale_x(Transform& tr, float to, double d) {
  return transform_tween_handle(tr, TweenProperty::LocalScale, {to, 0, 0}, d, kX);
}
TweenHandle scale_y(Transform& tr, float to, double d) {
  return transform_tween_handle(tr, TweenProperty::LocalScale, {0, to, 0}, d, kY);
}
TweenHandle scale_z(Transform& tr, float to, double d) {
  return transform_tween_handle(tr, TweenProperty::LocalScale, {0, 0, to}, d, kZ);
}

TweenHandle jump(Transform& tr, Vec3 to, float power, int jumps, double d) {
  return jump_tween(tr, TweenProperty::Position, to, power, jumps, d);
}
TweenHandle local_jump(Transform& tr, Vec3 to, float power, int jumps, double d) {
  return jump_tween(tr, TweenProperty::LocalPosition, to, power, jumps, d);
}

// The empty end value is a filler, as a shake comes back to where it began. The settings are
// passed on as given, without range checks here.
TweenHandle shake_position(Transform& tr, double d, Vec3 strength, int vibrato, float randomness, bool snapping,
                           bool fade_out) {
  auto t = transform_tween(tr, TweenProperty::LocalPosition, {}, d);
  t.record.shape = TweenShape::Shake;
  t.details.shake_strength = strength;
  t.details.shake_vibrato = vibrato;
  t.details.shake_randomness = randomness;
  t.details.shake_snapping = snapping;
  t.details.shake_fade_out = fade_out;
  return add(tr, std::move(t));
}
TweenHandle shake_position(Transform& tr, double d, float strength, int vibrato, float randomness, bool snapping,
                           bool fade_out) {
  // One strength counts for all three axes, z included: 0.5 becomes {0.5, 0.5, 0.5}.
  return shake_position(tr, d, Vec3{strength, strength, strength}, vibrato, randomness, snapping, fade_out);
}

TweenHandle fade(AlphaAnimatable& target, float alpha, double d) {
  auto t = component_tween(target, TweenProperty::Alpha, alpha, d);
  // component_tween() leaves the target pointer unset because its type depends on the property.
  // Each caller must store the pointer that belongs to the property it passed.
  t.record.target.alpha = &target;
  // The manager is looked up before t is moved into the parameter of add(), so reading the details
  // here is in order.
  return manager_of(*t.details.target).add(std::move(t));
}
TweenHandle fill(FillAnimatable& target, float amount, double d) {
  auto t = component_tween(target, TweenProperty::Fill, amount, d);
  t.record.target.fill = &target;
  return manager_of(*t.details.target).add(std::move(t));
}
TweenHandle fade_volume(VolumeAnimatable& target, float volume, double d) {
  auto t = component_tween(target, TweenProperty::Volume, volume, d);
  t.record.target.volume = &target;
  return manager_of(*t.details.target).add(std::move(t));
}

// An empty second field in the filter means any id, and a null object in the calls below means any
// object. A filter with both reaches only tweens that match both.
int kill(TweenTarget target, bool complete) { return manager_of(target.object()).kill({&target.object(), {}}, complete); }
int kill(std::string_view id, bool complete) { return current_manager().kill({nullptr, id}, complete); }
int pause(TweenTarget target) { return manager_of(target.object()).pause({&target.object(), {}}); }
int pause(std::string_view id) { return current_manager().pause({nullptr, id}); }
int pause(TweenTarget target, std::string_view id) { return manager_of(target.object()).pause({&target.object(), id}); }
// The result also counts completed tweens that were kept, since the filter leaves out only killed
// ones. Playing just clears their pause; it takes restart() to run them again.
int play(TweenTarget target) { return manager_of(target.object()).play({&target.object(), {}}); }
int play(std::string_view id) { return current_manager().play({nullptr, id}); }
int play(TweenTarget target, std::string_view id) { return manager_of(target.object()).play({&target.object(), id}); }
// Restarting also clears a pause and puts a started tween's target back to its start values at
// once. Without include_delay the delay counts as already served.
int restart(TweenTarget target, bool include_delay) {
  return manager_of(target.object()).restart({&target.object(), {}}, include_delay);
}
int restart(std::string_view id, bool include_delay) { return current_manager().restart({nullptr, id}, include_delay); }
int restart(TweenTarget target, std::string_view id, bool include_delay) {
  return manager_of(target.object()).restart({&target.object(), id}, include_delay);
}
// Completing runs the completion callback but leaves it to auto_kill whether the tween goes,
// whereas kill with complete set ends it either way.
int complete(TweenTarget target) { return manager_of(target.object()).complete({&target.object(), {}}); }
int count(TweenTarget target) { return manager_of(target.object()).count({&target.object(), {}}); }

// A negative scale throws an EngineError; 0 is accepted and lets no tween time pass.
void set_time_scale(double scale) { current_manager().set_time_scale(scale); }
double time_scale() { return current_manager().time_scale(); }

}  // namespace tween
}  // namespace engine
