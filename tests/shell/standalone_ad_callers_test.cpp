// The self-contained behaviours of the earlier ad and menu layer: the interstitial at a scene's start,
// the touch-to-message forwarder, the menu-button set with its panels, the reward buttons and the ad
// countdown.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/camera.h"
#include "platform/core/facades.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/sdk/network_reachability.h"
#include "platform/sdk/remote_settings_service.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scripted_touches.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/text.h"
#include "services/ads_test_fixture.h"
#include "shell/AdCaller.h"
#include "shell/AdTimerIndicationScript.h"
#include "shell/AdsIdsDef.h"
#include "shell/ClickedDetactorAds.h"
#include "shell/MainMenuButtons.h"
#include "shell/RewardedVideoAdCallers.h"
#include "shell/Utility.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Prefs;

// Shared base for the tests below. Its SetUp boots nothing: a test registers its scenes first,
// then boots and opens them, so that values read at a scene's start can be prepared beforehand.
class StandaloneCallers : public testing_support::AdsFixture {
 protected:
  void SetUp() override {
    // Both classes keep static state, such as whether a scene start has already happened, which
    // would otherwise carry over from one test to the next.
    AdCaller::reset_run_state();
    Utility::reset_run_state();
    engine.system<engine::EventSystem>();
  }
  // Reset on the way out too, so tests outside this fixture do not inherit the count of scene
  // starts.
  void TearDown() override { AdCaller::reset_run_state(); }

  engine::ScriptedTouches& touches() { return engine.system<engine::EventSystem>().scripted(); }
  // The two frames after the load let the new scene's behaviours start, so callers can check
  // results right away.
  void open(const std::string& scene) {
    engine::Scenes::load(scene);
    engine.run_frames(2);
  }
  // Counts the interstitial lines in the whole ad journal so far. Callers that need the offers of
  // one step compare the value before and after it.
  [[nodiscard]] int interstitial_offers() {
    const auto ads = journal("ad");
    return static_cast<int>(std::count_if(ads.begin(), ads.end(), [](const auto& line) {
      return line.fields.value("format", "") == "Interstitial";
    }));
  }
};

// ---- AdCaller

struct VisitCase {
  const char* name;
  // Scene names in the order they are opened; offered must have one entry for each of them.
  std::vector<const char*> visits;
  std::vector<bool> offered;  // per visit
};

class AdCallerVisits : public StandaloneCallers, public ::testing::WithParamInterface<VisitCase> {};

// The rule depends on how many scene starts the run has had, whichever scenes they were, and on
// whether the current scene is the car selection.
TEST_P(AdCallerVisits, OffersFromTheSecondSceneStartAndFromTheThirdInTheCarSelection) {
  for (const char* scene : {"SelectCar", "Level1", "Level2"})
    engine.scenes().register_scene(scene, [](Engine& e) {
      e.create_object("AdCaller").add_component<AdCaller>().preference = Adspref_02::ShowAds;
    });
  boot_ads();
  // An interstitial is ready throughout, so a missing offer comes from the visit rule and not from
  // an empty ad slot.
  admob->interstitial_loaded = true;
  const VisitCase& c = GetParam();
  for (std::size_t visit = 0; visit < c.visits.size(); ++visit) {
    const int before = interstitial_offers();
    open(c.visits[visit]);
    // The journal keeps growing over the visits, so the difference isolates this one.
    EXPECT_EQ(interstitial_offers() - before, c.offered[visit] ? 1 : 0) << "visit " << visit + 1 << " of " << c.visits[visit];
  }
  // Reading the last journal line works because every row of the table ends with a visit that
  // makes an offer.
  EXPECT_EQ(journal("ad").back().fields["placement"], c.visits.back());
}

