#pragma once
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/media/particle_system.h"

// The truck's collider in the first-generation assembling scene: it knows the names of the chosen
// truck's part slots, and fits a part that meets it, or that the child lets go of anywhere.
class MainCollider_Assembling : public engine::Behaviour {
 public:
  static inline engine::Ref<MainCollider_Assembling> instance;

  std::vector<std::string> Parts_Names_Array;  // the chosen truck's slot names, in child order
  int Array_Legnth_Count = 0;                  // the chosen truck's number of slots
  int Truck_Number = 0;                        // the chosen truck's index, read when this starts
  engine::Ref<engine::ParticleSystem> Tool_Placed_Particles_01, Tool_Placed_Particles_02;

  MainCollider_Assembling();
  void start() override;
  void on_trigger_enter_2d(engine::Collider2D& other) override;

  void LateStart();
  // The fitting step for a part's collider; a part that is no slot's, or was fitted already, is left.
  void fit(engine::Collider2D& part_collider);

 private:
  void fit_slot(engine::GameObject& slot, engine::GameObject* bar);
  void slide_next_part_in(engine::GameObject& bar, const engine::GameObject& freed);
};
