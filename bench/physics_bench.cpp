// Cost of a physics step in a busy scene, and of hit-testing a tap among many colliders.
#include <benchmark/benchmark.h>
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_wheel_joint.h>
#include <box2d/b2_world.h>

#include <memory>
#include <unordered_map>

#include "bench/beside_baseline.h"

#include "platform/core/behaviour.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/physics/wheel_joint_2d.h"
#include "platform/ui/event_system.h"
#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/canvas_group.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/rect_transform.h"

namespace {

using namespace engine;

class Counter : public Behaviour {
 public:
  void on_trigger_enter_2d(Collider2D&) override { ++events; }
  void on_trigger_stay_2d(Collider2D&) override { ++events; }
  void on_collision_stay_2d(const Collision2D&) override { ++events; }
  long events = 0;
};

// Hears only enters, as most of the game's listeners do.
class EnterCounter : public Behaviour {
 public:
  void on_trigger_enter_2d(Collider2D&) override { ++events; }
  void on_collision_enter_2d(const Collision2D&) override { ++events; }
  long events = 0;
};

void box(GameObject& o, Vec2 size, bool trigger = false) {
  auto& b = o.add_component<BoxCollider2D>();
  b.set_size(size);
  b.set_is_trigger(trigger);
}

void build_truck(Engine& e) {
  auto& root = e.create_object("Truck");
  root.transform().set_position({-3000, 0});
  auto& chassis = e.create_object("Chassis", &root);
  chassis.transform().set_local_position({0, 60});
  chassis.add_component<RigidBody2D>().set_mass(20);
  box(chassis, {240, 60});
  chassis.add_component<Counter>();
  for (float x : {-80.0f, 80.0f}) {
    auto& wheel = e.create_object("Wheel", &root);
    wheel.transform().set_local_position({x, 25});
    wheel.add_component<RigidBody2D>().set_mass(2);
    wheel.add_component<CircleCollider2D>().set_radius(25);
    auto& joint = chassis.add_component<WheelJoint2D>();
    joint.set_connected_body(wheel.get_component<RigidBody2D>());
    joint.set_anchor({x, -35});
    joint.set_suspension({0.7f, 8, 90});
    joint.set_use_motor(true);
    joint.set_motor({-360, 5e5f});
  }
}

// A copy of a Box2D world made with Box2D alone: the same bodies, fixtures and wheel joints.
std::unique_ptr<b2World> copy_world(b2World& source) {
  auto copy = std::make_unique<b2World>(source.GetGravity());
  copy->SetAllowSleeping(source.GetAllowSleeping());
  copy->SetContinuousPhysics(source.GetContinuousPhysics());
  std::unordered_map<const b2Body*, b2Body*> bodies;
  for (b2Body* b = source.GetBodyList(); b; b = b->GetNext()) {
    b2BodyDef def;
    def.type = b->GetType();
    def.position = b->GetPosition();
    def.angle = b->GetAngle();
    def.linearVelocity = b->GetLinearVelocity();
    def.angularVelocity = b->GetAngularVelocity();
    def.awake = b->IsAwake();
    def.enabled = b->IsEnabled();
    def.gravityScale = b->GetGravityScale();
    def.linearDamping = b->GetLinearDamping();
    def.angularDamping = b->GetAngularDamping();
    b2Body* made = copy->CreateBody(&def);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fixture;
      fixture.shape = f->GetShape();
      fixture.density = f->GetDensity();
      fixture.friction = f->GetFriction();
      fixture.restitution = f->GetRestitution();
      fixture.isSensor = f->IsSensor();
      fixture.filter = f->GetFilterData();
      made->CreateFixture(&fixture);
    }
    b2MassData mass;
    b->GetMassData(&mass);
    made->SetMassData(&mass);
    bodies[b] = made;
  }
  for (b2Joint* j = source.GetJointList(); j; j = j->GetNext()) {
    auto* wheel = dynamic_cast<b2WheelJoint*>(j);
    if (!wheel) continue;
    b2WheelJointDef def;
    def.Initialize(bodies[wheel->GetBodyA()], bodies[wheel->GetBodyB()], wheel->GetAnchorA(), wheel->GetLocalAxisA());
    def.localAnchorA = wheel->GetLocalAnchorA();
    def.localAnchorB = wheel->GetLocalAnchorB();
    def.enableMotor = wheel->IsMotorEnabled();
    def.motorSpeed = wheel->GetMotorSpeed();
    def.maxMotorTorque = wheel->GetMaxMotorTorque();
    def.stiffness = wheel->GetStiffness();
    def.damping = wheel->GetDamping();
    def.enableLimit = wheel->IsLimitEnabled();
    def.lowerTranslation = wheel->GetLowerLimit();
    def.upperTranslation = wheel->GetUpperLimit();
    copy->CreateJoint(&def);
  }
  return copy;
}

