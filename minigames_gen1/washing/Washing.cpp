/*
 * Runs the washing scene as a chain of stages, each started by the end of the one before: water,
 * shampoo, first roller, second roller, drive-off. start() and Start_01() lead in by timed calls;
 * after that, tool contacts, roller taps and tween ends move the chain on. The flags water_done_
 * and shampoo_done_ let late contacts pass without effect, and two stored keys do the same for the
 * roller taps. Tween callbacks hold Ref copies and test them, because the scene may be gone when a
 * tween ends.
 */
#include "minigames_gen1/washing/Washing.h"

#include <exception>

#include "minigames/scene_lookup.h"
#include "minigames_gen1/scene_steps.h"
#include "minigames_gen1/washing/Drag_Washing.h"
#include "minigames_gen1/washing/Washing_Working.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/image.h"
#include "shell/Instant_Triggers_Script.h"
#include "shell/progression_keys.h"

using namespace engine;
using namespace gen1_steps;
namespace keys = progression;

namespace {

constexpr double kFirstStepDelay = 0.1;
constexpr double kWaterStageDelay = 2.2;
constexpr float kRollerParkedOff = 3000;  // the rollers wait this far left of their places
constexpr float kSweepRight = 1450;       // both sweeps go from the first roller's place this far right
constexpr float kSweepBack = 400;         // and back to this far left of it
constexpr float kRollerHintX = 750;
constexpr Vec3 kWaterSheetTop{16.5f, 2150, 0};
constexpr Vec3 kWaterSheetTopHalfWay{16.8f, 2150, 0};
constexpr float kWaterSheetBottom = -3200;
constexpr Color kToolSlotTint{1, 1, 1, 0.5f};

void set_button_enabled(GameObject& object, bool on) {
  scene_lookup::required(object.get_component<Button>(), "button on \"" + object.name() + "\"").set_enabled(on);
}

Image& filled(GameObject& bar) {
  return scene_lookup::required(bar.get_component<Image>(), "image on \"" + bar.name() + "\"");
}

}  // namespace

Washing::Washing() : FirstGenerationGame(kFirstGenerationWashing) {
  EXPOSE_METHODS(&Washing::Start_01, &Washing::Water_Start_Working, &Washing::Shampoo_Start_Working,
                 &Washing::Roller_01_StartWorking, &Washing::Roller_02_StartWorking, &Washing::Roller_Button);
  REQUIRE_FIELDS(WorkingShow_Filling_BarHolder_01, WorkingShow_Filling_Bar_01, WorkingShow_Filling_BarHolder_02,
                 WorkingShow_Filling_Bar_02, Bar_Holder, Water_HandIndication, Shampoo_HandIndication, Washing_Bar,
                 Roller_Ind_01, Roller_Ind_02, Tool_Completetion_Particles_01, Tool_Completetion_Particles_02,
                 Roller_Bubbles_01, Roller_Bubbles_02, Wrong_Sound, Water_Pipe_Sound, Roller_Sound,
                 Time_To_Wash_Vehicle_Sound, Keep_Vehicle_Clean_Sound);
  require_list("Task_Completetion_Sound", Task_Completetion_Sound, 3);
}

Washing_Working* Washing::chosen_holder() const {
  GameObject* truck = chosen_truck();
  return truck ? truck->get_component<Washing_Working>() : nullptr;
}

// --- Waiting --------------------------------------------------------------------------------------------

void Washing::start() {
  Time::set_target_frame_rate(60);
  if (!instance) instance = this;
  copy_category_flags();
  // Roller_Button() accepts a first tap only at 0, so a 1 left in this key would block the first
  // roller; the second key goes from 0 to 1 on arrival and to 2 once tapped.
  keys::write_int(kFirstRollerKey, 0);
  keys::write_int(kSecondRollerKey, 0);
  take_aspect();
  report_start_and_show_skip_button();
  invoke("Start_01", kFirstStepDelay);
}

