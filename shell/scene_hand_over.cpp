/*
 * Sets the target before opening the hub, whose routine reads it.
 */
#include "shell/scene_hand_over.h"

#include "platform/core/facades.h"
#include "shell/loadingScene.h"

void hand_over_to(const std::string& scene) {
  loadingScene::sceneToBeLoad = scene;
  engine::Scenes::load("LoadingScene");
}
