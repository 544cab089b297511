#include "missions/destruction/Destruction_Scene_03.h"

#include "shell/Instant_Triggers_Script.h"

using namespace engine;

const std::vector<LoaderTrip> Destruction_Scene_03::kTrips = {
    {0, 0.7f, 0.2f, LoaderTrips::kWorkX, false},
    {0, 0.4f, 0.4f, LoaderTrips::kWorkX, false},
    {0, 0, 0.55f, LoaderTrips::kLeaveX, true},
};

Destruction_Scene_03::Destruction_Scene_03()
    : ShredderMission({.number = 3, .level_keys = {4}, .truck_at_start = 2,
                       .next_button_target = "Destruction Scene 03", .completion_percentage = 2},
                      {.shredder_taps = 2, .crawl_seconds = 25, .praise_after_crawl = false, .leave_delay = 0.5,
                       .finale_next = "Show_Completion_Screen"},
                      kTrips, {.bucket_scale = 0.55f, .first_bite_plain_ease = true}) {}

void Destruction_Scene_03::start() {
  register_instance(this);
  stop_all({Loader_Smoke_Particles, Debris_Smoke_Particles, Debris_Falling_Particles, Stone_Crushing_Particles,
            End_Particles_01, End_Particles_02});
  start_mission();
}

void Destruction_Scene_03::Start_01() {
  show_working(shredder(), true);
  Vehicle_Come_In_Scene();
}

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
