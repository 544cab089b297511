#include "scenes/loading_curtain.h"

#include "platform/anim/table_tween.h"
#include "platform/core/engine.h"
#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/image.h"
#include "scenes/ui_layout.h"
#include "shell/Loading.h"
#include "shell/TweenHelperSplash.h"

namespace scenes {

using namespace engine;

namespace {

constexpr int kAboveTheScene = 40;  // below the policy panel (50) and the no-internet pop-up (100)
constexpr Vec2 kScreen{1920, 1080};

GameObject& picture(Engine& e, const char* name, GameObject& parent, Vec2 position, Vec2 size) {
  GameObject& object = add_ui_element(e, name, parent, position, size);
  object.add_component<Image>().set_sprite(Sprite{name, size});
  return object;
}

}  // namespace

Loading& add_loading_curtain(Engine& e, bool destroy_banner) {
  GameObject& root = e.create_object("Loading_Canvas");
  auto& canvas = root.add_component<Canvas>();
  canvas.set_sort_order(kAboveTheScene);
  canvas.set_reference_resolution(kScreen);
  GameObject& panel = picture(e, "Loading_Panel", root, {0, 0}, kScreen);
  panel.get_component<Image>()->set_raycast_target(true);
  auto& curtain = panel.add_component<Loading>();

  GameObject& title = picture(e, "Loading_Title", panel, {0, 75}, {900, 300});
  auto& pulse = title.add_component<TweenScaleHelperSplash>();
  pulse.EndPoint = {1.05f, 1.05f, 1};
  pulse.time = 0.6f;
  pulse.loopType = TableLoopType::PingPong;
  pulse.set_enabled(false);

  GameObject& bar_frame = picture(e, "Loading_Bar_Frame", panel, {0, -330}, {660, 60});
  GameObject& bar = picture(e, "Loading_Fill_Bar", bar_frame, {-315, 0}, {630, 40});
  bar.transform().set_position({-1000, bar.transform().position().y, 0});
  GameObject& particles = picture(e, "Loading_FillBar_Particles", bar_frame, {-315, 0}, {80, 80});

  curtain.Title = &title;
  curtain.Fill_Bar = &bar;
  curtain.FillBar_Particles = &particles;
  curtain.Destroy_Banner = destroy_banner;
  return curtain;
}

}  // namespace scenes
