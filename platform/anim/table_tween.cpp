#include "platform/anim/table_tween.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <typeinfo>

#include "platform/anim/animation_systems.h"
#include "platform/anim/table_tween_system.h"
#include "platform/core/game_object.h"

namespace engine::table_tween {
namespace {

using Kind = TableTween::Kind;

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Reads one table for one call, with errors that name the call and the argument.
class ArgReader {
 public:
  ArgReader(std::string_view call, const char* vector_name) : call_(call), vector_name_(vector_name) {}

  void read(const TweenArgs& args, TableTween& t) {
    for (const auto& [name, value] : args.entries()) read_one(lower(name), name, value, t);
  }
  [[nodiscard]] bool has_time() const { return has_time_; }

 private:
  [[noreturn]] void fail(const std::string& name, const std::string& what) const {
    throw TweenArgumentError("Argument '" + name + "' of " + std::string(call_) + ": " + what);
  }
  [[noreturn]] void wrong_type(const std::string& name, const std::any& value, const char* expected) const {
    fail(name, std::string("expected ") + expected + ", got " + readable_type_name(value.type().name()));
  }

  double number(const std::string& name, const std::any& v) const {
    if (auto* d = std::any_cast<double>(&v)) return *d;
    if (auto* f = std::any_cast<float>(&v)) return *f;
    if (auto* i = std::any_cast<int>(&v)) return *i;
    wrong_type(name, v, "a number");
  }
  std::optional<std::string> text(const std::any& v) const {
    if (auto* s = std::any_cast<std::string>(&v)) return *s;
    if (auto* c = std::any_cast<const char*>(&v)) return std::string(*c);
    if (auto* sv = std::any_cast<std::string_view>(&v)) return std::string(*sv);
    return std::nullopt;
  }
  Vec3 vector(const std::string& name, const std::any& v) const {
    if (auto* p = std::any_cast<Vec3>(&v)) return *p;
    if (auto* p = std::any_cast<Vec2>(&v)) return Vec3(*p);
    wrong_type(name, v, "a Vec3");
  }

  void axis(unsigned bit, float value, TableTween& t) {
    t.axes = (has_axis_ ? t.axes : 0u) | bit;
    has_axis_ = true;
    if (bit == 1) t.value.x = value;
    if (bit == 2) t.value.y = value;
    if (bit == 4) t.value.z = value;
  }

  void read_one(const std::string& key, const std::string& name, const std::any& v, TableTween& t) {
    if (key == "x" || key == "y" || key == "z") {
      axis(key == "x" ? 1u : key == "y" ? 2u : 4u, static_cast<float>(number(name, v)), t);
    } else if (key == vector_name_) {
      t.value = vector(name, v);
      t.axes = 0b111;
      has_axis_ = true;
    } else if (key == "time") {
      t.time = number(name, v);
      has_time_ = true;
    } else if (key == "speed") {
      t.speed = number(name, v);
    } else if (key == "delay") {
      t.delay = number(name, v);
    } else if (key == "easetype") {
      t.ease = ease(name, v);
    } else if (key == "looptype") {
      t.loop = loop_type(name, v);
    } else if (key == "islocal" && t.kind != Kind::Scale) {
      auto* b = std::any_cast<bool>(&v);
      if (!b) wrong_type(name, v, "a bool");
      t.local = *b;
    } else if (key == "oncomplete") {
      auto method = text(v);
      if (!method) wrong_type(name, v, "a method name");
      t.on_complete = *method;
    } else if (key == "oncompletetarget") {
      auto* object = std::any_cast<GameObject*>(&v);
      if (!object) wrong_type(name, v, "a GameObject*");
      t.on_complete_target = *object;
    } else if (key == "oncompleteparams") {
      t.on_complete_params = v;
      t.has_params = true;
    } else {
      fail(name, "no such argument");
    }
  }

  Ease ease(const std::string& name, const std::any& v) const {
    if (auto* e = std::any_cast<Ease>(&v)) return *e;
    auto s = text(v);
    if (!s) wrong_type(name, v, "an ease name");
    if (auto e = ease_from_name(*s)) return *e;
    fail(name, "unknown ease '" + *s + "'");
  }