void Washing::Start_01() {
  if (Washing_Working* holder = chosen_holder()) {
    // The place is read before the tween starts, as the sweeps and the way back in depend on it: a
    // roller at x 200 is noted as 200 and parked at -2800.
    auto park = [](GameObject& roller, Ref<GameObject>& field, Vec3& place) {
      roller.set_active(true);
      field = roller;
      place = roller.transform().local_position();
      tween::local_move_x(roller.transform(), place.x - kRollerParkedOff, 0.01).set_ease(Ease::Linear);
    };
    park(*holder->Shampoo_Roller_01, obj, pos);
    park(*holder->Shampoo_Roller_02, obj2, pos2);
  }
  invoke("Water_Start_Working", kWaterStageDelay);
}

// --- Water ----------------------------------------------------------------------------------------------

void Washing::Water_Start_Working() {
  Time::set_time_scale(kPlayingTimeScale);
  Transform& holder = Bar_Holder->transform();
  Ref<AudioSource> voice = Time_To_Wash_Vehicle_Sound;
  // The target is the holder's own x, so nothing moves; the tween serves as a delay of 1 before
  // the voice.
  tween::local_move_x(holder, holder.local_position().x, 1).on_complete([voice] {
    if (voice) voice->play();
  });
  if (GameObject* truck = chosen_truck()) {
    truck->set_active(true);
    fit_to_screen(*truck);
    if (Washing_Working* tools = truck->get_component<Washing_Working>()) tools->Water_Tool->set_active(true);
  }
  play_hint(*Water_HandIndication, "Water_HandIndication");
  WorkingShow_Filling_BarHolder_01->set_active(true);
}

void Washing::fit_to_screen(GameObject& truck) {
  try {
    // An aspect of 1.78 gets the shrink, one of 2.0 does not; an exception is logged and the water
    // stage goes on.
    if (aspect <= 1.8f) shrink(truck, 0.8f);
  } catch (const std::exception& e) {
    Debug::log(e.what());
  }
}

bool Washing::wash_off_dirt(float amount) {
  Washing_Working* holder = chosen_holder();
  if (!holder || water_done_) return false;
  GameObject& dirt = *holder->Dirt_Layer;
  Color color = picture_color(dirt);
  // The test comes before the subtraction, so the call that uses up the last alpha still answers
  // true and the next one answers false. From alpha 1, steps of 0.005 take about 200 calls.
  if (color.a <= 0) return false;
  color.a -= amount;
  set_picture_color(dirt, color);
  Image& bar = filled(*WorkingShow_Filling_Bar_01);
  bar.set_fill_amount(bar.fill_amount() + amount);
  return true;
}

// The water sheet runs down over the truck (from `top` when given) and waits at the top again.
void Washing::run_water_sheet(GameObject& sheet, std::optional<Vec3> top) {
  // Two tweens must not drive the same sheet, so the running one is killed first. Without `top`
  // the new run goes on from wherever the sheet is.
  tween::kill(sheet.transform());
  if (top) sheet.transform().set_local_position(*top);
  Ref<GameObject> running = sheet;
  tween::local_move_y(sheet.transform(), kWaterSheetBottom, 2).on_complete([running] {
    if (running) running->transform().set_local_position(kWaterSheetTop);
  });
}

void Washing::water_contact_begins(GameObject& touched) {
  Washing_Working* holder = chosen_holder();
  if (!holder || water_done_) return;
  run_water_sheet(*holder->Water_Layer, std::nullopt);
  const float before = filled(*WorkingShow_Filling_Bar_01).fill_amount();
  if (!wash_off_dirt(kWashAtContact)) return end_water_stage(&touched);
  // Half-way through, the sheet runs once more from its top.
  const float after = filled(*WorkingShow_Filling_Bar_01).fill_amount();
  // Fill 0.495 before and 0.505 after this contact crosses the middle; the flag keeps the extra
  // run to one.
  if (!half_way_run_ && before < 0.5f && after >= 0.5f) {
    half_way_run_ = true;
    run_water_sheet(*holder->Water_Layer, kWaterSheetTopHalfWay);
  }
}

