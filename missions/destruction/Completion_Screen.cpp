/*
 * Plays the completion screen as one timed coroutine, started each time the component is enabled:
 * header and texts, frame, a bar filling to the stored progress value, then the button. The tweens
 * run beside the coroutine, which waits for fixed times and not for their ends, so a changed
 * duration may need a changed wait.
 */
#include "missions/destruction/Completion_Screen.h"

#include "missions/destruction/Destruction_Scene_05.h"
#include "platform/anim/tween.h"
#include "shell/progression_keys.h"

using namespace engine;

namespace {

constexpr float kHeaderY = 484;
constexpr double kHeaderSeconds = 1, kTextFadeSeconds = 0.5, kFrameFadeSeconds = 1, kFillSeconds = 1.5;

}  // namespace

const std::vector<Completion_Screen::Progress> Completion_Screen::kProgress = {
    {1, -46, 0.33f, false},
    {2, 46, 0.66f, false},
    {3, 136, 1, true},
};

std::optional<Completion_Screen::Progress> Completion_Screen::progress_for(int value) {
  for (const Progress& row : kProgress)
    if (row.value == value) return row;
  return std::nullopt;
}

Completion_Screen::Completion_Screen() {
  REQUIRE_FIELDS(Header, Line, Next_Button, Text_01, Text_02, Original_Image, Frame_Items_Array, Filling_Particles,
                 ProgressBar_Sound);
}

void Completion_Screen::on_enable() { start_routine(Start_Animate()); }

Routine Completion_Screen::Start_Animate() {
  co_await wait_seconds(0);
  Ref<Image> text_1 = Text_01, text_2 = Text_02;
  tween::local_move_y(Header->transform(), kHeaderY, kHeaderSeconds).on_complete([text_1, text_2] {
    tween::fade(*text_1, 1, kTextFadeSeconds);
    tween::fade(*text_2, 1, kTextFadeSeconds);
  });
  // Covers the header's 1 s move and the 0.5 s text fade that follows it, with 0.5 s to spare.
  co_await wait_seconds(2);
  for (const Ref<Image>& part : Frame_Items_Array) tween::fade(*part, 1, kFrameFadeSeconds);
  co_await wait_seconds(1);
  Filling_Particles->play();
  ProgressBar_Sound->play();
  const int value = progression::read_int(progression::Completion_Screen_Percentage);
  // A value without a row, such as 0, leaves the marker and the bar where they are; the particles,
  // the sound and the wait run all the same.
  if (const std::optional<Progress> row = progress_for(value)) {
    TweenHandle marker = tween::local_move_y(Line->transform(), row->line_y, kFillSeconds);
    if (row->celebrates) marker.on_complete(celebrate);
    tween::fill(*Original_Image, row->fill, kFillSeconds);
  }
  co_await wait_seconds(kFillSeconds);
  Filling_Particles->stop();
  // Value 3 is the full bar and turns the button off; other values, even those without a row, turn
  // it on.
  Next_Button->set_active(value != 3);
  // Not among the required fields, so it may be unset and is tested first.
  if (Hand_Indication_Holder) Hand_Indication_Holder->set_active(true);
}

// At the full value the last mission, when its scene still runs, plays its confetti and cheer; in the
// menu that scene has ended and nothing plays.
void Completion_Screen::celebrate() {
  Destruction_Scene_05* last = Destruction_Scene_05::instance.get_if_alive();
  if (!last) return;
  last->Completion_Confetti_Particles->play();
  last->Confetti_Sound->play();
  last->Yee_Sound->play();
}
