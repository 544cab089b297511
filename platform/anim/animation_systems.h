#pragma once

namespace engine {

class AnimatorSystem;
class Engine;
class TableTweenSystem;
class TweenManager;

// The animation layer's systems, made together on first use of any of them. Each adds a hook to
// FrameStage::Animation; making all three at once keeps one from being added while those hooks run
// (as when a tween's completion enables the scene's first animator).
TweenManager& tween_manager(Engine& engine);
TableTweenSystem& table_tween_system(Engine& engine);
AnimatorSystem& animator_system(Engine& engine);

}  // namespace engine