// 200 dynamic boxes resting on the ground (200 contacts), a driving wheel-joint truck and 50 static
// triggers, half of them over boxes. Argument 0 keeps every body awake (the worst case); 1 lets resting
// bodies sleep, as they do by default; 2 lets them sleep and listens to enters only (nobody to the
// stays). The baseline steps a copy of the same world with Box2D alone.
void BM_FixedStep(benchmark::State& state) {
  Engine e;
  const bool enters_only = state.range(0) == 2;
  const auto add_listener = [enters_only](GameObject& o) {
    if (enters_only) o.add_component<EnterCounter>();
    else o.add_component<Counter>();
  };
  e.scenes().register_scene("Bench", [&](Engine& engine) {
    auto& ground = engine.create_object("Ground");
    ground.transform().set_position({0, -50});
    box(ground, {20000, 100});
    for (int i = 0; i < 200; ++i) {
      auto& o = engine.create_object("Box" + std::to_string(i));
      o.transform().set_position({-2000.0f + static_cast<float>(i) * 30, 10});
      o.add_component<RigidBody2D>();
      box(o, {20, 20});
      add_listener(o);
    }
    for (int i = 0; i < 50; ++i) {
      auto& zone = engine.create_object("Zone" + std::to_string(i));
      zone.transform().set_position({-2000.0f + static_cast<float>(i) * 120, i % 2 ? 40.0f : 400.0f});
      box(zone, {60, 60}, true);
      add_listener(zone);
    }
    build_truck(engine);
  });
  e.boot();
  auto& world = e.system<PhysicsWorld>();
  world.box2d().SetAllowSleeping(state.range(0) >= 1);
  e.run_for(1);
  const auto raw = copy_world(world.box2d());
  bench::run_beside_baseline(state, 1, [&] { world.step(); }, [&] { raw->Step(0.02f, 8, 3); });
  state.counters["contacts"] = static_cast<double>(world.contact_count());
  state.counters["bodies"] = static_cast<double>(world.body_count());
}
BENCHMARK(BM_FixedStep)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

