/*
 * Builds the loading curtain on a canvas of its own and hands its pieces to the Loading component
 * on the full-screen panel. The title, the bar and its frame are made before their pointers are
 * stored, so the component comes back fully wired.
 */
#include "scenes/loading_curtain.h"

#include "platform/anim/table_tween.h"
#include "platform/core/engine.h"
#include "platform/ui/widgets/canvas.h"
#include "scenes/scene_kit.h"
#include "shell/Loading.h"
#include "shell/TweenHelperSplash.h"

using namespace engine;

namespace scenes {

Loading& loading_curtain(Engine& e, bool destroy_banner) {
  constexpr int kAboveTheScene = 40;  // below the policy panel (50) and the no-internet pop-up (100)
  GameObject& root = e.create_object("Loading_Canvas");
  auto& canvas = root.add_component<Canvas>();
  canvas.set_sort_order(kAboveTheScene);
  canvas.set_reference_resolution(kFullScreen);
  // It lets taps through: the mission's first steps (the vehicle's arrival and its hand) run under it.
  GameObject& cover = art(e, "Loading_Panel", root, {0, 0}, kFullScreen).game_object();
  auto& curtain = cover.add_component<Loading>();

  GameObject& title = art(e, "Loading_Title", cover, {0, 75}, {900, 300}).game_object();
  auto& pulse = title.add_component<TweenScaleHelperSplash>();
  // At the far end of the pulse the 900 by 300 title measures 945 by 315.
  pulse.EndPoint = {1.05f, 1.05f, 1};
  pulse.time = 0.6f;
  pulse.loopType = TableLoopType::PingPong;
  pulse.set_enabled(false);

  GameObject& frame = art(e, "Loading_Bar_Frame", cover, {0, -330}, {660, 60}).game_object();
  GameObject& bar = art(e, "Loading_Fill_Bar", frame, {-315, 0}, {630, 40}).game_object();
  // This replaces the x of -315 given to art() with -1000, not measured from the frame; y is read
  // back so that the bar stays level with its frame.
  bar.transform().set_position({-1000, bar.transform().position().y, 0});
  curtain.Title = &title;
  curtain.Fill_Bar = &bar;
  curtain.FillBar_Particles = &art(e, "Loading_FillBar_Particles", frame, {-315, 0}, {80, 80}).game_object();
  curtain.Destroy_Banner = destroy_banner;
  return curtain;
}

}  // namespace scenes
