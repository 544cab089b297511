#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "minigames_gen1/FirstGenerationGame.h"
#include "platform/core/math.h"

class Washing_Working;

// The first generation's "Washing": the level's truck stands dirty; the child sprays it with the water
// handle until the dirt has faded, rubs the shampoo handle over its bubble spots until the shampoo bar
// is full, and taps the two rollers, which sweep across it one after the other. The truck then drives
// off, and the washing route moves the level chain on. From the water stage on the scene runs at
// time scale 5. The tool colliders (MainCollider_Washing) and the handles (Drag_Washing) call the
// stage ends.
class Washing : public FirstGenerationGame {
 public:
  static inline engine::Ref<Washing> instance;
  static constexpr const char* kFirstRollerKey = "RollerButton_01_PointerDown";
  static constexpr const char* kSecondRollerKey = "RollerButton_02_PointerDown";

  engine::Ref<engine::GameObject> WorkingShow_Filling_BarHolder_01, WorkingShow_Filling_Bar_01;
  engine::Ref<engine::GameObject> WorkingShow_Filling_BarHolder_02, WorkingShow_Filling_Bar_02;
  engine::Ref<engine::GameObject> Bar_Holder;
  engine::Ref<engine::GameObject> Water_HandIndication, Shampoo_HandIndication;
  engine::Ref<engine::GameObject> Washing_Bar;
  engine::Ref<engine::GameObject> Roller_Ind_01, Roller_Ind_02;
  engine::Ref<engine::ParticleSystem> Tool_Completetion_Particles_01, Tool_Completetion_Particles_02;
  engine::Ref<engine::ParticleSystem> Roller_Bubbles_01, Roller_Bubbles_02;
  engine::Ref<engine::AudioSource> Wrong_Sound, Water_Pipe_Sound;
  engine::Ref<engine::AudioSource> Roller_Sound;
  std::vector<engine::Ref<engine::AudioSource>> Task_Completetion_Sound;  // 1 ends the water stage, 2 the shampoo one
  engine::Ref<engine::AudioSource> Time_To_Wash_Vehicle_Sound, Keep_Vehicle_Clean_Sound;

  engine::Ref<engine::GameObject> obj, obj2;  // the chosen truck's first and second roller
  engine::Vec3 pos{}, pos2{};                  // their local positions when the scene set them up

  Washing();
  void start() override;

  void Start_01();
  void Water_Start_Working();
  void Shampoo_Start_Working();
  void Roller_01_StartWorking();
  engine::Routine Roller_02_StartWorking();
  void Roller_Button(int num);

  static constexpr float kWashAtContact = 0.01f;  // dirt washed off when the water meets the truck
  static constexpr float kWashPerStep = 0.005f;   // and at each physics step while it stays on it

  // The water handle's collider meets the truck's collider `touched` (its box goes off when the water
  // stage ends), and stays on it.
  void water_contact_begins(engine::GameObject& touched);
  void water_contact_stays(engine::GameObject& touched);
  // Stage ends, from the tool colliders and the truck holder; each runs once per visit. `touched` is
  // the truck collider whose box goes off, when a contact ends the stage.
  void end_water_stage(engine::GameObject* touched);
  void end_shampoo_stage();

  // The chosen truck and its holder; null with no category (or a stored truck with no object).
  [[nodiscard]] Washing_Working* chosen_holder() const;
  [[nodiscard]] bool water_done() const { return water_done_; }
  [[nodiscard]] bool shampoo_done() const { return shampoo_done_; }

 protected:
  // The optional video's hand-over runs while the video shows.
  void after_optional_video_asked() override { Show_Congratulations_Panel(); }

 private:
  void fit_to_screen(engine::GameObject& truck);
  // Lowers the dirt's alpha and raises the water bar by `amount`; false (nothing changes) once the
  // dirt is gone.
  bool wash_off_dirt(float amount);
  void run_water_sheet(engine::GameObject& sheet, std::optional<engine::Vec3> top);
  // A tool whose stage is over: collider and drag off, its slot's picture on at half alpha, hidden;
  // the pipe's sound stops, the stage's sound and sparkles play.
  void put_tool_away(engine::GameObject& tool, std::size_t sound);
  void sweep(engine::GameObject& roller, const engine::Ref<engine::ParticleSystem>& foam, std::function<void()> then);
  void loop_roller_hint(engine::GameObject& hint);
  void show_spots(const std::vector<engine::Ref<engine::GameObject>>& spots, const char* tag);
  void drive_off();

  bool water_done_ = false;
  bool shampoo_done_ = false;
  bool half_way_run_ = false;
};
