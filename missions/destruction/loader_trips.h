#pragma once
// The loading area of the two shredder missions: the scroll to it, the loader and the drop-side truck
// driving in, and the loader's trips, each a scoop from a pile (a tap) followed by a drive to the
// truck, the pour and the way back. The trips are a table; a controller derives from LoaderTrips beside
// its behaviour base and supplies the few things the trips need of it.
#include <vector>

#include "platform/anim/ease.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"

// One trip of the loader: the pile it bites, the pile's scale after the bite, the truck bed's load
// scale after the pour, and where the loader goes afterwards (its last trip leaves the scene).
struct LoaderTrip {
  int pile;  // index into the controller's piles
  float pile_after;
  float load_after;
  float park_x;
  bool leaves;
};

// How the loader of a scene looks and moves where the two missions differ.
struct LoaderStyle {
  float bucket_scale;          // the load in the bucket at the bite
  bool first_bite_plain_ease;  // the first trip's bite turns with the default ease, the others in-out-sine
};

class LoaderTrips {
 public:
  static constexpr float kWorkX = -40;    // where the loader stops to take a tap after driving in
  static constexpr float kTruckX = 350;   // where it pours into the truck
  static constexpr float kLeaveX = 2100;  // off the scene
  static constexpr double kArmSeconds = 0.35;
  static constexpr double kPickPromptPeriod = 7;

  engine::Ref<engine::GameObject> Loader_Holder, Loader_Static, Loader_Animation, Hand_Indication_Loader;
  engine::Ref<engine::GameObject> Loader_Wheel_01, Loader_Wheel_02;
  engine::Ref<engine::GameObject> Moving_Rod_01, Moving_Rod_02, Moving_Rod_03;  // the arm; 03 holds the bucket
  engine::Ref<engine::GameObject> DropSide_Holder, DropSide_Static, DropSide_Animation;
  engine::Ref<engine::GameObject> BG_Object, Holder_Object;  // both slide to the loading area
  engine::Ref<engine::GameObject> DebrisLayer_Demo;          // the load in the bucket
  engine::Ref<engine::GameObject> DebrisLayer_InDropSide;    // the load in the truck's bed
  engine::Ref<engine::ParticleSystem> Debris_Falling_Particles;
  engine::Ref<engine::AudioSource> Loader_Bucket_Swip_Sound, Loader_Bucket_Drop_Sound, Tap_To_Pick_Debris_Sound;

  [[nodiscard]] const std::vector<LoaderTrip>& trips() const { return trips_; }

 protected:
  LoaderTrips(std::vector<LoaderTrip> trips, LoaderStyle style) : trips_(std::move(trips)), style_(style) {}
  ~LoaderTrips() = default;

  // The loader entry: the scroll, the loader and then the truck drive in, the truck bounces, and the
  // loader waits for its first tap with the counter at 0.
  engine::Routine Loader_Working_Start();
  // One step of the trips for the controller's counter: even values scoop (a tap), odd values drive and
  // pour (called by the end of the scoop). The counter moves on by one; any value past the trips does
  // nothing. The caller has hidden the hand and stopped its prompts.
  void take_loader_step(int& counter);
  // The pick prompt: the sound at once and every 7 s, until the controller stops its routines.
  engine::Routine Pick_Prompt();

  // What the trips need of the controller.
  virtual void Loader_Button_Func() = 0;                       // runs the drive after a scoop
  [[nodiscard]] virtual engine::ParticleSystem& loader_dust() = 0;  // at the bite and the pour
  [[nodiscard]] virtual engine::GameObject& pile(int index) = 0;
  [[nodiscard]] virtual engine::AudioSource& engine_sound() = 0;  // the frame's Truck_Sound
  [[nodiscard]] virtual engine::AudioSource& tap_click() = 0;     // Button_Sound entry 0
  virtual void start_pick_prompt() = 0;                           // starts Pick_Prompt on the controller
  virtual void loader_has_left() = 0;                             // the finale
  virtual int& step_counter() = 0;                                // the controller's Button_Press_Counter
  virtual void set_loader_gate(bool open) = 0;                    // the loader's button

 private:
  void scoop(const LoaderTrip& trip, bool plain_ease);
  void arm_moves(std::size_t from, const LoaderTrip& trip, bool plain_ease);
  void bite(const LoaderTrip& trip);
  void drive_and_pour(const LoaderTrip& trip);
  void pour(const LoaderTrip& trip);
  void after_pour(const LoaderTrip& trip);
  void wait_for_tap();
  void bounce_truck();

  std::vector<LoaderTrip> trips_;
  LoaderStyle style_;
};
