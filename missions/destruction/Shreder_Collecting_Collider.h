#pragma once
#include <cstdint>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "shell/scene_fields.h"

// The trigger at the shredder's mouth. Every debris item it touches hops into the mouth and shrinks
// away while the crushing plays and stones tumble out; the first item swallowed speeds every fluent
// tween up to 2.5 until the mission sets the library's time scale back. The mission switches the
// collector's object on for the crawl and off after it.
class Shreder_Collecting_Collider : public engine::Behaviour, public SceneFields {
 public:
  static constexpr const char* kOwnName = "ShrederCollectingCollider";  // any other name takes nothing
  static constexpr const char* kDebrisTag = "DebrisItems";
  static constexpr double kCrawlTimeScale = 2.5;

  static inline engine::Ref<Shreder_Collecting_Collider> instance;

  engine::Ref<engine::GameObject> Shreder_Holder;  // its local position anchors the hop and the stones
  engine::Ref<engine::ParticleSystem> Stone_Crushing_Particles;
  engine::Ref<engine::AudioSource> item_Pick_Crusher_Sound;
  engine::Ref<engine::AudioSource> Truck_StoneCrush_Sound;  // may be unset; started once, never stopped here
  std::string Stone_Prefeb;                                 // resource path of the stone template
  engine::Ref<engine::GameObject> Stone_Parent;

  std::int32_t counter_01 = 0;     // items taken in this scene
  std::int32_t stone_counter = 0;  // running number in the stones' names

  Shreder_Collecting_Collider();
  void start() override;
  void on_trigger_enter_2d(engine::Collider2D& other) override;

 private:
  engine::Routine Stone_Instantiate(engine::Vec3 pos);
  void make_stone(engine::Vec3 pos);
  void swallow(engine::GameObject& item);
};
