#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "shell/scene_fields.h"

// The pump of the first-generation fueling scene: its nozzle, pedal, fuel stream, gauge needle, the
// two pictures of the truck and the hints, and the nozzle's hint sequences.
class Fuel_Working : public engine::Behaviour, public SceneFields {
 public:
  static inline engine::Ref<Fuel_Working> instance;
  static constexpr double kNozzleDelay = 2.35;

  engine::Ref<engine::GameObject> Fuel_Tool;         // the nozzle, with its Drag_Fueling and box collider
  engine::Ref<engine::GameObject> Fuel_Pedal_Button;  // with a button and an animator ("Pedal_Animation")
  engine::Ref<engine::GameObject> Filling_Fuel;       // the fuel stream shown while pumping
  engine::Ref<engine::GameObject> Fuel_Indication, Fuel_Pedal_Indication, Mouse_Down_Indication;
  engine::Ref<engine::GameObject> Needle;
  engine::Ref<engine::GameObject> Simple_Truck, Animation_Truck;  // standing and driving pictures
  engine::Ref<engine::GameObject> First_Time_Indication;

  Fuel_Working();
  void start() override;

  void Start_01();
  engine::Routine Second_Time_Indication_Start();
  // The first-time tutorial; nothing in the fueling flow starts it.
  engine::Routine First_Time_Indication_Start();

  // The nozzle shows and can be taken.
  void offer_nozzle();
};
