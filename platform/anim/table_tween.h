#pragma once
// The argument-table tween library: each call starts one tween on an object from a table of named
// arguments.
//   table_tween::scale_to(title, {{"x", 1.1f}, {"y", 1.1f}, {"time", 1.0}, {"easetype", "linear"},
//                                 {"looptype", "pingPong"}});
// Arguments: x, y, z (one axis each) or position / scale / rotation / amount (a Vec3); time (seconds,
// default 1) or speed (units or degrees per second); delay; easetype (a name such as "linear",
// "easeInOutSine", or an Ease; default out-expo); looptype ("none", "loop", "pingPong", or a
// TableLoopType); islocal (bool, move and rotate); oncomplete (a method name), oncompletetarget (a
// GameObject*, default the tween's own object), oncompleteparams (any value passed to the method).
// The completion method is sent to the behaviours of its target as a message; with "loop" and
// "pingPong" it is sent at the end of every loop.
// A tween runs on scaled time while its object is active in the hierarchy, whatever becomes of the
// behaviour that started it; it ends quietly when its object is destroyed.
#include "platform/anim/ease.h"
#include "platform/anim/tween_args.h"

namespace engine {

class GameObject;

enum class TableLoopType { None, Loop, PingPong };

namespace table_tween {

void move_to(GameObject& target, const TweenArgs& args);
void move_from(GameObject& target, const TweenArgs& args);  // puts the object at the given place now
void scale_to(GameObject& target, const TweenArgs& args);
void scale_from(GameObject& target, const TweenArgs& args);
void rotate_to(GameObject& target, const TweenArgs& args);  // degrees, the shortest way
void rotate_from(GameObject& target, const TweenArgs& args);
void rotate_by(GameObject& target, const TweenArgs& args);  // whole turns: z 2 turns twice about z

// Every argument-table tween of the object: removed, held, or let go on.
int stop(GameObject& target);
int pause(GameObject& target);
int resume(GameObject& target);
[[nodiscard]] int count(const GameObject& target);

}  // namespace table_tween
}  // namespace engine
