// Scene data of the race menu "MainScene": the title screen, the car carousel, the level grid, the
// garage that starts a track, the settings screen, the news ticker and the promoted games.
#include <array>
#include <string>

#include "platform/anim/animator.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "race/GameNews.h"
#include "race/GridSelect.h"
#include "race/ItemSelect.h"
#include "race/MenuTools.h"
#include "race/SettingsMenu.h"
#include "race/Upgrade.h"
#include "scenes/race_data.h"
#include "scenes/scene_kit.h"

namespace scenes {

using namespace engine;
using namespace race_data;

namespace {

// Half of this height, 540, is the camera's orthographic size in build_race_menu, so the two
// numbers have to change together if camera and canvas are to cover the same area.
constexpr Vec2 kScreen{1920, 1080};
const std::string kStorePackage = "com.truckgame.kids";

// Places a screen-sized element at the canvas origin and sets its active flag. build_race_menu
// passes true for the main screen alone, so one of the five screens starts shown and the other
// four wait for a button or a behaviour to open them.
GameObject& screen(Engine& e, const char* name, GameObject& canvas, bool shown = false) {
  GameObject& s = ui_element(e, name, canvas, {0, 0}, kScreen);
  s.set_active(shown);
  return s;
}

// A not-enough-coins panel with its close button.
GameObject& shop_offer(Engine& e, const std::string& name, GameObject& parent) {
  // The name doubles as a prefix for the label and the close button, so CarShopOffer,
  // LevelShopOffer and GarageShopOffer, built from the same code, do not end up with children of
  // equal names.
  GameObject& offer = hidden(image(e, name, parent, {0, 0}, {800, 500}).game_object());
  text(e, name + "_Text", offer, {0, 100}, kLabel, "Not enough coins");
  closes(button(e, name + "_Close", offer, {0, -150}, kButton), offer);
  return offer;
}

// Play goes through closes with both the title and the car screen, while Settings hands just the
// settings screen to SetTrue. That fits add_settings, whose close button is given no screen to go
// on to.
void add_title_screen(Engine& e, GameObject& title, GameObject& cars, GameObject& settings, MenuTools& tools) {
  closes(button(e, "PlayButton", title, {0, 0}, {400, 180}), title, &cars);
  on_tap(button(e, "SettingsButton", title, {-700, -400}, {160, 160}), tools, "SetTrue", &settings);
  on_tap(button(e, "RateButton", title, {-500, -400}, {160, 160}), tools, "RateAPP", kStorePackage);
  on_tap(button(e, "MoreGamesButton", title, {500, -400}, {160, 160}), tools, "OpenURL",
         std::string("https://play.example.com/store/apps/dev?id=truckgame-maker"));
  on_tap(button(e, "ExitButton", title, {700, -400}, {160, 160}), tools, "Exit");
}

// Neither state carries an event, unlike the news ticker's, and no parameter or transition is
// added, so nothing here leads from one state to the other. They can be told apart by name alone:
// renaming one means changing the code that plays it too.
std::shared_ptr<AnimatorController> carousel_controller() {
  auto controller = std::make_shared<AnimatorController>();
  controller->states.push_back({"Next", 0.3, false, 1, {}});
  controller->states.push_back({"Prev", 0.3, false, 1, {}});
  return controller;
}

// Builds the car screen around one ItemSelect, which is added first so that the pictures, labels
// and buttons made below can be stored in it or bound to it.
void add_car_carousel(Engine& e, GameObject& cars, GameObject& levels, GameObject& title) {
  auto& carousel = cars.add_component<ItemSelect>();
  carousel.itemType = ItemType::Car;
  // One pass fills both lists, so entry n of each belongs to car n. build_race_track fills its
  // start point's cars in the same order, from 0 to kCars - 1, so reordering one side would make
  // the menu and the track disagree. kCarPrices needs at least kCars entries, as the index is not
  // checked.
  for (int car = 0; car < race_data::kCars; ++car) {
    carousel.itemIcons.push_back(Sprite{"Car_" + std::to_string(car), {500, 300}});
    carousel.itemsPrice.push_back(race_data::kCarPrices[static_cast<std::size_t>(car)]);
  }
  // The side pictures are 300 by 180, which is 60 percent of the 500 by 300 centre picture, so all
  // three keep the same proportions.
  carousel.prevItemImage = &image(e, "PrevCarImage", cars, {-600, 0}, {300, 180});
  carousel.currentItemImage = &image(e, "CurrentCarImage", cars, {0, 0}, {500, 300});
  carousel.nextItemImage = &image(e, "NextCarImage", cars, {600, 0}, {300, 180});
  // The animator sits on the centre picture's own object. The two side pictures are its siblings,
  // not its children, and so stay outside what it animates.
  carousel.currentAnimator = &carousel.currentItemImage->game_object().add_component<Animator>();
  carousel.currentAnimator->set_controller(carousel_controller());
  carousel.audioSource = &sound(e, "CarouselSound", cars, 0.3);
  carousel.okClip = AudioClip{"Ok", 0.3};
  carousel.errorClip = AudioClip{"Error", 0.4};
  carousel.CurentValue = &text(e, "CarPrice", cars, {0, -220}, kLabel, "");
  carousel.coinsTXT = &text(e, "CarCoinsTXT", cars, {700, 470}, kLabel, "");
  carousel.lockIcon = &image(e, "CarLock", cars, {0, 0}, {120, 140}).game_object();
  carousel.shopOffer = &shop_offer(e, "CarShopOffer", cars);
  // No button is wired straight from this screen to the levels. The carousel gets the level screen
  // instead, which leaves moving on to its own handlers, while CarBack goes directly to the title.
  carousel.nextMen = &levels;
  on_tap(button(e, "PrevCar", cars, {-850, 0}, {140, 140}), carousel, "PrevCar");
  on_tap(button(e, "NextCar", cars, {850, 0}, {140, 140}), carousel, "NextCar");
  on_tap(button(e, "BuyCar", cars, {-200, -380}, kButton), carousel, "Buy");
  on_tap(button(e, "ChooseCar", cars, {200, -380}, kButton), carousel, "SelectCurrent");
  closes(button(e, "CarBack", cars, {-860, 470}, {120, 120}), cars, &title);
}

// Builds one card per level and fills three lists of LevelSelect in step: entry n of locks,
// levelTexts and priceList all describe level n. An early exit from the loop body or an extra push
// to one list would shift the prices against the cards.
void add_level_grid(Engine& e, GameObject& levels, GameObject& garage, GameObject& cars) {
  auto& grid = levels.add_component<LevelSelect>();
  for (int level = 0; level < race_data::kLevels; ++level) {
    const std::string name = "Level_" + std::to_string(level);
    // Cards stand 550 apart around level 1: levels 0, 1 and 2 get x -550, 0 and 550, and a width
    // of 450 leaves gaps of 100. The row is centred for three levels; the 1 has to change with
    // their number.
    Button& card = button(e, name, levels, {static_cast<float>(level - 1) * 550, 0}, {450, 320});
    // One tap runs two handlers with the same level number, and SetLevelID is added ahead of Buy.
    // The car screen splits such work between its BuyCar and ChooseCar buttons.
    on_tap(card, grid, "SetLevelID", level);
    on_tap(card, grid, "Buy", level);
    // The lock and the price are children of the card, so their positions are relative to it and
    // they move with it.
    grid.locks.push_back(&image(e, name + "_Lock", card.game_object(), {0, 40}, {100, 120}).game_object());
    grid.levelTexts.push_back(&text(e, name + "_Price", card.game_object(), {0, -120}, kLabel, ""));
    grid.priceList.push_back(race_data::kLevelPrices[static_cast<std::size_t>(level)]);
  }
  grid.CoinsTXT = &text(e, "LevelCoinsTXT", levels, {700, 470}, kLabel, "");
  grid.shop = &shop_offer(e, "LevelShopOffer", levels);
  // The grid receives its own screen as well as the garage, because the cards have no direct
  // switch to the next screen as LevelBack has.
  grid.nextMenu = &garage;
  grid.currentMenu = &levels;
  closes(button(e, "LevelBack", levels, {-860, 470}, {120, 120}), levels, &cars);
}

// Fills in the prices first, then builds the four upgrade rows from a table, then the panels,
// sounds and start controls that the same Upgrade behaviour works with.
void add_garage(Engine& e, GameObject& garage, GameObject& levels) {
  auto& shop = garage.add_component<Upgrade>();
  shop.enginePrice = race_data::kUpgradePrices.engine;
  shop.suspensionPrice = race_data::kUpgradePrices.suspension;
  shop.fuelPrice = race_data::kUpgradePrices.fuel;
  shop.speedPrice = race_data::kUpgradePrices.speed;
  shop.CoinsTXT = &text(e, "GarageCoinsTXT", garage, {700, 470}, kLabel, "");
  // Pointers to members let one loop assign eight different label fields of Upgrade. The handler
  // text serves twice, as the method bound to the row's button and as that button's object name.
  struct Row {
    const char* track;
    Ref<Text> Upgrade::*level;
    Ref<Text> Upgrade::*price;
    const char* handler;
  };
  // The Engine row fills the Torque labels, so the track name and the field names differ there. A
  // new upgrade needs a price above, two label fields and a handler in Upgrade, and a row here
  // with the array size raised.
  const std::array<Row, 4> rows = {{{"Engine", &Upgrade::TorqueTXT, &Upgrade::priceTorqueTXT, "EngineUpgrade"},
                                    {"Suspension", &Upgrade::SuspensionTXT, &Upgrade::priceSuspensionTXT, "SuspensionUpgrade"},
                                    {"Fuel", &Upgrade::FuelTXT, &Upgrade::priceFuelTXT, "FuelUpgrade"},
                                    {"Speed", &Upgrade::SpeedTXT, &Upgrade::priceSpeedTXT, "SpeedUpgrade"}}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The rows land at y 250, 100, -50 and -200. A fifth would fall at -350, where its button
    // would overlap StartButton, which spans -455 to -305.
    const float y = 250 - static_cast<float>(i) * 150;
    const std::string track = rows[i].track;
    shop.*rows[i].level = &text(e, track + "LevelTXT", garage, {-400, y}, kLabel, "");
    shop.*rows[i].price = &text(e, track + "PriceTXT", garage, {100, y}, kLabel, "");
    on_tap(button(e, rows[i].handler, garage, {500, y}, {240, 110}), shop, rows[i].handler);
  }
  shop.Shop = &shop_offer(e, "GarageShopOffer", garage);
  shop.Loading = &hidden(image(e, "LoadingPanel", garage, {0, 0}, kScreen).game_object());
  shop.audioSource = &sound(e, "GarageSound", garage, 0.5);
  shop.Buy = AudioClip{"Buy", 0.5};
  shop.Caution = AudioClip{"Caution", 0.5};
  Toggle& assist = toggle(e, "AssistToggle", garage, {-700, -380}, kToggle);
  // No argument is stored with this binding, in contrast to the level cards, so SetControll has to
  // take the new state from the event or from the toggle it is given on the next line.
  assist.on_value_changed().add_binding(MethodBinding::call(shop, "SetControll"));
  shop.ControllAsist = &assist;
  on_tap(button(e, "StartButton", garage, {600, -380}, {320, 150}), shop, "StartGame");
  closes(button(e, "GarageBack", garage, {-860, 470}, {120, 120}), garage, &levels);
}

// Each slider and toggle is stored in the menu behaviour and also bound to one of its setters, so
// the behaviour can reach the widget and the widget can report changes. A new setting needs both
// halves.
void add_settings(Engine& e, GameObject& settings) {
  auto& menu = settings.add_component<SettingsMenu>();
  menu.engineVolume = &slider(e, "EngineVolumeSlider", settings, {0, 300}, kSlider, 1);
  menu.engineVolume->on_value_changed().add_binding(MethodBinding::call(menu, "SetEngineVolume"));
  menu.musicVolume = &slider(e, "MusicVolumeSlider", settings, {0, 200}, kSlider, 1);
  menu.musicVolume->on_value_changed().add_binding(MethodBinding::call(menu, "SetMusicVolume"));
  menu.showDistance = &toggle(e, "ShowDistanceToggle", settings, {-200, 80}, kToggle);
  menu.showDistance->on_value_changed().add_binding(MethodBinding::call(menu, "SetShowDistance"));
  menu.coinAudio = &toggle(e, "CoinAudioToggle", settings, {200, 80}, kToggle);
  menu.coinAudio->on_value_changed().add_binding(MethodBinding::call(menu, "SetCoinAudio"));
  menu.currentResolution = &text(e, "CurrentResolution", settings, {-600, -60}, kLabel, "");
  // Here the value is stored in the binding, since a button has no state to read. It also gives
  // the position: 0, 1 and 2 land at x -200, 0 and 200.
  for (int val : {0, 1, 2})
    on_tap(button(e, "Resolution_" + std::to_string(val), settings, {-200 + 200.0f * val, -60}, {160, 100}), menu,
           "SetResolution", val);
  menu.currentQuality = &text(e, "CurrentQuality", settings, {-600, -200}, kLabel, "");
  for (int val : {0, 3, 5})
    on_tap(button(e, "Quality_" + std::to_string(val), settings, {-200 + 60.0f * val, -200}, {160, 100}), menu,
           "SetQualityLevel", val);
  menu.cheatBox = &text(e, "CheatBox", settings, {-200, -340}, kLabel, "");
  on_tap(button(e, "EnterCheat", settings, {200, -340}, {200, 100}), menu, "EnterCheat");
  menu.activateCheats = true;  // still only in the editor
  closes(button(e, "SettingsClose", settings, {860, 470}, {120, 120}), settings);
}

std::shared_ptr<AnimatorController> ticker_controller() {
  auto controller = std::make_shared<AnimatorController>();
  // The event stands at 6, the very end of a looping state of length 6, so NextNews comes once per
  // pass, after the text has run through. Change both sixes together: an event placed beyond the
  // length would not be reached.
  controller->states.push_back({"Scroll", 6, true, 1, {{6, "NextNews", std::nullopt}}});
  return controller;
}

void add_news_and_promotions(Engine& e, GameObject& title) {
  Text& ticker = text(e, "NewsText", title, {0, 470}, kLabel, "");
  ticker.game_object().add_component<Animator>().set_controller(ticker_controller());
  // The animation event names a method but no target, so GameNews goes on the same object as the
  // animator.
  auto& news = ticker.game_object().add_component<GameNews>();
  news.newsURL = "https://www.example.com/truckgame/race/news.txt";
  news.linksURL = "https://www.example.com/truckgame/race/news-links.txt";
  news.newsText = &ticker;
  on_tap(button(e, "NewsButton", title, {0, 400}, {800, 80}), news, "viewAd");

  // This object stands outside the title screen, so hiding the title does not deactivate it,
  // whereas GameNews sits below the title and goes inactive with it.
  auto& promoted = e.create_object("RecommendedGames").add_component<RecommendedGames>();
  promoted.imagesURL = "https://www.example.com/truckgame/race/games.txt";
  promoted.linksURL = "https://www.example.com/truckgame/race/games-links.txt";
  // The number bound to LoadAd is also the button's index in gameButtons, so a tap on Promo_2
  // refers to the third entry. Keep the push in the same loop as the binding.
  for (int i = 0; i < 3; ++i) {
    Button& promo = button(e, "Promo_" + std::to_string(i), title, {-300 + 300.0f * i, -220}, {220, 220});
    on_tap(promo, promoted, "LoadAd", i);
    promoted.gameButtons.push_back(promo.game_object().get_component<Image>());
  }
}

}  // namespace

// Creates all five screens before filling any of them, because the wiring runs both ways: the car
// screen needs the levels ahead and the title behind, and the garage needs the levels again. The
// forward path is title, cars, levels, garage, with a back button on each of the last three.
void build_race_menu(Engine& e) {
  e.create_object("Main Camera").add_component<Camera>().set_orthographic_size(540);
  GameObject& canvas = scenes::canvas(e);
  auto& tools = e.create_object("MenuTools").add_component<MenuTools>();
  // The starting score comes from the shared race data. MenuTools exists before the title screen
  // because the title's buttons bind to it, so its coin label can be filled in only once the title
  // is there.
  tools.startScore = race_data::kStartScore;
  tools.manuMusic = "Race/MenuMusic";
  GameObject& title = screen(e, "MainScreen", canvas, true);
  tools.CoinsTXT = &text(e, "CoinsTXT", title, {700, 470}, kLabel, "");
  GameObject& cars = screen(e, "CarScreen", canvas);
  GameObject& levels = screen(e, "LevelScreen", canvas);
  GameObject& garage = screen(e, "GarageScreen", canvas);
  GameObject& settings = screen(e, "SettingsScreen", canvas);
  add_title_screen(e, title, cars, settings, tools);
  add_car_carousel(e, cars, levels, title);
  add_level_grid(e, levels, garage, cars);
  add_garage(e, garage, levels);
  add_settings(e, settings);
  add_news_and_promotions(e, title);
}

}  // namespace scenes
