#pragma once
// Small behaviours a track or race menu may carry beside the race flow, which needs none of them.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

// Shows its menu when the car passes it.
class FinishTrigger : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> finishMenu;
  void on_trigger_enter_2d(engine::Collider2D& other) override;
};

// Spawn settings kept in scene data; it spawns nothing.
class ItemSpawner : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> Items;
  engine::Ref<engine::GameObject> parent;
  engine::Ref<engine::GameObject> mover;
  float distance = 1000;
  std::string itemName = "Item";
  float betweenItems = 1.4f;
  float betweenEachItemSet = 14;
  float itemsDurationOnEachSet = 14;
};

// A home button: the race menu through the scene hub.
class BackHome : public engine::Behaviour {
 public:
  BackHome();
  void LoadHome();
};

// A restart button: the active scene again through the scene hub.
class DemoManager : public engine::Behaviour {
 public:
  DemoManager();
  void OnClickRestart();
};

// Destroys its object when a car wheel runs into it.
class DemoDestroy : public engine::Behaviour {
 public:
  void on_collision_enter_2d(const engine::Collision2D& collision) override;
};

// Writes "The End" to the log when the car runs into it.
class TheEnd : public engine::Behaviour {
 public:
  void on_collision_enter_2d(const engine::Collision2D& collision) override;
};

// An intro screen's buttons: a scene by build index, and the maker's web page.
class IntroManager : public engine::Behaviour {
 public:
  std::string WebPage = "https://play.example.com/store/apps/dev?id=truckgame-maker";
  IntroManager();
  void LoadScene(int buildIndex);
  void OpenWebPage();
};

// A keyboard car: pushes its rigid body along the horizontal axis while a key is held, and keeps its
// speed under maxSpeed.
class VehicleController : public engine::Behaviour {
 public:
  float force = 100;  // kg·units/s² at full axis
  float maxSpeed = 200;
  void fixed_update() override;
};

// Places its object at the target's position plus the offsets after every frame's updates.
class FollowTarget : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;
  float xOffset = 0, yOffset = 0, zOffset = 0;
  void late_update() override;
};
