/*
 * Sends the truck out and back as two chained drives, the second started from the first one's
 * completion callback. The callbacks hold copies of Truck and Route because they run after
 * change_sides() has returned; the objects Truck points to must outlive both drives.
 */
#include "missions/construction/side_change.h"

#include "missions/mission_steps.h"
#include "platform/anim/tween.h"

using namespace engine;

namespace side_change {

namespace {

void spin_wheels(const Truck& truck, float degrees) {
  for (GameObject* wheel : truck.wheels) {
    // On the way back the wheels still have the spin of the drive out, so that is stopped before
    // the new one starts.
    mission_steps::stop_wheel(*wheel);
    mission_steps::spin_wheel(*wheel, degrees);
  }
}

void drive(const Truck& truck, float to_x, double seconds, std::function<void()> arrived) {
  mission_steps::show_working_art(*truck.static_art, *truck.animated_art, true);
  truck.sound->play();
  tween::local_move_x(truck.holder->transform(), to_x, seconds).set_ease(Ease::Linear).on_complete(std::move(arrived));
}

}  // namespace

void change_sides(const Truck& truck, const Route& route, std::function<void()> stopped) {
  spin_wheels(truck, -360);
  drive(truck, kOutX, route.out_seconds, [truck, route, stopped = std::move(stopped)] {
    truck.sound->stop();
    Transform& holder = truck.holder->transform();
    // Sets the scale outright instead of negating it, so the holder ends mirrored whichever way it
    // faced, and any size other than 1 is lost.
    holder.set_local_scale({-1, 1, 1});
    holder.set_local_position({kReEntryX, route.re_entry_y, 0});
    spin_wheels(truck, route.return_spin);
    drive(truck, kStopX, route.in_seconds, [truck, route, stopped] {
      truck.sound->stop();
      if (route.wheels_stop_at_the_stop)
        for (GameObject* wheel : truck.wheels) mission_steps::stop_wheel(*wheel);
      mission_steps::show_working_art(*truck.static_art, *truck.animated_art, false);
      if (stopped) stopped();
    });
  });
}

}  // namespace side_change
