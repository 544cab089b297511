// Scene data of the start-up scene, the first of the build: the launch holders and the splash.
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/image.h"
#include "shell/ABTest_Script.h"
#include "shell/AdsIdsDef.h"
#include "shell/Game_AdsManager_Values.h"
#include "shell/Splash.h"

namespace scenes {

using namespace engine;

namespace {

void add_holders(Engine& e) {
  e.create_object("Game_AdsManager_Values").add_component<Game_AdsManager_Values>();
  auto& ids = e.create_object("AdsIdsDef").add_component<AdsIdsDef>();
  ids.moreGames = "https://play.example.com/store/apps/dev?id=truckgame-maker";
  ids.ratesusAndroid = "https://play.example.com/store/apps/details?id=com.truckgame.kids";
  ids.privacypolicy = "https://www.example.com/truckgame/privacy-policy";
  e.create_object("ABTest").add_component<ABTest_Script>();
}

void add_splash(Engine& e) {
  GameObject& canvas = e.create_object("Splash_Canvas");
  canvas.add_component<Canvas>();
  GameObject& title = e.create_object("Title", &canvas);
  title.add_component<Image>().set_sprite(Sprite{"Title"});
  title.transform().set_local_position({0, 700, 0});
  GameObject& bar = e.create_object("FillBar", &canvas);
  bar.add_component<Image>().set_sprite(Sprite{"FillBar"});
  bar.transform().set_position({-1400, -420, 0});
  auto& bar_animator = bar.add_component<Animator>();
  auto controller = std::make_shared<AnimatorController>();
  AnimatorState glow;
  glow.name = "FillBar_Glow";
  glow.loop = true;
  controller->states.push_back(glow);
  bar_animator.set_controller(controller);
  bar_animator.set_enabled(false);
  auto& splash = canvas.add_component<Splash>();
  splash.Title = &title;
  splash.FillBar = &bar;
  splash.FillBar_Animator = &bar_animator;
}

}  // namespace

void register_start_up_scene(Engine& engine) {
  engine.scenes().register_scene("StartUp", [](Engine& e) {
    add_holders(e);
    add_splash(e);
  });
}

}  // namespace scenes
