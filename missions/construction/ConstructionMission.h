#pragma once
// The construction mission frame on the mission base: the scene start with the scene's numbers, the
// screen fit, the vehicle's entry, stops and drive-out, its tap gate and art, the finale, and the
// completion with its unlock writes. A controller of "Construction Scene NN" derives from it and gives
// its frame values, one constant table, and its vehicle's fields:
//
//   const ConstructionFrame kFrame = {.scene = 2, .tap_handler = "DropSide_Button_Func", .truck = 1,
//                                     .entry = {-235, 5}, .stops = {kStops, 2, 0.5}, .exit = {1200, 4, 0.5},
//                                     .unlock = LevelUnlock{2, 1}, .next_scene = "Washing"};
//   Construction_Scene_02::Construction_Scene_02()
//       : ConstructionMission(kFrame, {DropSide_Holder, DropSide_Static, DropSide_Animation}) { ... }
//
// It then writes prepare_entry() (its objects before the drive in, if any), arrive(), and its tap
// handler with the stages; a stage ends in drive_to_stop() (or move_to_stop()), the last in finale().
// A scene that walks the level chain at its completion overrides choose_next_scene().
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "missions/MissionBase.h"
#include "missions/construction/list_elements.h"
#include "missions/construction/side_change.h"

// "Level  <level>" stored 0, and "Video_Counter_to_Unlock" raised to `counter`, never lowered.
struct LevelUnlock {
  int level;
  int counter;
};

// The scene's frame values.
struct ConstructionFrame {
  enum class Truck { AfterRegistering, AfterScreenFit };   // when the scene start stores the truck index
  enum class Complete { AtFinaleStart, WhenDriveOutEnds };  // when the finale sends its "Complete" events
  struct Drive {
    float x;  // the local x the vehicle holder drives to, linear
    double seconds;
    double delay = 0;
  };
  struct Stops {
    std::span<const float> x{};  // the local x of each stop, after stage 1, 2, ... (a constant table)
    double seconds = 0;          // each drive, linear
    double delay = 0;
  };
  struct Wheels {
    float entry_turn = 0;         // degrees per 1.5 s from the entry on (+360 or -360); 0: they do not turn
    bool stop_at_arrival = false;  // where they stand
    float exit_turn = 0;          // from the finale's start on; 0: as they are
  };
  // What the skip buttons do: complete the scene, or (scene 03) report "Back" and leave for the next
  // scene at once without completing it.
  enum class Skip { Completes, LeavesUncompleted };

  int scene = 0;                  // the NN of "Construction Scene NN": its skip key "SkipLevel_Scene_NN"
  std::string tap_handler{};      // the method the vehicle's button calls, one stage per tap
  std::optional<int> truck{};     // stored under "Selected_Construction_Truck" when the scene starts
  Truck truck_stored = Truck::AfterScreenFit;
  bool sets_frame_rate = true;    // 60 frames per second when the scene starts
  bool fits_screen = true;        // the aspect rule on Scene_Holder
  std::optional<int> counter_start{};  // Button_Press_Counter when made and at the start; none: 0
  Drive entry{0, 0};              // into the scene, when it starts
  bool entry_engine_sound = true;  // Truck_Sound plays while it drives in
  Wheels wheels{};                // the turn of the vehicle's wheels while it drives
  Stops stops{};                  // where the vehicle drives on to at the end of each stage but the last
  Drive exit{0, 0};               // out of the scene, at the finale
  bool exit_working_art = false;  // the animated art shows during the drive-out, the static art after it
  Complete complete_sent = Complete::AtFinaleStart;
  std::optional<LevelUnlock> unlock{};  // the completion's unlock writes
  std::string next_scene{};       // where the completion hands over to (choose_next_scene may differ)
  Skip skip = Skip::Completes;
  bool next_button = false;       // Next_Button_Func() hands next_scene to the hub at once
  std::optional<double> end_particles_delay = 1.5;  // e: from the finale's start to Show_End_Particles; none: no confetti
  double completion_delay = 3.5;             // c: from the finale's start to the completion
  std::optional<double> hand_over_wait = 1;  // none: the completion loads the hub at once
  std::string completion = "Show_Congratulation_Panel";  // the completion method's name
};

