/*
 * Turns trigger contacts into washing progress, one role per collider name. Water contacts are
 * passed straight on to Washing, which keeps the water stage's state; shampoo contacts are counted
 * here, and the last one ends the shampoo stage. Tags carry the state of the spots: a handled spot
 * becomes "Untagged" and is ignored until Washing tags it again for a roller.
 */
#include "minigames_gen1/washing/MainCollider_Washing.h"

#include "minigames/scene_lookup.h"
#include "minigames_gen1/scene_steps.h"
#include "minigames_gen1/washing/Washing.h"
#include "minigames_gen1/washing/Washing_Working.h"
#include "platform/core/facades.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/widgets/image.h"

using namespace engine;
using namespace gen1_steps;

namespace {

constexpr std::string_view kWaterGun = "WaterGunCollider";
constexpr std::string_view kShampoo = "ShampooCollider";
constexpr std::string_view kFirstRoller = "Roller Collider 01";
constexpr std::string_view kSecondRoller = "Roller Collider 02";

// Losing its tag and its box keeps a spot from counting twice; Washing::show_spots() gives both
// back before a roller's turn.
void set_spot(GameObject& spot, bool picture_on) {
  spot.set_tag("Untagged");
  set_picture_shown(spot, picture_on);
  set_box_enabled(spot, false);
}

}  // namespace

MainCollider_Washing::MainCollider_Washing() { EXPOSE_METHODS(&MainCollider_Washing::Get_Legnth); }

void MainCollider_Washing::start() { invoke("Get_Legnth", 1); }

void MainCollider_Washing::Get_Legnth() {
  if (Washing_Working* holder = Washing_Working::instance.get_if_alive()) {
    bubblesCounter = holder->Bubbles_Counter;
    ShampooCounter = holder->Shampoo_Counter;
  }
  // With a count of 0, hh keeps its value and no division by zero happens; count_spots() replaces
  // both numbers before the shampoo uses them.
  if (bubblesCounter > 0) hh = 1.0f / static_cast<float>(bubblesCounter);
  Debug::log("Bubbles " + std::to_string(bubblesCounter) + ", shampoo " + std::to_string(ShampooCounter) +
             ", counted " + std::to_string(counter2));
}

// The number of bubble spots comes from the chosen truck's list when a spot is shampooed: the holder's
// own count is written late, and a count of 0 is no step at all.
void MainCollider_Washing::count_spots() {
  Washing_Working* holder = Washing::instance->chosen_holder();
  bubblesCounter = holder ? static_cast<int>(holder->Bubbles_Array.size()) : 0;
  hh = bubblesCounter > 0 ? 1.0f / static_cast<float>(bubblesCounter) : 1.0f;
}

void MainCollider_Washing::on_trigger_enter_2d(Collider2D& other) {
  GameObject& touched = other.game_object();
  const std::string& own = name();
  if (own == kWaterGun && touched.name() == "MainCollider") Washing::instance->water_contact_begins(touched);
  else if (own == kShampoo && touched.tag() == "Bubbles") shampoo(touched);
  else if (own == kFirstRoller) roll_over(touched, true);
  else if (own == kSecondRoller) roll_over(touched, false);
}

void MainCollider_Washing::on_trigger_stay_2d(Collider2D& other) {
  GameObject& touched = other.game_object();
  if (name() == kWaterGun && touched.name() == "MainCollider") Washing::instance->water_contact_stays(touched);
}

void MainCollider_Washing::shampoo(GameObject& spot) {
  Washing& washing = *Washing::instance;
  if (washing.shampoo_done()) return;
  count_spots();
  ++counter;
  set_spot(spot, true);  // a bubble shows where the shampoo passed
  Image& bar = scene_lookup::required(washing.WorkingShow_Filling_Bar_02->get_component<Image>(), "shampoo bar image");
  if (bar.fill_amount() <= 1) bar.set_fill_amount(bar.fill_amount() + hh);
  // The whole count ends the stage, since float steps need not add up to exactly 1. With 4 spots
  // hh is 0.25, and the fourth touch makes counter 4 and ends it.
  if (counter < bubblesCounter) return;
  counter = 0;
  washing.end_shampoo_stage();
}

// A bubble spot reacts to the first roller alone; the second one falls through both tests and
// leaves it as it is.
void MainCollider_Washing::roll_over(GameObject& spot, bool first_roller) {
  if (spot.tag() == "Bubbles" && first_roller) set_spot(spot, false);  // the bubble is wiped
  else if (spot.tag() == "Shampoo") set_spot(spot, first_roller);     // foam shows, or is wiped
}
