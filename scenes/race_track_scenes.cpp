// Scene data of the race's tracks "Level0", "Level1", "Level2": rolling ground made of edge chains
// from each level's height table, coins and fuel cans along it, the start point that places the chosen
// car, the run manager and the finish-line manager with their HUD, the pedals, the pause and end
// panels, the settings loader and the finish line with its celebration.
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "minigames/vehicle/CarInput.h"
#include "platform/anim/animator.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/media/particle_system.h"
#include "platform/media/sprite_renderer.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/ui/widgets/event_trigger.h"
#include "race/FinishPoint.h"
#include "race/GameManager.h"
#include "race/GameManager_racingGame.h"
#include "race/Pause.h"
#include "race/ScoreItem.h"
#include "race/SettingsLoader.h"
#include "race/SmoothFollow2D.h"
#include "race/StartPoint.h"
#include "scenes/race_data.h"
#include "scenes/scene_kit.h"
#include "shell/TweenHelperSplash.h"

namespace scenes {

using namespace engine;
using namespace race_data;

namespace {

// The ground: one height every kSpacing units from kFirstX, eased between them (cosine), laid as
// chains of kChainLength units, each its own "Ground" collider. The start and the run-out after
// x 3500 are flat.
constexpr float kFirstX = -750, kSpacing = 250, kSampleStep = 25, kChainLength = 1000;
constexpr float kFinishX = 3820;      // the pickup collider crosses it once the body is 20 past 3700
constexpr float kLevelLength = 4500;  // past the finish: the finish line ends the run, not a time stop

// The plan of one level. heights must not be empty, since ground_height reads its last entry.
// Coins and fuel store x alone; their height is worked out from the ground, so reshaping a hill
// carries its pickups along.
struct TrackData {
  std::vector<float> heights;  // from kFirstX, kSpacing apart
  std::vector<float> coins;    // x of each coin
  std::vector<float> fuel;     // x of each fuel can
};

// Entry n of heights lies at x -750 + 250n. In the first level entry 10 is 70, a crest at x 1750,
// which is where its first fuel can stands. The leading zeros keep the ground flat up to x 250, so
// the start at x 0 is level.
const std::array<TrackData, race_data::kLevels> kTracks = {{
    {{0, 0, 0, 0, 0, 20, 45, 30, 10, 35, 70, 50, 20, 40, 80, 55, 20, 0, 0, 0, 0, 0, 0},
     {400, 700, 1000, 1300, 1600, 1900, 2200, 2500, 2800, 3100, 3400},
     {1750, 2950}},
    {{0, 0, 0, 0, 0, 40, 90, 60, 20, 80, 140, 100, 40, 90, 160, 110, 40, 0, 0, 0, 0, 0, 0},
     {400, 650, 900, 1150, 1400, 1650, 1900, 2150, 2400, 2650, 2900, 3150, 3400},
     {1500, 2600}},
    {{0, 0, 0, 0, 0, 60, 130, 80, 30, 110, 190, 130, 50, 130, 210, 140, 50, 0, 0, 0, 0, 0, 0},
     {400, 600, 800, 1000, 1200, 1400, 1600, 1800, 2000, 2200, 2400, 2600, 2800, 3000, 3200, 3400},
     {1300, 2300, 3100}},
}};

// Finds the pair of heights around x and blends them along half a cosine wave, whose slope is zero
// at both ends, so neighbouring stretches join without a kink. For x 400 on the first level, at is
// 4.6, between heights 0 and 20; t is 0.6, eased about 0.65, and the result about 13.
float ground_height(const TrackData& track, float x) {
  const float at = (x - kFirstX) / kSpacing;
  const auto last = static_cast<int>(track.heights.size()) - 1;
  // Beyond the last sample the last height is returned. Left of kFirstX the index stays 0 while t
  // turns negative; the result is still flat there because the first two heights of each table are
  // equal.
  const int i = std::clamp(static_cast<int>(std::floor(at)), 0, last);
  if (i >= last) return track.heights.back();
  const float t = at - static_cast<float>(i);
  const float eased = (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
  return track.heights[i] + (track.heights[i + 1] - track.heights[i]) * eased;
}

// Lays the ground chain by chain: the first runs from -750 to 250 and the next begins at 250
// again, so neighbours share a point and leave no gap for a wheel.
void add_ground(Engine& e, const TrackData& track) {
  const float end_x = kFirstX + kSpacing * static_cast<float>(track.heights.size() - 1);
  int chain = 0;
  for (float from = kFirstX; from < end_x; from += kChainLength, ++chain) {
    GameObject& ground = e.create_object("Ground_" + std::to_string(chain));
    ground.set_tag("Ground");
    std::vector<Vec2> points;
    // The 0.01 lets the closing point through if adding up the steps lands slightly above the
    // limit. Without it a step that floats cannot hold exactly could drop that point and open a
    // gap between chains. A full chain has 1000 / 25 + 1 = 41 points. The min ends the last chain
    // where the height table ends.
    for (float x = from; x <= std::min(from + kChainLength, end_x) + 0.01f; x += kSampleStep)
      points.push_back({x, ground_height(track, x)});
    ground.add_component<EdgeCollider2D>().set_points(std::move(points));
  }
  GameObject& wall = e.create_object("LeftWall");
  // The wall covers x -720 to -680, just inside the ground's left end at -750, so a car rolling
  // backwards is stopped before it drops off.
  wall.transform().set_position({kFirstX + 50, 300});
  wall.add_component<BoxCollider2D>().set_size({40, 800});
}

void add_pickup(Engine& e, const std::string& name, Vec2 at, ScoreType type) {
  GameObject& item = e.create_object(name);
  item.transform().set_position(at);
  item.add_component<SpriteRenderer>().set_sprite(Sprite{type == ScoreType::Coin ? "Coin" : "FuelCan", {60, 60}});
  auto& trigger = item.add_component<CircleCollider2D>();
  // The radius is half of the 60 unit sprite. add_pickups puts the centre 70 above the ground, so
  // the lower edge hangs 40 above it, within reach of the car's pickup collider.
  trigger.set_radius(30);
  trigger.set_is_trigger(true);
  item.add_component<ScoreItem>().type = type;
}

void add_pickups(Engine& e, const TrackData& track) {
  for (std::size_t i = 0; i < track.coins.size(); ++i)
    add_pickup(e, "Coin_" + std::to_string(i), {track.coins[i], ground_height(track, track.coins[i]) + 70}, ScoreType::Coin);
  for (std::size_t i = 0; i < track.fuel.size(); ++i)
    add_pickup(e, "Fuel_" + std::to_string(i), {track.fuel[i], ground_height(track, track.fuel[i]) + 70}, ScoreType::Fuel);
}

std::shared_ptr<AnimatorController> banner_controller() {
  auto controller = std::make_shared<AnimatorController>();
  controller->states.push_back({"Idle", 1, true, 1, {}});
  // Award is declared as a bool that starts false, so a script can set it under this name.
  controller->parameters.push_back({"Award", AnimatorParameterType::Bool, false});
  return controller;
}

// The run's HUD and end panels; the panels' buttons leave through the pause behaviour.
GameManager_racingGame& add_run_manager(Engine& e, GameObject& canvas, GameObject& hud, Pause& pause,
                                        AudioSource& coin_sound) {
  auto& run = e.create_object("GameManager_racingGame").add_component<GameManager_racingGame>();
  run.CoinTXT = &text(e, "CoinTXT", hud, {-760, 470}, kLabel, "0");
  run.FuelTXT = &text(e, "FuelTXT", hud, {-760, 400}, kLabel, "100");
  run.DistanceTXT = &text(e, "DistanceTXT", hud, {0, 470}, kLabel, "0");
  run.RecordTXT = &text(e, "RecordTXT", hud, {0, 400}, kLabel, "");
  run.LastRecord = &text(e, "LastRecord", hud, {600, 470}, kLabel, "");
  run.FuelSlider = &slider(e, "FuelSlider", hud, {-500, 400}, kSlider, 100);
  // The tank starts full, matching the slider's maximum and the "100" in FuelTXT, and the value is
  // set without telling any listeners.
  run.FuelSlider->set_value_without_notify(100);
  // The scale ends at the finish line, 3820, and not at the level length of 4500 set below, so the
  // slider is full when the finish is reached.
  run.DitanceSlider = &slider(e, "DitanceSlider", hud, {0, 330}, kSlider, kFinishX);
  run.coinSound = &coin_sound;
  GameObject& banner = hidden(image(e, "CoinAwardedBox", canvas, {0, 0}, {700, 160}).game_object());
  run.coinAwardedBox = &banner;
  run.awardedText = &text(e, "AwardedText", banner, {0, 0}, kLabel, "");
  run.awardAnimator = &banner.add_component<Animator>();
  run.awardAnimator->set_controller(banner_controller());
  GameObject& win = hidden(image(e, "YouWinMenu", canvas, {0, 0}, {800, 200}).game_object());
  win.transform().set_local_position({0, 300});
  text(e, "YouWinText", win, {0, 0}, kLabel, "You Win!");
  run.youWinMenu = &win;
  GameObject& lost = hidden(image(e, "YouLostMenu", canvas, {0, 0}, kPanel).game_object());
  text(e, "YouLostText", lost, {0, 150}, kLabel, "Game Over");
  // The lost panel has no leaving logic of its own, so the pause behaviour must exist before this
  // function runs.
  on_tap(button(e, "Retry", lost, {-200, -200}, kButton), pause, "Retry");
  on_tap(button(e, "Home", lost, {200, -200}, kButton), pause, "Exit");
  run.youLostMenu = &lost;
  run.levelLength = kLevelLength;
  return run;
}

// The finish-line manager shares the lost panel and the coin sound with the run manager.
void add_finish_manager(Engine& e, GameObject& hud, const GameManager_racingGame& run) {
  auto& finish = e.create_object("GameManager").add_component<GameManager>();
  // These are the very objects the run manager uses, read from its fields as they stand now, so
  // add_run_manager has to be finished first. Both managers can then show either end panel.
  finish.youLostMenu = run.youLostMenu;
  finish.youWinMenu = run.youWinMenu;
  finish.coinSound = run.coinSound;
  GameObject& bar = ui_element(e, "FinishBar", hud, {0, -470}, {1000, 40});
  auto& fuel = image(e, "FuelBar_Zorvane", hud, {-760, 330}, {200, 30});
  fuel.set_type(Image::Type::Filled);
  fuel.set_fill_method(Image::FillMethod::Horizontal);
  auto& distance = image(e, "DistanceBar_Zorvane", bar, {0, 0}, {1000, 40});
  distance.set_type(Image::Type::Filled);
  distance.set_fill_method(Image::FillMethod::Horizontal);
  // The distance bar starts empty, since the run begins at x 0. The fuel bar is left at its
  // initial fill.
  distance.set_fill_amount(0);
  image(e, "MovingCar", bar, {-100, 21}, {80, 50});
  finish.FuelBar_Zorvane = &fuel;
  finish.DistanceBar_Zorvane = &distance;
  // Fill amounts run from 0 to 1, so a distance has to be divided by the full length: 1910 / 3820
  // gives 0.5. The slider below uses the same end value, which keeps the two displays in
  // agreement.
  finish.DistanceBar_Dividing_Zorvane = kFinishX;
  finish.DistanceTXT = &text(e, "FinishDistanceTXT", bar, {600, 0}, kLabel, "0");
  finish.CoinTXT = &text(e, "FinishCoinTXT", bar, {-600, 0}, kLabel, "0");
  finish.DitanceSlider = &slider(e, "FinishDistanceSlider", bar, {0, 60}, kSlider, kFinishX);
  finish.DitanceSlider->game_object().set_active(false);  // the manager shows it
  finish.targetDistance = static_cast<int>(kLevelLength);  // the finish line moves it to where the car crossed
}

void add_pedals(Engine& e, GameObject& hud) {
  auto& input = e.create_object("CarInput").add_component<CarInput>();
  // A pedal has to report both the press and the release, so it uses an event trigger where the
  // other controls use a button with its single tap. The lambda captures by reference but is
  // called only inside this function; the bindings are made to the CarInput component itself.
  auto pedal = [&](const char* name, Vec2 at, const char* press) {
    auto& trigger = image(e, name, hud, at, {260, 260}).game_object().add_component<EventTrigger>();
    trigger.pointer_down().add_binding(MethodBinding::call(input, press));
    trigger.pointer_up().add_binding(MethodBinding::call(input, "ReleaseGasBrake"));
  };
  pedal("GasPedal", {760, -380}, "Gas");
  pedal("BrakePedal", {-760, -380}, "Brake");
}

// Returns the behaviour because the lost panel and the finish pop-up bind their Retry and Home
// buttons to it as well.
Pause& add_pause(Engine& e, GameObject& canvas, GameObject& hud) {
  auto& pause = e.create_object("Pause").add_component<Pause>();
  // Has to equal the name under which the menu scene is known, or leaving the track finds no scene
  // to load.
  pause.menuLevelName = "MainScene";
  // This label hangs on the canvas and not on the HUD, so it can still be shown after the finish
  // line has switched the HUD off.
  pause.loadingText = &text(e, "Loading_Text", canvas, {0, -480}, kLabel, "");
  GameObject& menu = hidden(image(e, "PausePanel", canvas, {0, 0}, kPanel).game_object());
  on_tap(button(e, "Resume", menu, {0, 150}, kButton), pause, "Resume");
  on_tap(button(e, "Retry", menu, {-200, -150}, kButton), pause, "Retry");
  on_tap(button(e, "Home", menu, {200, -150}, kButton), pause, "Exit");
  pause.PauseMen = &menu;
  on_tap(button(e, "PauseButton", hud, {860, 470}, {120, 120}), pause, "Pausing");
  return pause;
}

// The congratulation pop-up, the coin flight, the balloons, confetti, quit and no-video panels.
void add_finish_line(Engine& e, GameObject& camera, GameObject& canvas, GameObject& hud, Pause& pause,
                     const TrackData& track) {
  GameObject& line = e.create_object("FinishPoint");
  // The gate is 400 high and centred 150 above the ground, so it reaches from 50 below the surface
  // to 350 above it, and a car that is bouncing still meets it.
  line.transform().set_position({kFinishX, ground_height(track, kFinishX) + 150});
  auto& gate = line.add_component<BoxCollider2D>();
  gate.set_size({20, 400});
  gate.set_is_trigger(true);
  auto& finish = line.add_component<FinishPoint>();
  finish.MainCamera = &camera;
  // The pedals, the pause button and the gauges are all children of the HUD, so this single entry
  // takes them away together.
  finish.Objects_To_False = {&hud};

  GameObject& balloons = ui_element(e, "BalloonLayer", canvas, {0, 0}, {1920, 1080});
  finish.CanvasObj = &balloons;
  // An inactive object without any picture; what it holds is a scale of 0.8 for the finish line to
  // refer to.
  GameObject& scale = e.create_object("BalloonScale", &canvas);
  scale.transform().set_local_scale({0.8f, 0.8f, 1});
  scale.set_active(false);
  finish.Balloon_Instantiate_Obj = &scale;
  // Templates are added in order of kind, so the array index is the balloon's kind.
  for (int kind = 0; kind < race_data::kBalloonKinds; ++kind)
    finish.Balloon_Images_Array.push_back(race_data::balloon_template(kind));
  // The first pass finds Confetti_Particles_01 still unset and fills it, the second then fills
  // Confetti_Particles_02. The choice relies on there being exactly two names: a third would
  // overwrite the second. Both objects stay inactive, so play on awake takes effect when the
  // finish line activates them.
  for (const char* name : {"Confetti_Particles_01", "Confetti_Particles_02"}) {
    GameObject& confetti = e.create_object(name, &canvas);
    auto& particles = confetti.add_component<ParticleSystem>();
    particles.set_play_on_awake(true);
    particles.set_duration(3);
    confetti.set_active(false);
    (finish.Confetti_Particles_01 ? finish.Confetti_Particles_02 : finish.Confetti_Particles_01) = &confetti;
  }
  finish.Completion_Sound = &sound(e, "Completion_Sound", canvas, 2.5);
  finish.PopUp_Show_Sound = &sound(e, "PopUp_Show_Sound", canvas, 0.4);

  GameObject& popup = hidden(image(e, "PopUpCongrats", canvas, {0, 0}, kPanel).game_object());
  finish.PopUpCongrats = &popup;
  finish.PopUpCongrats_Text = &text(e, "PopUpCongrats_Text", popup, {0, 220}, kLabel, "Well Done!");
  Button& claim = button(e, "Claim_Button", popup, {-200, -100}, kButton);
  on_tap(claim, finish, "PopUpCongrats_Collect_Func");
  Button& twice = button(e, "Double_Reward_Button", popup, {200, -100}, kButton);
  on_tap(twice, finish, "Double_Reward_Func");
  // Ping-pong makes the button swell to 1.1 times its size and shrink back over and over, which
  // draws the eye to it and not to the claim button.
  auto& pulse = twice.game_object().add_component<TweenScaleHelperSplash>();
  pulse.EndPoint = {1.1f, 1.1f, 1};
  pulse.loopType = TableLoopType::PingPong;
  finish.Claim_Button = &claim.game_object();
  finish.Double_Reward_Button = &twice.game_object();
  on_tap(button(e, "Retry", popup, {-200, -260}, kButton), pause, "Retry");
  on_tap(button(e, "Home", popup, {200, -260}, kButton), pause, "Exit");

  GameObject& flight = ui_element(e, "CoinFlight", canvas, {0, 0}, {10, 10});
  finish.target = &image(e, "CoinCounter", canvas, {425, 155}, {80, 80}).game_object();
  for (std::size_t i = 0; i < FinishPoint::kFlyingCoins; ++i) {
    // Spreads the coins evenly on a circle of radius 160: coin 0 is at (160, 0), and with eight
    // coins the next would follow at 45 degrees. The angle depends on kFlyingCoins, so changing
    // that number keeps the ring closed.
    const float angle = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / FinishPoint::kFlyingCoins;
    GameObject& coin = image(e, "FlyingCoin_" + std::to_string(i), flight, {160 * std::cos(angle), 160 * std::sin(angle)},
                             {60, 60}).game_object();
    coin.set_active(false);
    finish.Moving_Coins_Array.push_back(&coin);
  }

  GameObject& no_video = hidden(image(e, "NoVideo_Panel", canvas, {0, 0}, {800, 500}).game_object());
  closes(button(e, "NoVideo_Ok", no_video, {0, -150}, kButton), no_video);
  finish.NoVideo_Panel = &no_video;
  GameObject& quit = hidden(image(e, "Exit_Panel_Zorvane", canvas, {0, 0}, {800, 500}).game_object());
  // Both answers go to the finish line's own handlers, unlike the no-video panel, whose Ok button
  // just closes it.
  on_tap(button(e, "Exit_Yes", quit, {-200, -150}, kButton), finish, "Exit_Panel_Yes_Func");
  on_tap(button(e, "Exit_No", quit, {200, -150}, kButton), finish, "Exit_Panel_No_Func");
  finish.Exit_Panel_Zorvane = &quit;

  GameObject& wall = e.create_object("StoppingWall");
  // Stands 130 past the finish, from x 3930 to 3970, and its 600 units of height start exactly at
  // the ground. It is inactive at first, so it blocks nothing until the finish line turns it on.
  wall.transform().set_position({kFinishX + 130, ground_height(track, kFinishX) + 300});
  wall.add_component<BoxCollider2D>().set_size({40, 600});
  wall.set_active(false);
  finish.Stopping_Edge_Collider = &wall;
}

}  // namespace

// level indexes kTracks without a check and must be 0, 1 or 2. The order of the calls matters: the
// pause behaviour and the coin sound come before the run manager, which comes before the finish
// manager that reads its fields.
void build_race_track(Engine& e, int level) {
  const TrackData& track = kTracks[static_cast<std::size_t>(level)];
  GameObject& camera = e.create_object("Main Camera");
  camera.set_tag("MainCamera");
  camera.transform().set_position({0, 250, -10});
  camera.add_component<Camera>().set_orthographic_size(450);
  camera.add_component<SmoothFollow2D>();
  add_ground(e, track);
  add_pickups(e, track);
  GameObject& start = e.create_object("StartPoint");
  // The car's root has its origin on the ground line, so a start point at ground height sets the
  // wheels right on the surface.
  start.transform().set_position({0, ground_height(track, 0)});
  auto& cars = start.add_component<StartPoint>();
  // Templates go in by car number, the same numbering the menu's carousel uses.
  for (int car = 0; car < race_data::kCars; ++car) cars.cars.push_back(race_data::car_template(car));

  GameObject& canvas = scenes::canvas(e);
  GameObject& hud = ui_element(e, "HUD", canvas, {0, 0}, {1920, 1080});
  // One source serves the run manager, the finish manager and the settings loader. It hangs on the
  // canvas, so hiding the HUD at the finish does not silence it.
  AudioSource& coin_sound = sound(e, "CoinSound", canvas, 0.5);
  Pause& pause = add_pause(e, canvas, hud);
  GameManager_racingGame& run = add_run_manager(e, canvas, hud, pause, coin_sound);
  add_finish_manager(e, hud, run);
  add_pedals(e, hud);
  add_finish_line(e, camera, canvas, hud, pause, track);

  // Comes last because it takes the run manager's slider and the coin sound, which must both
  // exist. It gets the HUD's own distance slider, not the one in the finish bar.
  auto& settings = e.create_object("SettingsLoader").add_component<SettingsLoader>();
  settings.distanceSlider = run.DitanceSlider;
  settings.coinAudio = &coin_sound;
  settings.musicPrefab = "Race/LevelMusic";
}

}  // namespace scenes