  TableLoopType loop_type(const std::string& name, const std::any& v) const {
    if (auto* l = std::any_cast<TableLoopType>(&v)) return *l;
    auto s = text(v);
    if (!s) wrong_type(name, v, "a loop type name");
    const std::string key = lower(*s);
    if (key == "none") return TableLoopType::None;
    if (key == "loop") return TableLoopType::Loop;
    if (key == "pingpong") return TableLoopType::PingPong;
    fail(name, "unknown loop type '" + *s + "' (none, loop or pingPong)");
  }

  std::string_view call_;
  std::string vector_name_;
  bool has_axis_ = false;
  bool has_time_ = false;
};

std::unique_ptr<TableTween> parse(GameObject& target, Kind kind, std::string_view call, const TweenArgs& args) {
  auto t = std::make_unique<TableTween>();
  t->target = target;
  t->kind = kind;
  const char* vector_name = kind == Kind::Move ? "position" : kind == Kind::Scale ? "scale"
                            : kind == Kind::Rotate ? "rotation" : "amount";
  ArgReader reader(call, vector_name);
  reader.read(args, *t);
  if (kind == Kind::RotateBy) t->value = t->value * 360.f;
  if (reader.has_time()) t->speed = 0;  // time wins over speed when both are given
  return t;
}

Vec3 current_value(const TableTween& t) {
  const Transform& tr = t.target->transform();
  if (t.kind == Kind::Move) return t.local ? tr.local_position() : tr.position();
  if (t.kind == Kind::Scale) return tr.local_scale();
  return t.local ? tr.local_euler_angles() : tr.euler_angles();
}

void set_value(const TableTween& t, Vec3 v) {
  Transform& tr = t.target->transform();
  if (t.kind == Kind::Move) t.local ? tr.set_local_position(v) : tr.set_position(v);
  else if (t.kind == Kind::Scale) tr.set_local_scale(v);
  else t.local ? tr.set_local_euler_angles(v) : tr.set_euler_angles(v);
}

void launch(GameObject& target, std::unique_ptr<TableTween> t) {
  table_tween_system(target.engine()).add(std::move(t));
}

void to(GameObject& target, Kind kind, std::string_view call, const TweenArgs& args) {
  launch(target, parse(target, kind, call, args));
}

// Puts the object at the given value now and tweens it back to where it was.
void from(GameObject& target, Kind kind, std::string_view call, const TweenArgs& args) {
  auto t = parse(target, kind, call, args);
  const Vec3 original = current_value(*t);
  const Vec3 given = t->value;
  const unsigned axes = t->axes;
  set_value(*t, {axes & 1 ? given.x : original.x, axes & 2 ? given.y : original.y, axes & 4 ? given.z : original.z});
  t->value = original;
  launch(target, std::move(t));
}

}  // namespace

void move_to(GameObject& target, const TweenArgs& args) { to(target, Kind::Move, "move_to", args); }
void move_from(GameObject& target, const TweenArgs& args) { from(target, Kind::Move, "move_from", args); }
void scale_to(GameObject& target, const TweenArgs& args) { to(target, Kind::Scale, "scale_to", args); }
void scale_from(GameObject& target, const TweenArgs& args) { from(target, Kind::Scale, "scale_from", args); }
void rotate_to(GameObject& target, const TweenArgs& args) { to(target, Kind::Rotate, "rotate_to", args); }
void rotate_from(GameObject& target, const TweenArgs& args) { from(target, Kind::Rotate, "rotate_from", args); }
void rotate_by(GameObject& target, const TweenArgs& args) { to(target, Kind::RotateBy, "rotate_by", args); }

int stop(GameObject& target) { return table_tween_system(target.engine()).stop(target); }
int pause(GameObject& target) { return table_tween_system(target.engine()).pause(target, true); }
int resume(GameObject& target) { return table_tween_system(target.engine()).pause(target, false); }
int count(const GameObject& target) { return table_tween_system(target.engine()).count(target); }

}  // namespace engine::table_tween