// The fields of the scene's vehicle: the holder that moves and carries the tap button, and the art
// pair of which exactly one is shown. A scene whose tap button is not on the holder names its field.
struct ConstructionVehicle {
  engine::Ref<engine::GameObject>& holder;
  engine::Ref<engine::GameObject>& static_art;
  engine::Ref<engine::GameObject>& animated_art;
  engine::Ref<engine::GameObject>* tap_button = nullptr;  // none: the holder's button is the tap gate
  std::vector<engine::Ref<engine::GameObject>*> wheels{};  // the wheels of the art, spun while it drives
};

class ConstructionMission : public MissionBase {
 public:
  float aspect = 0;  // screen width over height, in the scenes that fit the screen

  void start() override;
  void Start_01();                // shows the animated art and calls Vehicle_Come_In_Scene
  void Vehicle_Come_In_Scene();   // the wheels' spin, the scene's preparations, Truck_Sound and the drive in

  [[nodiscard]] const ConstructionFrame& frame() const { return frame_; }
  [[nodiscard]] engine::GameObject& vehicle_holder() const { return *vehicle_.holder; }
  // The object whose button is the vehicle's tap gate: the holder, unless the scene names another.
  [[nodiscard]] engine::GameObject& tap_gate() const {
    return vehicle_.tap_button ? **vehicle_.tap_button : *vehicle_.holder;
  }
  void Skip_Button_Clicked() override;
  // The controller's own fields of its vehicle, for the scene data to set.
  [[nodiscard]] const ConstructionVehicle& vehicle_fields() const { return vehicle_; }

 protected:
  ConstructionMission(ConstructionFrame frame, ConstructionVehicle vehicle);

  virtual void prepare_entry() {}
  virtual void arrive() = 0;
  // The scene's own start steps, the last of the scene start.
  virtual void start_own_objects() {}
  // The completion's level-chain writes, in the scenes that have them; the scene to hand over to.
  virtual std::string choose_next_scene() { return frame_.next_scene; }

  void show_working_art(bool working);
  // Opens the tap gate and shows the hand; false (and nothing changes) once the scene was completed.
  bool wait_for_tap();
  void close_tap_gate();
  void move_vehicle(float x, double seconds, double delay, std::function<void()> done = {});
  // The end of stage `stage` (not the last): the vehicle drives on to its stop with its engine sound,
  // shows its static art there, and then `arrived` runs.
  void move_to_stop(int stage, std::function<void()> arrived);
  // The same, waiting at the stop for the next tap with the hand and `prompt`.
  void drive_to_stop(int stage, engine::AudioSource& prompt);
  // The finale after the last stage: the "Complete" events (at its start or when the drive-out ends),
  // the skip buttons hidden, the completion and the confetti called after their delays, and the
  // drive-out with the engine sound (and the wheels' turn and the art as the frame values say).
  void finale();
  // The frame's four pause steps on the vehicle holder (the first after `first_delay`), then the tap
  // gate, the hand and the prompt.
  void pause_then_wait_for_tap(double first_delay, engine::AudioSource& prompt);
  // Plays element `element` of Button_Sound; a list too short for it is logged once.
  void play_button_sound(int element);
  // The vehicle stops at its arrival: Truck_Sound stops, the still art shows, and the wheels stop where
  // they stand when the frame values say so.
  void stop_at_arrival();
  // The truck's side change (side_change.h) with the vehicle's art, wheels and engine sound; then the
  // pause steps (the first after `first_delay`), the tap gate and the prompt.
  void change_sides_then_wait_for_tap(const side_change::Route& route, double first_delay, engine::AudioSource& prompt);
  void spin_wheels(float degrees);
  void stop_wheels();
  // Closes the vehicle's tap gate and hides the hand; a scene with more machines closes theirs too.
  void close_tap_gates() override;

  ListElements lists_;  // reads the scene data's lists that the steps index

 private:
  void complete() final;

  ConstructionFrame frame_;
  ConstructionVehicle vehicle_;
};
