#pragma once
// Small steps that the live mini-games (washing, fueling, assembling) take with their trucks and their
// pictures.
#include <functional>
#include <span>
#include <vector>

#include "platform/anim/tween_handle.h"
#include "platform/core/animatable.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"

namespace minigame_steps {

// What a stored truck value that the category's table does not cover stands for.
enum class Uncovered {
  OwnEntry,    // the value is itself the entry
  FirstEntry,  // the table's first entry, and the log says so
};

// The entry of the mini-game's truck list for the category chosen in this run ("Is_Construction",
// "Is_Destruction") and its stored truck, through that category's table; `without_category` when no
// category was chosen.
[[nodiscard]] int chosen_truck_entry(std::span<const int> construction, std::span<const int> destruction,
                                     int without_category, Uncovered uncovered);

// A truck's moving parts (its wheels): their tween "RotateThe Wheel" and their animators run or stop.
void set_moving_parts(const std::vector<engine::Ref<engine::GameObject>>& parts, bool running);

// What fades on an object: its image, its sprite or its canvas group, in that order; null with none.
[[nodiscard]] engine::AlphaAnimatable* alpha_of(engine::GameObject& object);
// A fade of the object's picture; an object with nothing to fade fails the step.
engine::TweenHandle fade(engine::GameObject& object, float alpha, double seconds);
// The same, for an object that may have nothing to fade: then nothing happens.
void fade_if_drawn(engine::GameObject& object, float alpha, double seconds);
void set_alpha_if_drawn(engine::GameObject& object, float alpha);

// The device's back key, checked every frame: when pressed, the quit panel opens with the pop-up sound.
void open_exit_panel_on_back_key(const engine::Ref<engine::AudioSource>& popup,
                                 const engine::Ref<engine::GameObject>& exit_panel);

// The pause panel's back button: the scaled clock runs again, the panel fades out while its dialog
// plays its second tween "moveBack", and 0.5 s later, on the host's clock, the panel is hidden and
// `closed` runs.
void close_pause_panel(engine::Behaviour& host, engine::GameObject& panel, engine::GameObject& dialog,
                       std::function<void()> closed = {});

}  // namespace minigame_steps
