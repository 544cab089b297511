#pragma once
// The steps that every construction scene controller runs the same way. Each controller keeps its own
// objects, numbers and stage steps and calls these with them.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"

namespace construction_frame {

// The object's component of that type; a missing one fails the step with the engine's error, as a
// missing object does.
template <class T>
T& component_of(engine::GameObject& object) {
  if (T* component = object.get_component<T>()) return *component;
  throw engine::MissingObjectError("A component the scene needs is missing on the " + object.name() + " object.");
}

// The mission's analytics: the custom event ["Construction_Mode", active scene, status] and the
// progression event "<active scene>_GamePlay". Status "Start", "Complete" or "Back" (sent as Fail).
void report_mission(std::string_view status);

// Screen width over height, formed in single precision.
[[nodiscard]] float screen_aspect();
// Fits the scene root to the screen: below 1.4 it shrinks to 7/10 and moves 60 units down; from 1.4 to
// 1.8 only the z of its scale and position become 1; wider screens keep it. Failures are logged.
void fit_screen(float aspect, const engine::Ref<engine::GameObject>& Scene_Holder);

// The free skip button once the scene has been completed (the skip key reads 1), else the video one.
void show_skip_button(const std::string& skip_key, const engine::Ref<engine::GameObject>& Skip_Button,
                      const engine::Ref<engine::GameObject>& Skip_Button_02);
// Hides both skip buttons; a missing one is passed over.
void disable_skip_options(const engine::Ref<engine::GameObject>& Skip_Button,
                          const engine::Ref<engine::GameObject>& Skip_Button_02);

// The vehicle's tap gate: the enabled flag of the holder's button.
void set_tap_gate(engine::GameObject& vehicle_holder, bool open);
// Shows the animated art while the vehicle drives or works, the static art while it waits.
void show_working_art(engine::GameObject& static_art, engine::GameObject& animated_art, bool working);
// An endless full turn of a wheel about z (+360 or -360 degrees per `seconds`), linear.
void spin_wheel(engine::GameObject& wheel, float degrees, double seconds);

// Stores 0 under "Level  <level>" and raises "Video_Counter_to_Unlock" to at least `counter`.
void unlock_next_level(int level, int counter);
// Shows the scene-switch image and plays its "Scene_Switch_Anim_In".
void play_scene_switch(engine::GameObject& Scene_Switch_Image);
// The confetti routine: its sound and the sixth particle system of the list.
engine::Routine play_confetti(std::vector<engine::Ref<engine::ParticleSystem>> Confetti_Array,
                              engine::Ref<engine::AudioSource> Confetti_Sound);
// The hand-over routine: after `seconds` of scaled time the hub takes the scene.
engine::Routine hand_over_after(double seconds, std::string scene);

// Home: reports "Back" and leaves for "MainMenu" through the hub.
void leave_for_menu();
// Opens the quit panel when the back key was released this frame.
void open_quit_panel_on_back_key(const engine::Ref<engine::GameObject>& Exit_Panel);

}  // namespace construction_frame
