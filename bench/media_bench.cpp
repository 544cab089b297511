// Cost of a frame with many sound sources and particle systems playing, and of asking them about it.
#include <benchmark/benchmark.h>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"

namespace {

using namespace engine;

constexpr int kCount = 200;

struct MediaScene {
  Engine engine;
  std::vector<AudioSource*> sources;
  std::vector<ParticleSystem*> particles;

  explicit MediaScene(bool with_media) {
    engine.scenes().register_scene("Bench", [&](Engine& e) {
      if (!with_media) return;
      for (int i = 0; i < kCount; ++i) {
        auto& source = e.create_object("Sound" + std::to_string(i)).add_component<AudioSource>();
        source.set_clip(AudioClip{"clip", 0.5 + i % 7});
        source.set_loop(i % 2 == 0);  // half loop, half end and are replayed below
        sources.push_back(&source);
        auto& ps = e.create_object("Particles" + std::to_string(i)).add_component<ParticleSystem>();
        ps.set_loop(i % 2 == 0);
        ps.set_duration(0.5 + i % 5);
        particles.push_back(&ps);
      }
    });
    engine.boot();
    for (auto* s : sources) s->play();
    for (auto* p : particles) p->play();
    engine.step_frame();
  }
};

// The bare engine frame, for comparison.
void BM_EmptyFrame(benchmark::State& state) {
  MediaScene scene(false);
  for (auto _ : state) scene.engine.step_frame();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// 200 sources and 200 particle systems playing through a frame.
void BM_MediaFrame(benchmark::State& state) {
  MediaScene scene(true);
  for (auto _ : state) scene.engine.step_frame();
}
BENCHMARK(BM_MediaFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same frame with every source and system asked whether it plays, and replayed when it ended,
// as game scripts do ("play unless it is playing").
void BM_MediaFrameWithQueries(benchmark::State& state) {
  MediaScene scene(true);
  for (auto _ : state) {
    scene.engine.step_frame();
    for (auto* s : scene.sources)
      if (!s->is_playing()) s->play();
    for (auto* p : scene.particles)
      if (!p->is_playing()) p->play();
  }
}
BENCHMARK(BM_MediaFrameWithQueries)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