// 1,000 static colliders in a grid; one tap's hit test through the main camera. Argument 1 measures the
// first hit test of each frame.
void BM_HitTestTap(benchmark::State& state) {
  const bool first_of_frame = state.range(0) == 1;
  Engine e;
  e.scenes().register_scene("Bench", [](Engine& engine) {
    auto& cam = engine.create_object("Main Camera");
    cam.set_tag("MainCamera");
    cam.transform().set_position({0, 0, -10});
    cam.add_component<Camera>().set_orthographic_size(540);
    for (int i = 0; i < 1000; ++i) {
      auto& o = engine.create_object("Item" + std::to_string(i));
      o.transform().set_position({-950.0f + static_cast<float>(i % 40) * 48, -500.0f + static_cast<float>(i / 40) * 40,
                                  static_cast<float>(i % 3)});
      box(o, {60, 50});  // neighbours overlap, so a tap sees several
    }
  });
  e.boot();
  auto& events = e.system<EventSystem>();
  e.step_frame();
  float x = 0;
  for (auto _ : state) {
    if (first_of_frame) {
      state.PauseTiming();
      e.step_frame();
      state.ResumeTiming();
    }
    x = x > 1800 ? 0 : x + 37;
    benchmark::DoNotOptimize(events.hit_test({x + 50, 500}));
  }
}
BENCHMARK(BM_HitTestTap)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A menu of 20 panels under one canvas, each with a canvas group and 20 overlapping buttons' images;
// one tap's hit test. The baseline is the same test over the elements' screen rectangles and draw
// orders, kept by hand in a vector. Argument 1 measures the first hit test of each frame; 2 the first
// after a frame in which an object outside the UI was made and another destroyed; 3 the first after a
// button moved to another panel (the draw orders change).
void BM_UiHitTest(benchmark::State& state) {
  const long mode = state.range(0);
  Engine e;
  e.scenes().register_scene("Bench", [](Engine& engine) {
    GameObject& canvas = engine.create_object("Canvas");
    canvas.add_component<Canvas>();
    RectTransform::of(canvas);
    for (int p = 0; p < 20; ++p) {
      GameObject& panel = engine.create_object("Panel", &canvas);
      RectTransform::of(panel).set_size_delta({1920, 1080});
      panel.add_component<CanvasGroup>();
      for (int i = 0; i < 20; ++i) {
        GameObject& button = engine.create_object("Button", &panel);
        auto& rt = RectTransform::of(button);
        rt.set_size_delta({160, 120});
        rt.set_anchored_position({-900.0f + static_cast<float>(i * 90 + p * 7), -500.0f + static_cast<float>(p * 50)});
        button.add_component<Image>();
      }
    }
  });
  e.boot();
  auto& events = e.system<EventSystem>();
  e.step_frame();
  struct RawElement {
    Rect rect;
    long order;
  };
  std::vector<RawElement> raw;
  for (Image* image : e.find_objects_of_type<Image>()) raw.push_back({image->rect_transform()->screen_rect(), image->draw_order()});
  float x = 0;
  const GameObject* hit = nullptr;
  GameObject* debris = nullptr;
  const GameObject* canvas = e.find("Canvas");
  const std::vector<GameObject*> panels = canvas->children();
  GameObject* mover = panels.front()->children().front();
  bool moved_out = false;
  bench::run_beside_baseline(
      state, 1,
      [&] {
        x = x > 1800 ? 0 : x + 37;
        hit = events.hit_test({x + 50, 500}).object;
      },
      [&] {
        const RawElement* best = nullptr;
        for (const RawElement& element : raw)
          if (element.rect.contains({x + 50, 500}) && (!best || element.order >= best->order)) best = &element;
        benchmark::DoNotOptimize(best);
      },
      [&] {
        if (mode == 2) {
          if (debris) e.destroy(*debris);
          debris = &e.create_object("Debris");
        } else if (mode == 3) {
          moved_out = !moved_out;
          mover->set_parent(moved_out ? panels.back() : panels.front(), false);
        }
        if (mode >= 1) e.step_frame();
      });
  benchmark::DoNotOptimize(hit);
  state.counters["elements"] = static_cast<double>(raw.size());
}
BENCHMARK(BM_UiHitTest)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

// What a write-back reads of a body's parents: the world point of its local position, the way back
// from a world point and the parents' world angles, for 64 bodies three parents deep (two shift only,
// as most parents in a scene do, one of them turned and scaled in every fourth chain). The engine reads
// each chain listed once; the baseline asks the parent transform itself, which walks up for each.
void BM_ParentChainReads(benchmark::State& state) {
  Engine e;
  std::vector<Transform*> parents;
  e.scenes().register_scene("Bench", [&](Engine& engine) {
    for (int i = 0; i < 64; ++i) {
      GameObject& level = engine.create_object("Level");
      level.transform().set_position({static_cast<float>(i) * 40, 0});
      GameObject& holder = engine.create_object("Holder", &level);
      if (i % 4 == 0) {
        holder.transform().set_local_euler_angles({0, 0, 15});
        holder.transform().set_local_scale({-1, 2, 1});
      }
      GameObject& truck = engine.create_object("Truck", &holder);
      truck.transform().set_local_position({3, -7.5f});
      parents.push_back(&engine.create_object("Body", &truck).transform());
    }
  });
  e.boot();
  std::vector<std::vector<const Transform*>> chains(parents.size());
  for (std::size_t i = 0; i < parents.size(); ++i) TransformChain::list(*parents[i]->parent(), chains[i]);
  float sum = 0;
  float drift = 0;
  bench::run_beside_baseline(
      state, static_cast<double>(parents.size()),
      [&] {
        drift += 0.25f;
        for (const auto& levels : chains) {
          const TransformChain up(levels);
          const Vec3 world = up.transform_point({drift, 60, 0});
          sum += up.inverse_transform_point({world.x + 1, world.y, world.z}).x + up.euler_angles().z;
        }
      },
      [&] {
        for (const Transform* body : parents) {
          const Transform& up = *body->parent();
          const Vec3 world = up.transform_point({drift, 60, 0});
          sum += up.inverse_transform_point({world.x + 1, world.y, world.z}).x + up.euler_angles().z;
        }
      });
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_ParentChainReads)->UseManualTime()->Unit(benchmark::kNanosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
