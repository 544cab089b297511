#pragma once
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "shell/scene_fields.h"

// The holder on each truck of the first-generation washing scene: the truck's tools, layers, rollers
// and spots. The chosen truck's holder is the first to start, when the truck is shown.
class Washing_Working : public engine::Behaviour, public SceneFields {
 public:
  static inline engine::Ref<Washing_Working> instance;

  engine::Ref<engine::GameObject> Water_Tool;    // the water handle, with its Drag_Washing; its parent is its slot
  engine::Ref<engine::GameObject> Shampoo_Tool;  // the shampoo handle, built the same way
  engine::Ref<engine::GameObject> Water_Layer;   // the water sheet that runs down over the truck
  engine::Ref<engine::GameObject> Dirt_Layer;    // its picture's alpha is the dirt left
  engine::Ref<engine::GameObject> Shampoo_Roller_01, Shampoo_Roller_02;  // with buttons
  std::vector<engine::Ref<engine::GameObject>> Bubbles_Array;  // bubble spots: picture and box collider
  std::vector<engine::Ref<engine::GameObject>> Shampoo_Array;  // foam spots, built the same way
  int Bubbles_Counter = 0;  // the number of bubble spots, written 1.5 s after the holder starts
  int Shampoo_Counter = 0;  // set in the scene data; nothing depends on it

  Washing_Working();
  void start() override;

  void Array_GetLegnth();
  // A water stage that plays by itself: the sheet runs, the dirt fades, the stage ends.
  void Move_WaterLayer();
};