void Washing::water_contact_stays(GameObject& touched) {
  if (!water_done_ && !wash_off_dirt(kWashPerStep)) end_water_stage(&touched);
}

void Washing::end_water_stage(GameObject* touched) {
  if (water_done_) return;
  // Set before the steps below, so a contact that still arrives, or the end of
  // Washing_Working::Move_WaterLayer(), finds the stage closed and cannot put the tool away twice.
  water_done_ = true;
  if (touched) set_box_enabled(*touched, false);
  WorkingShow_Filling_Bar_01->set_active(false);
  if (Washing_Working* holder = chosen_holder()) put_tool_away(*holder->Water_Tool, 1);
  Shampoo_Start_Working();
}

void Washing::put_tool_away(GameObject& tool, std::size_t sound) {
  set_box_enabled(tool, false);
  if (auto* drag = tool.get_component<Drag_Washing>()) Objects::destroy(*drag);
  // The slot is the handle's parent, so hiding the handle below leaves the slot and its
  // half-transparent picture in view.
  GameObject& slot = scene_lookup::parent_of(tool);
  set_picture_shown(slot, true);
  set_picture_color(slot, kToolSlotTint);
  tool.set_active(false);
  Water_Pipe_Sound->stop();
  Task_Completetion_Sound.at(sound)->play();
  play_either(Tool_Completetion_Particles_01, Tool_Completetion_Particles_02);
}

// --- Shampoo --------------------------------------------------------------------------------------------

void Washing::Shampoo_Start_Working() {
  WorkingShow_Filling_BarHolder_01->set_active(false);
  WorkingShow_Filling_BarHolder_02->set_active(true);
  play_hint(*Shampoo_HandIndication, "Shampoo_HandIndication");
  Washing_Working* holder = chosen_holder();
  if (!holder) return;
  holder->Shampoo_Tool->set_active(true);
  // With no spots there is no contact to count, so MainCollider_Washing would never end the stage
  // and the scene would wait here.
  if (holder->Bubbles_Array.empty()) end_shampoo_stage();  // nothing to shampoo
}

void Washing::end_shampoo_stage() {
  if (shampoo_done_) return;
  shampoo_done_ = true;
  Washing_Working* holder = chosen_holder();
  if (!holder) return;
  WorkingShow_Filling_BarHolder_02->set_active(false);
  put_tool_away(*holder->Shampoo_Tool, 2);
  Ref<GameObject> bar = Washing_Bar;
  tween::local_move_x(bar->transform(), 2000, 2).on_complete([bar] {
    if (bar) bar->set_active(false);
  });
  Roller_01_StartWorking();
}

// --- Rollers --------------------------------------------------------------------------------------------

void Washing::show_spots(const std::vector<Ref<GameObject>>& spots, const char* tag) {
  // This undoes what MainCollider_Washing did to a used spot: tag, picture and box come back, so
  // that a passing roller triggers on it.
  for (const auto& spot : spots) {
    spot->set_tag(tag);
    set_picture_shown(*spot, true);
    set_box_enabled(*spot, true);
  }
}

void Washing::loop_roller_hint(GameObject& hint) {
  hint.set_active(true);
  // The -1 loops without end; Roller_Button() takes the hint out of view by switching its object
  // off.
  tween::local_move_x(hint.transform(), kRollerHintX, 1.3).set_ease(Ease::Linear).set_loops(-1, LoopType::Restart);
}

