/*
 * Sets up the shredder mission for a single pile and supplies the crushing step. The shared base
 * drives the course through the overrides, the trip table and the numbers given to the
 * constructor; once the pile is made, control returns to it through shredder_leaves.
 */
#include "missions/destruction/Destruction_Scene_03.h"

#include "shell/Instant_Triggers_Script.h"

using namespace engine;

// All trips go to pile 0. The second column falls to 0 with the last trip, and that row alone
// carries kLeaveX and true.
const std::vector<LoaderTrip> Destruction_Scene_03::kTrips = {
    {0, 0.7f, 0.2f, LoaderTrips::kWorkX, false},
    {0, 0.4f, 0.4f, LoaderTrips::kWorkX, false},
    {0, 0, 0.55f, LoaderTrips::kLeaveX, true},
};

Destruction_Scene_03::Destruction_Scene_03()
    : Registered({.number = 3, .level_keys = {4}, .truck_at_start = 2,
                  .next_button_target = "Destruction Scene 03", .completion_percentage = 2,
                  .finale_step = "Show_Completion_Screen"},
                 {.shredder_taps = 2, .crawl_seconds = 25, .praise_after_crawl = false, .leave_delay = 0.5},
                 kTrips, {.bucket_scale = 0.55f, .first_bite_plain_ease = true}) {
  REQUIRE_FIELDS(DebrisLayer_01, Loader_Smoke_Particles, Debris_Smoke_Particles, Tap_to_Collect_Sound);
}

void Destruction_Scene_03::stop_start_effects() {
  stop_all({Loader_Smoke_Particles, Debris_Smoke_Particles, Debris_Falling_Particles, Stone_Crushing_Particles,
            End_Particles_01, End_Particles_02});
}

void Destruction_Scene_03::Start_01() {
  show_working(shredder(), true);
  Vehicle_Come_In_Scene();
}

// The stage is ignored because there is one pile to make. The effects are stopped in the callback,
// before the shredder is sent off.
void Destruction_Scene_03::crush(int) {
  crush_into(*DebrisLayer_01, *Debris_Smoke_Particles, 1, [this] {
    Stone_Crushing_Particles->stop();
    Debris_Smoke_Particles->stop();
    Truck_StoneCrush_Sound->stop();
    Instant_Triggers_Script::Play_On_Live_Instance();
    show_working(shredder(), true);
    shredder_leaves();
  });
}
