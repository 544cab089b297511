/*
 * Drives a run from the first frame to the win. RunStart finds the car, restores the level's paid
 * milestones and then stays in the fuel loop, while update() follows the car's x to pay milestones
 * and detect the win. Both depend on Started, which stays false when there is no car. Coins pass
 * through AddCoin, which updates the display and the store together.
 */
#include "race/GameManager_racingGame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/facades.h"
#include "platform/core/frame_clock.h"
#include "platform/physics/rigid_body_2d.h"
#include "race/race_keys.h"

using namespace engine;

namespace {
std::string milestone_key(const RaceMilestone& milestone, int level) {
  return std::string(milestone.key) + std::to_string(level);
}
}  // namespace

GameManager_racingGame::GameManager_racingGame() : RaceManagerBase(0.17f, 0.3f, 3, 3) {
  REQUIRE_FIELDS(FuelTXT, LastRecord, awardedText, FuelSlider, coinAwardedBox, youWinMenu, awardAnimator);
}

void GameManager_racingGame::start() { start_routine(RunStart()); }

Routine GameManager_racingGame::RunStart() {
  Coins = race_keys::read_int(race_keys::Coins);
  CoinTXT->set_text(std::to_string(Coins));
  co_await next_frame();  // the start point has placed the car by now
  GameObject* car = Objects::find_with_tag("Player");
  if (!car) co_return;  // no car: the run never starts and no fuel burns
  player = car;
  Started = true;
  level_ = race_keys::read_int(race_keys::SelectedLevel);
  // Restoring the paid flags stops a replay from paying again. The table ascends, so the label
  // ends on the furthest record.
  for (std::size_t i = 0; i < kMilestones.size(); ++i) {
    if (!race_keys::is_on(milestone_key(kMilestones[i], level_))) continue;
    reached_[i] = true;
    LastRecord->set_text(std::string(kMilestones[i].record));
  }
  co_await FuelTicks();
}

// Ticks keep their own schedule (one every FuelTime of game time, however the frames fall), so the
// default tank of 334 ticks lasts 56.8 s.
Routine GameManager_racingGame::FuelTicks() {
  // Read afresh for each tick, so a changed FuelTime takes effect. The 0.001 floor keeps a zero
  // from trapping the catch-up loop.
  auto tick = [this] { return static_cast<double>(std::max(FuelTime, 0.001f)); };
  double due = Time::time() + tick();
  auto due_now = [&due] { return Time::time() + FrameClock::kEpsilon >= due; };
  for (;;) {
    co_await wait_until(due_now);
    // Catches up after a slow frame: with 0.17 s ticks, a jump from 0 to 0.5 s burns two and
    // leaves the next due at 0.51.
    for (; due_now(); due += tick()) fuel_tick();
  }
}

void GameManager_racingGame::fuel_tick() {
  TotalFuel -= FuelVal;
  FuelSlider->set_value(TotalFuel);
  // Exactly zero still counts as fuel. From 100 at 0.3 a tick, 333 ticks leave about 0.1, shown as
  // 0, and the next one empties the tank.
  if (TotalFuel >= 0) {
    FuelTXT->set_text(std::to_string(static_cast<int>(std::floor(TotalFuel))));
    return;
  }
  fuelFinished = true;
  StartFuelFinish();
}

void GameManager_racingGame::update() {
  if (!Started) return;
  const float x = player->transform().position().x;
  // Milestones come before the win check: at the default length of 3700 the last milestone starts
  // at the same x, and it must be paid before win() stops time.
  pay_milestones(x);
  show_furthest(x);
  if (x >= levelLength) win();
}

void GameManager_racingGame::pay_milestones(float x) {
  for (std::size_t i = 0; i < kMilestones.size(); ++i) {
    const RaceMilestone& m = kMilestones[i];
    // A milestone whose range was passed unpaid also blocks those after it, since each needs its
    // predecessor.
    const bool previous_paid = i == 0 || reached_[i - 1];
    if (previous_paid && !reached_[i] && x >= m.from && x < m.to) pay(i);
  }
}

void GameManager_racingGame::pay(std::size_t index) {
  const RaceMilestone& m = kMilestones[index];
  AddCoin(m.coins);
  coinAwardedBox->set_active(true);
  awardAnimator->set_bool("Award", true);
  awardedText->set_text(std::string(m.banner));
  start_routine(BannerRoutine());
  // Set in the same pass, or the next update would pay again while the car is still in range. The
  // stored key does the same for later runs.
  reached_[index] = true;
  race_keys::write_int(milestone_key(m, level_), race_keys::kOn);
  LastRecord->set_text(std::string(m.record));
  // Only the last milestone goes on to the winner's bonus. On a replay it is already paid, so
  // win() alone opens the menu.
  if (index + 1 < kMilestones.size()) return;
  youWinMenu->set_active(true);
  AddCoin(winnerAwardedCoins);
  player->get_component<RigidBody2D>()->set_is_kinematic(true);
}

void GameManager_racingGame::win() {
  youWinMenu->set_active(true);
  player->get_component<RigidBody2D>()->set_is_kinematic(true);
  Time::set_time_scale(0);
}

void GameManager_racingGame::AddCoin(int value) {
  start_routine(PopRoutine());
  play_coin_sound();
  Coins = progression::saturating_add(Coins, value);  // read from the store, which may hold any int
  CoinTXT->set_text(std::to_string(Coins));
  race_keys::write_int(race_keys::Coins, Coins);
}

Routine GameManager_racingGame::BannerRoutine() {
  co_await wait_seconds(3);
  awardAnimator->set_bool("Award", false);
  co_await wait_seconds(3);
  coinAwardedBox->set_active(false);
}

Routine GameManager_racingGame::PopRoutine() {
  Transform& coins = CoinTXT->transform();
  Vec3 scale = coins.local_scale();
  coins.set_local_scale({scale.x, scale.y + 0.7f, scale.z});
  co_await wait_seconds(0.03);
  // Read again because pops can overlap. Two at once go 1, 1.7, 2.4, 1.7, 1; restoring a saved
  // scale could leave the text stretched.
  scale = coins.local_scale();
  coins.set_local_scale({scale.x, scale.y - 0.7f, scale.z});
}