void Washing::Roller_01_StartWorking() {
  Instant_Triggers_Script::Play_On_Live_Instance();
  Keep_Vehicle_Clean_Sound->play();
  Ref<Washing> self = this;
  // Button, hint and spots wait for the roller's arrival: tagged earlier, the bubbles could be
  // wiped as it comes in from the left.
  tween::local_move_x(obj->transform(), pos.x, 0.1).set_ease(Ease::Linear).on_complete([self] {
    if (!self) return;
    set_button_enabled(*self->obj, true);
    self->loop_roller_hint(*self->Roller_Ind_01);
    if (Washing_Working* holder = self->chosen_holder()) self->show_spots(holder->Bubbles_Array, "Bubbles");
  });
}

// Both rollers measure from the first one's place. With pos.x 100 the roller goes right to 1550 in
// 2.5, then back to -300 in 1, and `then` runs after it is hidden. `then` is skipped if the scene
// or the roller is gone, so the callbacks passed in need no test of their own.
void Washing::sweep(GameObject& roller, const Ref<ParticleSystem>& foam, std::function<void()> then) {
  foam->game_object().set_active(true);
  foam->play();
  Roller_Sound->play();
  set_button_enabled(roller, false);
  Ref<GameObject> sweeping = roller;
  Ref<Washing> self = this;
  const float back = pos.x - kSweepBack;
  tween::local_move_x(roller.transform(), pos.x + kSweepRight, 2.5)
      .set_ease(Ease::Linear)
      .on_complete([sweeping, self, back, then = std::move(then)] {
        if (!sweeping) return;
        tween::local_move_x(sweeping->transform(), back, 1).set_ease(Ease::Linear).on_complete([sweeping, self, then] {
          if (!self || !sweeping) return;
          sweeping->set_active(false);
          self->Roller_Sound->stop();
          then();
        });
      });
}

void Washing::Roller_Button(int num) {
  Ref<Washing> self = this;
  // The key is written before the sweep, so a second tap fails the test. The second roller needs
  // exactly 1, which Roller_02_StartWorking() stores on arrival; an earlier tap finds 0 and does
  // nothing.
  if (num == 1 && keys::read_int(kFirstRollerKey) == 0) {
    keys::write_int(kFirstRollerKey, 1);
    Roller_Ind_01->set_active(false);
    sweep(*obj, Roller_Bubbles_01, [self] { self->start_routine(self->Roller_02_StartWorking()); });
  } else if (num == 2 && keys::read_int(kSecondRollerKey) == 1) {
    keys::write_int(kSecondRollerKey, 2);
    Roller_Ind_02->set_active(false);
    sweep(*obj2, Roller_Bubbles_02, [self] { self->drive_off(); });
  }
}

Routine Washing::Roller_02_StartWorking() {
  co_await wait_seconds(0.5);
  Ref<Washing> self = this;
  tween::local_move_x(obj2->transform(), pos2.x, 1).set_ease(Ease::Linear).on_complete([self] {
    if (!self) return;
    self->loop_roller_hint(*self->Roller_Ind_02);
    keys::write_int(kSecondRollerKey, 1);
    if (Washing_Working* holder = self->chosen_holder()) self->show_spots(holder->Shampoo_Array, "Shampoo");
  });
}

// --- Drive-off ------------------------------------------------------------------------------------------

void Washing::drive_off() {
  // Both calls are set up before the truck is looked for, so the particles at 2.5 and the panel at
  // 4 come even without one.
  invoke("Show_Congratulations_Panel", 4);
  invoke("Show_End_Particles", 2.5);
  GameObject* truck = chosen_truck();
  if (truck) {
    scene_lookup::child_of(*truck, 0).set_active(false);
    scene_lookup::child_of(*truck, 1).set_active(true);
  }
  Engine_Start_Sound->play();
  Truck_Sound->play();
  if (!truck) return;
  Ref<AudioSource> engine_sound = Truck_Sound;
  tween::local_move_x(truck->transform(), 2000, 4).set_delay(1).set_ease(Ease::Linear).on_complete([engine_sound] {
    if (engine_sound) engine_sound->stop();
  });
}
