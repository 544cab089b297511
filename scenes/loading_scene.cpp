// Scene data of "LoadingScene", the hub every scene change of the truck game passes through.
#include "platform/core/engine.h"
#include "shell/loadingScene.h"

namespace scenes {

void build_loading_scene(engine::Engine& e) {
  engine::GameObject& canvas = e.create_object("Canvas");
  e.create_object("Loading_Background", &canvas);
  e.create_object("Loading_Text", &canvas);
  e.create_object("loadingScene").add_component<loadingScene>();
}

}  // namespace scenes