// The last row shows that starts are counted across scenes: Level1 is the first, SelectCar the
// second and still too early, and the next SelectCar the third of the run, though only the second
// of its own.
INSTANTIATE_TEST_SUITE_P(
    Table, AdCallerVisits,
    ::testing::Values(VisitCase{"SameSceneThreeTimes", {"Level1", "Level1", "Level1"}, {false, true, true}},
                      VisitCase{"TwoScenes", {"Level1", "Level2", "Level1"}, {false, true, true}},
                      VisitCase{"CarSelectionFourTimes", {"SelectCar", "SelectCar", "SelectCar", "SelectCar"},
                                {false, false, true, true}},
                      VisitCase{"CarSelectionThenAnotherScene", {"SelectCar", "Level1"}, {false, true}},
                      VisitCase{"AnotherSceneThenCarSelection", {"Level1", "SelectCar", "SelectCar"}, {false, false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// One combination of conditions with its expected outcome. A row differs from the defaults in the
// gate it tests, so a failure points to that gate.
struct GateCase {
  const char* name;
  const char* isShowAds;      // the older remote settings' values, as JSON; null: not on the server
  const char* ReviewGame_01;
  Adspref_02 preference;
  bool online;
  bool offered;
};

class AdCallerGates : public StandaloneCallers, public ::testing::WithParamInterface<GateCase> {};

TEST_P(AdCallerGates, OffersOnlyWhenTheRemoteSettingsThePreferenceAndTheNetworkAllow) {
  const GateCase& c = GetParam();
  boot_ads();
  admob->interstitial_loaded = true;
  auto& remote = engine.system<engine::RemoteSettingsService>();
  // Left out when null, which leaves the key absent on the server instead of giving it an empty
  // value.
  if (c.isShowAds) remote.set_server_value("isShowAds", c.isShowAds);
  if (c.ReviewGame_01) remote.set_server_value("ReviewGame_01", c.ReviewGame_01);
  remote.fetch_configs({}, {});
  // The fetch gets half a second to finish before the scene starts, because AdCaller decides at
  // that start.
  engine.run_for(0.5);
  // The network is switched off only after the fetch, so the offline row tests the ad gate and not
  // missing settings.
  engine.system<engine::Network>().set_online(c.online);
  engine.scenes().register_scene("Level1", [&c](Engine& e) {
    e.create_object("AdCaller").add_component<AdCaller>().preference = c.preference;
  });
  AdCaller::secondtime = true;  // not the first scene start of the run
  open("Level1");
  EXPECT_EQ(interstitial_offers(), c.offered ? 1 : 0);
}

// For isShowAds, 0 lets ads through and 1 stops them. The wrong-types row sends the text "1" where
// a number is expected and the number 1 where a boolean is expected; both fall back to defaults
// that allow the offer.
INSTANTIATE_TEST_SUITE_P(
    Table, AdCallerGates,
    ::testing::Values(GateCase{"Defaults", nullptr, nullptr, Adspref_02::ShowAds, true, true},
                      GateCase{"ShowAdsZero", "0", "false", Adspref_02::ShowAds, true, true},
                      GateCase{"RemoteSaysNoAds", "1", nullptr, Adspref_02::ShowAds, true, false},
                      GateCase{"UnderReview", nullptr, "true", Adspref_02::ShowAds, true, false},
                      GateCase{"WrongTypesReadAsDefaults", "\"1\"", "1", Adspref_02::ShowAds, true, true},
                      GateCase{"PreferenceNone", nullptr, nullptr, Adspref_02::none, true, false},
                      GateCase{"Offline", nullptr, nullptr, Adspref_02::ShowAds, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- ClickedDetactorAds and its touch utilities

class Receiver : public engine::Behaviour {
 public:
  // Messages are sent by name, so both methods must be exposed under the strings that the test
  // table uses.
  Receiver() {
    expose("Ping", &Receiver::Ping);
    expose("Open", &Receiver::Open);
  }
  void Ping() { received.push_back("Ping"); }
  void Open(int value) { received.push_back("Open " + std::to_string(value)); }
  // Calls in the order they arrived, with the argument written into the text so that a lost or
  // altered value shows up.
  std::vector<std::string> received;
};

struct ForwardCase {
  const char* name;
  const char* method;
  // -1 means that the message is sent without an argument; another value, such as 2, is passed on
  // and gives "Open 2".
  int intpar;
  const char* received;
};

class TouchForwarding : public StandaloneCallers, public ::testing::WithParamInterface<ForwardCase> {
 protected:
  // Builds a sprite button and a receiver. With own_collider the button has its collider before
  // the forwarder is added, which lets a test tell a kept collider from an added one.
  void build(const char* method, int intpar, bool own_collider) {
    engine.scenes().register_scene("Touch", [=, this](Engine& e) {
      e.create_object("Main Camera").add_component<engine::Camera>().set_orthographic_size(540);
      GameObject& button = e.create_object("Sprite_Button");
      // The scale alone gives the touch area its size: a collider of one unit becomes 200 by 100
      // around the origin.
      button.transform().set_local_scale({200, 100, 1});
      if (own_collider) button.add_component<engine::BoxCollider2D>();
      forwarder = &button.add_component<ClickedDetactorAds>();
      receiver = &e.create_object("Receiver").add_component<Receiver>();
      forwarder->TragetObject = &receiver->game_object();
      forwarder->SendMessageToTraget = method;
      forwarder->intpar = intpar;
    });
    engine.boot("Touch");
    engine.step_frame();
  }
  // Press and release each get a frame, so the behaviour sees a touch begin and end. The
  // assertions return from this helper only, not from the calling test.
  void touch_at(engine::Vec2 world) {
    ASSERT_TRUE(touches().press_world(world));
    engine.step_frame();
    ASSERT_TRUE(touches().release_world(world));
    engine.step_frame();
  }
  ClickedDetactorAds* forwarder = nullptr;
  Receiver* receiver = nullptr;
};

TEST_P(TouchForwarding, ATouchOnItsColliderSendsTheMessageWithItsArgumentUnlessMinusOne) {
  const ForwardCase& c = GetParam();
  build(c.method, c.intpar, false);
  EXPECT_EQ(forwarder->game_object().get_components<engine::BoxCollider2D>().size(), 1u) << "added when enabled";
  // The area reaches 100 to each side, so x = 300 misses it, while (40, 20) below lies inside.
  touch_at({300, 0});
  EXPECT_TRUE(receiver->received.empty()) << "a touch beside it";
  touch_at({40, 20});
  EXPECT_EQ(receiver->received, std::vector<std::string>{c.received});
  EXPECT_TRUE(Utility::status);
  EXPECT_EQ(Utility::getPositionVector2(), (engine::Vec2{40, 20})) << "the last touch, kept";
}

INSTANTIATE_TEST_SUITE_P(Arguments, TouchForwarding,
                         ::testing::Values(ForwardCase{"WithoutArgument", "Ping", -1, "Ping"},
                                           ForwardCase{"WithArgument", "Open", 2, "Open 2"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses the parameterised fixture through TEST_F, so it has no parameter and must not call
// GetParam.
TEST_F(TouchForwarding, KeepsAColliderItHasAndSendsNothingWithoutATarget) {
  build("Ping", -1, true);
  EXPECT_EQ(forwarder->game_object().get_components<engine::BoxCollider2D>().size(), 1u);
  // Cleared after start-up, so the touch itself has to cope with the missing target.
  forwarder->TragetObject = nullptr;
  touch_at({0, 0});
  EXPECT_TRUE(receiver->received.empty());
  const auto* own = forwarder->get_component<engine::BoxCollider2D>();
  EXPECT_EQ(Utility::getCollider2DFromOverlapArea(*own, engine::kAllLayers), own);
  // Extents are half sizes: 200 by 100 gives (100, 50).
  EXPECT_EQ(own->bounds().extents, (engine::Vec2{100, 50}));
}

// One finger, its phase, and the click test limited to layers.
TEST_F(TouchForwarding, TheTouchUtilitiesReadOneFingerAndFilterByLayer) {
  build("Ping", -1, true);
  auto* own = forwarder->get_component<engine::BoxCollider2D>();
  // Layer 3 corresponds to the mask bit 1 << 3, so the first mask below matches and 1 << 4 does
  // not.
  forwarder->game_object().set_layer(3);
  auto& t = touches();
  ASSERT_TRUE(t.press_world({0, 0}));
  engine.step_frame();
  EXPECT_TRUE(Utility::isTouched());
  EXPECT_EQ(Utility::getTouched_Phase2D(0), engine::TouchPhase::Began);
  EXPECT_EQ(Utility::touchPhase, engine::TouchPhase::Began);
  EXPECT_TRUE(Utility::isClicked_2Dlayer(*own, 1u << 3));
  EXPECT_FALSE(Utility::isClicked_2Dlayer(*own, 1u << 4)) << "not on the layers asked for";
  // The status reflects the latest click test, so the failed layer test has turned it off again.
  EXPECT_FALSE(Utility::status);
  // A second finger goes down while the first is still held. The utilities handle exactly one
  // finger, so from here they report no touch, no click and no movement.
  ASSERT_TRUE(t.press_world({300, 0}, 1));
  engine.step_frame();
  EXPECT_FALSE(Utility::isTouched()) << "two fingers";
  EXPECT_FALSE(Utility::isClicked_2D(*own));
  EXPECT_EQ(Utility::getDeltaPositionVector2(), (engine::Vec2{0, 0}));
}

// ---- MainMenuButtons

TEST_F(StandaloneCallers, MenuButtonsPrivacyPanelUntilClosedAndTheRateUsPanelOnTheBackKey) {
  // The addresses are static and are read when a link method is called, so they are set before
  // that and reset at the end of the test.
  AdsIdsDef::more_games = "https://store.example.com/dev";
  AdsIdsDef::rates_us = "https://store.example.com/app";
  AdsIdsDef::privacy_policy = "https://www.example.com/privacy";
  MainMenuButtons* buttons = nullptr;
  engine.scenes().register_scene("Menu", [&](Engine& e) {
    buttons = &e.create_object("MainMenuButtons").add_component<MainMenuButtons>();
    buttons->RateUs = &e.create_object("RateUs");
    buttons->GDPRPanel = &e.create_object("GDPRPanel");
    // Both panels start hidden, so a visible one must have been opened by the behaviour.
    buttons->RateUs->set_active(false);
    buttons->GDPRPanel->set_active(false);
  });
  boot_ads();
  open("Menu");
  EXPECT_TRUE(buttons->GDPRPanel->active_self()) << "\"privacy\" unset";
  EXPECT_TRUE(buttons->ispanel);

  // While ispanel is set, a back press just clears it. A second press is needed to open the
  // rate-us panel, which sets the flag again.
  touches().press_back();
  engine.run_frames(3);
  EXPECT_FALSE(buttons->RateUs->active_self());
  EXPECT_TRUE(buttons->GDPRPanel->active_self()) << "the back key closes the rate-us panel, not this one";
  EXPECT_FALSE(buttons->ispanel);
  touches().press_back();
  engine.run_frames(3);
  EXPECT_TRUE(buttons->RateUs->active_self());
  EXPECT_TRUE(buttons->ispanel);

  buttons->CloseGDPRPanel();
  // The stored 1 is what keeps the panel closed when the scene is opened again below.
  EXPECT_EQ(Prefs::get_int("privacy"), 1);
  EXPECT_FALSE(buttons->GDPRPanel->active_self());
  // Called by name, which also checks that the three methods are exposed. The journal must then
  // list the addresses in this same order.
  for (const char* link : {"MoreGames", "RateUsLink", "PrivacyPolicyLink"}) buttons->call_method(link);
  std::vector<std::string> urls;
  for (const auto& line : journal("url")) urls.push_back(line.fields["url"]);
  EXPECT_EQ(urls, (std::vector<std::string>{AdsIdsDef::more_games, AdsIdsDef::rates_us, AdsIdsDef::privacy_policy}));
  buttons->ExitApplication();
  EXPECT_TRUE(engine.device().quit_requested());

  // The scene is built anew and buttons is assigned again by its builder, so the checks read a
  // fresh object that knows of the closing only through the stored preference.
  open("Menu");
  EXPECT_FALSE(buttons->GDPRPanel->active_self()) << "closed once, for good";
  EXPECT_FALSE(buttons->ispanel);
  AdsIdsDef::reset_run_state();
}

// ---- the reward buttons

TEST_F(StandaloneCallers, ARewardButtonRemovesItselfOnlyOnceItsKeyHoldsOne) {
  // These references turn false once their object is destroyed, which is how the test sees that a
  // button has removed itself; a plain pointer would be left dangling.
  engine::Ref<GameObject> unlocked, locked;
  RewardedVideoAdCaller* plain = nullptr;
  engine.scenes().register_scene("Rewards", [&](Engine& e) {
    // The object's name doubles as the preference key, so it must match the key set further down.
    unlocked = &e.create_object("Reward_Car_02");
    unlocked->add_component<engine::Button>();
    unlocked->add_component<DestroyRewardedVideoAdCaller>();
    locked = &e.create_object("Reward_Car_03");
    locked->add_component<engine::Button>();
    locked->add_component<DestroyRewardedVideoAdCaller>();
    // Without a Button the behaviour has to report the problem and leave the rest of the scene
    // working.
    e.create_object("Reward_Without_Button").add_component<DestroyRewardedVideoAdCaller>();
    plain = &e.create_object("Reward_Plain").add_component<RewardedVideoAdCaller>();
  });
  boot_ads();
  engine.log().set_enabled(true);
  // Stored before the scene opens because the behaviour reads its key at the start. Reward_Car_03
  // gets no value and so stays locked.
  Prefs::set_int("Reward_Car_02", 1);
  open("Rewards");
  EXPECT_FALSE(unlocked) << "its key holds 1: the button goes";
  EXPECT_TRUE(engine.log().contains("Rewarded Ad Showed Give Reward", engine::LogLevel::Info));
  ASSERT_TRUE(locked);
  EXPECT_FALSE(locked->get_component<engine::Button>()->enabled()) << "not pressable";
  EXPECT_TRUE(engine.log().contains("'Reward_Without_Button' has no button", engine::LogLevel::Info));
  EXPECT_EQ(RewardedVideoAdCaller::instance.get_if_alive(), plain);
  // A true result shows that the method was found by name; the object still being there shows that
  // the call gave no reward.
  EXPECT_TRUE(locked->get_component<DestroyRewardedVideoAdCaller>()->call_method("WatchRewardedVideo"));
  EXPECT_TRUE(locked) << "watching does nothing";
}

// ---- AdTimerIndicationScript

class AdCountdown : public StandaloneCallers {
 protected:
  void SetUp() override {
    // This override replaces the base version, so the base must be called explicitly to clear the
    // static state.
    StandaloneCallers::SetUp();
    engine.scenes().register_scene("Countdown", [this](Engine& e) {
      GameObject& root = e.create_object("Ad_Timer");
      // Created as the first child because the behaviour takes child 0 of its object as the
      // indicator. It exists before the component is added, ready for that lookup.
      GameObject& indicator = e.create_object("Timer", &root);
      // Uneven on purpose: the original scale has to be remembered per axis for the indicator to
      // be shown correctly.
      indicator.transform().set_local_scale({0.8f, 0.6f, 1});
      indicator.set_active(false);
      timer = &root.add_component<AdTimerIndicationScript>();
      timer->countDownText = &e.create_object("Count_Text", &indicator).add_component<engine::Text>();
    });
    boot_ads();
    open("Countdown");
  }
  AdTimerIndicationScript* timer = nullptr;
};

TEST_F(AdCountdown, CountsDownASecondAStepAndCallsBackAfterTheLast) {
  ASSERT_EQ(timer->timerObj.get_if_alive(), timer->game_object().child(0)) << "its first child";
  EXPECT_EQ(timer->originalScale, (engine::Vec2{0.8f, 0.6f}));
  timer->StopAD();
  // 5 is the count before any countdown has set one; StopAD must leave it unchanged.
  EXPECT_EQ(timer->adTime, 5) << "no countdown was started: nothing to stop";

  int completed = 0;
  std::vector<std::string> shown;
  // Engine time rather than real time, so the measured duration does not depend on the speed of
  // the machine.
  const double started = engine.clock().time();
  double completed_at = 0;
  timer->ShowAdShowingText(3, [&] {
    ++completed;
    completed_at = engine.clock().time();
  });
  EXPECT_TRUE(timer->timerObj->active_self());
  // The original scale is remembered as two numbers, so z comes back as 0 and not as 1.
  EXPECT_EQ(timer->timerObj->transform().local_scale(), (engine::Vec3{0.8f, 0.6f, 0}));
  // The condition also records each new text, skipping repeats between changes. It ends the run
  // once the callback has fired, and the limit of 6 keeps a countdown that does not finish from
  // running on.
  engine.run_until([&] {
    const std::string& text = timer->countDownText->text();
    if (shown.empty() || shown.back() != text) shown.push_back(text);
    return completed > 0;
  }, 6);
  EXPECT_EQ(shown, (std::vector<std::string>{"0:03", "0:02", "0:01", "0:00"}));
  // Counting from 3 takes four seconds, because 0:03, 0:02, 0:01 and 0:00 are each shown for one.
  EXPECT_NEAR(completed_at - started, 4, 0.05);
  EXPECT_FALSE(timer->timerObj->active_self());
  EXPECT_FALSE(timer->isCountDownRunning);
  EXPECT_EQ(timer->adTime, 3) << "back to the given count";
}

TEST_F(AdCountdown, APressAfterAnIdleMomentCancelsTheCountdownWithoutItsCallback) {
  bool completed = false;
  timer->ShowAdShowingText(3, [&] { completed = true; });
  // The press counts only after an idle moment, so time has to pass first; 1.5 seconds is also
  // well before the countdown's end at 4.
  engine.run_for(1.5);
  touches().tap_at({960, 540});
  engine.run_frames(3);
  EXPECT_FALSE(timer->timerObj->active_self());
  EXPECT_FALSE(timer->isCountDownRunning);
  EXPECT_EQ(timer->adTime, 3);
  // Cancelling shrinks the indicator to nothing as well as hiding it, so the next start has to
  // restore the scale from originalScale.
  EXPECT_EQ(timer->timerObj->transform().local_scale(), (engine::Vec3{0, 0, 0}));
  EXPECT_LT(timer->idleTimer, 0.1) << "counting again from the press";
  // Goes far past the moment when the callback would have fired, so a timer left running would be
  // noticed.
  engine.run_for(5);
  EXPECT_FALSE(completed);

  // Starting again after a cancel must work. A count of 2 would end after 3 seconds, and the 0.5 +
  // 4 seconds run here pass that point.
  timer->ShowAdShowingText(2, [&] { completed = true; });
  engine.run_for(0.5);
  timer->StopAD();
  engine.run_for(4);
  EXPECT_FALSE(completed) << "stopped by StopAD";
  EXPECT_FALSE(timer->timerObj->active_self());
}

}  // namespace
