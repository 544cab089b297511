/*
 * Supplies steps that keep no state of their own: choosing a truck entry from saved progress,
 * running or stopping moving parts, fading pictures and handling the exit and pause panels. The
 * fading steps rely on alpha_of to find what carries an object's alpha; fade throws when there is
 * nothing, while the "if_drawn" steps do nothing. close_pause_panel builds on fade and finishes in
 * a routine run by the calling behaviour.
 */
#include "minigames/minigame_steps.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/anim/animator.h"
#include "platform/anim/tween.h"
#include "platform/anim/tween_animation.h"
#include "platform/core/routine.h"
#include "platform/device/input.h"
#include "platform/core/facades.h"
#include "platform/media/sprite_renderer.h"
#include "platform/ui/widgets/canvas_group.h"
#include "platform/ui/widgets/image.h"
#include "shell/AdsIdsDef.h"
#include "shell/progression_keys.h"

using namespace engine;
namespace keys = progression;

namespace minigame_steps {

namespace {

constexpr std::string_view kWheelTween = "RotateThe Wheel";
constexpr double kPausePanelFadeSeconds = 0.5;

// The stored value is an index into the table. With a table {4, 7, 9}, a stored 1 gives 7; a
// stored 3 gives 3 under OwnEntry, or 4 and a logged error under FirstEntry. OwnEntry passes a
// negative value through as well, and FirstEntry needs a table that is not empty.
int entry_for(std::span<const int> table, std::string_view key, Uncovered uncovered) {
  const int stored = keys::read_int(key);
  if (stored >= 0 && stored < static_cast<int>(table.size())) return table[static_cast<std::size_t>(stored)];
  if (uncovered == Uncovered::OwnEntry) return stored;
  Debug::log_error("The stored truck " + std::to_string(stored) + " under \"" + std::string(key) + "\" has no " +
                   Scenes::active_name() + " entry; the first is used");
  return table[0];
}

}  // namespace

int chosen_truck_entry(std::span<const int> construction, std::span<const int> destruction, int without_category,
                       Uncovered uncovered) {
  if (AdsIdsDef::Is_Construction) return entry_for(construction, keys::Selected_Construction_Truck, uncovered);
  if (AdsIdsDef::Is_Destruction) return entry_for(destruction, keys::Selected_Destruction_Truck, uncovered);
  return without_category;
}

void set_moving_parts(const std::vector<Ref<GameObject>>& parts, bool running) {
  for (const auto& part : parts) {
    if (running) tween::play(*part, kWheelTween);
    else tween::pause(*part, kWheelTween);
    if (auto* animator = part->get_component<Animator>()) animator->set_enabled(running);
  }
}

AlphaAnimatable* alpha_of(GameObject& object) {
  if (auto* image = object.get_component<Image>()) return image;
  if (auto* sprite = object.get_component<SpriteRenderer>()) return sprite;
  if (auto* group = object.get_component<CanvasGroup>()) return group;
  return nullptr;
}

TweenHandle fade(GameObject& object, float alpha, double seconds) {
  AlphaAnimatable* target = alpha_of(object);
  if (!target) throw std::runtime_error("\"" + object.name() + "\" has nothing to fade");
  return tween::fade(*target, alpha, seconds);
}

void fade_if_drawn(GameObject& object, float alpha, double seconds) {
  if (AlphaAnimatable* target = alpha_of(object)) tween::fade(*target, alpha, seconds);
}

void set_alpha_if_drawn(GameObject& object, float alpha) {
  if (AlphaAnimatable* target = alpha_of(object)) target->set_alpha(alpha);
}

void open_exit_panel_on_back_key(const Ref<AudioSource>& popup, const Ref<GameObject>& exit_panel) {
  if (!Input::back_pressed()) return;
  popup->play();
  exit_panel->set_active(true);
}

void close_pause_panel(Behaviour& host, GameObject& panel, GameObject& dialog, std::function<void()> closed) {
  // The time scale is restored before the fade and the routine start, so neither begins on a
  // stopped clock.
  Time::set_time_scale(1);
  fade(panel, 0, kPausePanelFadeSeconds);
  const auto dialog_tweens = dialog.get_components<TweenAnimation>();
  if (dialog_tweens.size() > 1) dialog_tweens[1]->restart_by_id("moveBack");
  // The lambda captures nothing on purpose: captures would live in a temporary that is gone when
  // the routine resumes, whereas parameters are kept in the coroutine's frame.
  host.start_routine([](Ref<GameObject> faded, std::function<void()> then) -> Routine {
    co_await wait_seconds(kPausePanelFadeSeconds);
    // If the panel is destroyed during the wait, the closing callback does not run either.
    if (!faded) co_return;
    faded->set_active(false);
    if (then) then();
  }(&panel, std::move(closed)));
}

}  // namespace minigame_steps
