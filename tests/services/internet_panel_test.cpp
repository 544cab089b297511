// The ad framework's no-internet pop-up: when it appears and goes, what it pauses and gives back.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/facades.h"
#include "platform/media/audio_system.h"
#include "platform/device/android_intents.h"
#include "platform/sdk/network_reachability.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scripted_touches.h"
#include "scenes/scene_table.h"
#include "services/CheckInternetOverTime.h"
#include "services/InternetPanelManager.h"
#include "services/NoInternetPanel.h"
#include "services/ads/AdsManager.h"
#include "services/ads_test_fixture.h"

namespace {

using Visibility = InternetPanelManager::PopupStatus;

// Reports offline and then online in its first update.
class ReportsWithinOneUpdate : public engine::Behaviour {
 public:
  InternetPanelManager* panels = nullptr;
  bool reported = false;
  void update() override {
    // Later frames do nothing, so exactly one pair of reports is made.
    if (reported) return;
    reported = true;
    panels->Hide(false);
    panels->Hide(true);
  }
};

// The language belongs to the device options that the engine is built from, so it has to be chosen
// before the engine exists.
engine::EngineOptions with_language(const std::string& language) {
  engine::EngineOptions options;
  options.device.system_language = language;
  return options;
}

// Boots a start-up scene holding the ad manager, the panel manager and a test network, then lets
// tests switch the network and change scenes. The three raw pointers are null until boot() has run
// and are set while the start-up scene is built. They stay usable after scene changes, as the
// tests keep reading the manager then.
class InternetPopup : public ::testing::Test {
 protected:
  explicit InternetPopup(const std::string& language = "English") : engine(with_language(language)) {
    testing_support::reset_game_statics();
  }

  engine::SdkCallbackThread sdk_thread;  // before the engine: it outlives the test networks
  engine::Engine engine;
  AdsManager* manager = nullptr;
  InternetPanelManager* panels = nullptr;
  testing_support::TestAdNetwork* admob = nullptr;

  // The visibility is set while the scene is being built, before the first frame, so the panel
  // manager starts with it. The scenes must be registered before the engine boots into one.
  void boot(Visibility visibility = Visibility::OnSceneChange) {
    engine.system<engine::EventSystem>();
    // Only the pop-up's template is registered, which is all that the panel manager needs to
    // create it.
    scenes::SceneTable().register_only(engine, {"Prefabs/InternetPanel"});
    engine.scenes().register_scene("StartUp", [this, visibility](engine::Engine& e) {
      engine::GameObject& ads = e.create_object("AdsManager");
      manager = &ads.add_component<AdsManager>();
      panels = &ads.add_component<InternetPanelManager>();
      panels->Visibility = visibility;
      admob = &ads.add_component<testing_support::TestAdNetwork>("Admob", &sdk_thread);
      admob->Initialize();
      manager->Admob = admob;
      manager->InternetPanel = panels;
    });
    engine.scenes().register_scene("MainMenu", [](engine::Engine& e) { e.create_object("Menu"); });
    engine.scenes().register_scene("Garage", [](engine::Engine& e) { e.create_object("Garage"); });
    engine.boot("StartUp");
    engine.step_frame();
  }

  void set_online(bool online) { engine.system<engine::Network>().set_online(online); }
  // Set the network first and call this second: with OnSceneChange it is the load that makes the
  // manager look at the network.
  void change_scene(const std::string& name = "MainMenu") {
    engine.scenes().load(name);
    engine.step_frame();
    engine.step_frame();  // the pop-up's start
  }
  [[nodiscard]] std::vector<NoInternetPanel*> popups() { return engine.find_objects_of_type<NoInternetPanel>(); }
  // Keeps the analytics events named "Extras", so that events from the ads don't disturb the
  // comparison.
  [[nodiscard]] std::vector<std::string> popup_events() {
    std::vector<std::string> found;
    for (const auto& e : engine.journal().of_type("analytics"))
      if (e.fields.value("event", "") == "Extras") found.push_back(e.fields.value("json", ""));
    return found;
  }
  [[nodiscard]] std::vector<std::string> toasts() {
    std::vector<std::string> found;
    for (const auto& e : engine.journal().of_type("toast")) found.push_back(e.fields.value("text", ""));
    return found;
  }
  // A child's tap on the template's retry button, through the pointer path.
  void tap_retry() {
    // A failed assertion leaves this helper only, not the test that called it. The single pop-up
    // is required because the tap finds its target by name.
    ASSERT_EQ(popups().size(), 1u);
    ASSERT_TRUE(engine.system<engine::EventSystem>().scripted().tap("Retry_Button"));
    engine.run_frames(3);
  }
};

// ---- when the pop-up appears ----

TEST_F(InternetPopup, OfflineAtASceneChangeCreatesThePopupBeforeTheAdStartUpAndItPersists) {
  // Follows one pop-up through three loads: created offline, kept on a second offline load without
  // gaining a twin, removed on the first online load. Initialized being false shows that the
  // pop-up doesn't wait for the ads to start.
  boot();
  set_online(false);
  change_scene();
  ASSERT_EQ(popups().size(), 1u);
  ASSERT_TRUE(panels->Panel);
  EXPECT_EQ(panels->Panel->name(), "InternetPanel(Clone)");
  EXPECT_FALSE(manager->Initialized);
  change_scene("Garage");
  EXPECT_EQ(popups().size(), 1u) << "offline again: still the one pop-up, kept across the load";
  set_online(true);
  change_scene();
  EXPECT_TRUE(popups().empty());
  EXPECT_FALSE(panels->Panel);
}

// The switch blocks creating pop-ups, not removing them. The first is therefore made before the
// switch goes off; otherwise turning it off would leave an open pop-up that nothing takes away.
TEST_F(InternetPopup, WhileTheRemoteSwitchIsOffNoPopupIsMadeAndComingBackOnlineStillRemovesOne) {
  boot();
  set_online(false);
  change_scene();
  ASSERT_EQ(popups().size(), 1u);
  AdsRemoteSettings off;
  off.ShowInternetPopup = false;
  AdsManager::SetRemoteSettings(off);
  set_online(true);
  change_scene("Garage");
  EXPECT_TRUE(popups().empty());
  set_online(false);
  change_scene();
  EXPECT_TRUE(popups().empty());
}

TEST_F(InternetPopup, ASecondOfflineReportMakesNoSecondPopup) {
  boot();
  panels->Hide(false);
  panels->Hide(false);
  engine.step_frame();
  EXPECT_EQ(popups().size(), 1u);
}

// Initialize() is what adds the poll in the update-loop mode, so it is called here to show that
// this mode adds none. Three seconds is longer than the roughly two that the poll needs to show
// its first pop-up.
TEST_F(InternetPopup, NeverShowIgnoresSceneChangesAndAddsNoPoll) {
  boot(Visibility::NeverShow);
  panels->Initialize();
  set_online(false);
  change_scene();
  engine.run_for(3);
  EXPECT_TRUE(popups().empty());
  EXPECT_EQ(engine.find_object_of_type<CheckInternetOverTime>(), nullptr);
}

// The scene change missed while disabled is not made up for: the pop-up comes with the next load
// after enabling.
TEST_F(InternetPopup, ADisabledManagerIgnoresSceneChangesUntilEnabledAgain) {
  boot();
  panels->set_enabled(false);
  set_online(false);
  change_scene();
  EXPECT_TRUE(popups().empty());
  panels->set_enabled(true);
  change_scene("Garage");
  EXPECT_EQ(popups().size(), 1u);
}

// The first pop-up falls between 1.9 s and 2.1 s after Initialize(). Once the device is online
// again, a further 1.1 s is enough for the poll to notice and remove it, although the game's time
// scale is 0 by then.
TEST_F(InternetPopup, ThePollGivesADeviceThatStartsOfflineThePopupAboutTwoSecondsAfterTheStartUp) {
  boot(Visibility::OnUpdateLoop);
  set_online(false);
  change_scene();
  EXPECT_TRUE(popups().empty()) << "the poll replaces the scene-change look";
  panels->Initialize();
  engine.run_for(1.9);
  EXPECT_TRUE(popups().empty());
  engine.run_for(0.2);
  EXPECT_EQ(popups().size(), 1u);
  set_online(true);
  engine.run_for(1.1);
  EXPECT_TRUE(popups().empty()) << "the poll runs on unscaled time while the pop-up pauses the game";
}

// The poll reports changes, not states: five online seconds give nothing, then one report follows
// each switch of the network. The 1.1 s waits leave room for one look after each switch.
TEST_F(InternetPopup, ThePollReportsNothingToAnOnlineDeviceUntilTheStateChanges) {
  boot(Visibility::OnUpdateLoop);
  panels->Initialize();
  auto* poll = engine.find_object_of_type<CheckInternetOverTime>();
  ASSERT_NE(poll, nullptr);
  std::vector<bool> reports;
  poll->SetCallback([&](bool online) { reports.push_back(online); });
  engine.run_for(5);
  EXPECT_TRUE(reports.empty());
  set_online(false);
  engine.run_for(1.1);
  set_online(true);
  engine.run_for(1.1);
  EXPECT_EQ(reports, (std::vector<bool>{false, true}));
}

// ---- what the pop-up pauses and gives back ----

struct WishCase {
  const char* name;
  bool banner;
  bool mrec;
};

class PopupBanners : public InternetPopup, public ::testing::WithParamInterface<WishCase> {};

// The banners are asked for before going offline, because the pop-up notes what was showing when
// it hides them. The row with neither guards against a removal that simply turns both on.
TEST_P(PopupBanners, ThePopupHidesBothAndBringsBackOnlyWhatWasShowing) {
  boot();
  if (GetParam().banner) manager->ShowBanner();
  if (GetParam().mrec) manager->ShowMREC();
  set_online(false);
  change_scene();
  EXPECT_FALSE(manager->BannerStatus);
  EXPECT_FALSE(manager->MrecStatus);
  set_online(true);
  change_scene("Garage");
  EXPECT_EQ(manager->BannerStatus, GetParam().banner);
  EXPECT_EQ(manager->MrecStatus, GetParam().mrec);
}

INSTANTIATE_TEST_SUITE_P(Wishes, PopupBanners,
                         ::testing::Values(WishCase{"Neither", false, false}, WishCase{"Banner", true, false},
                                           WishCase{"Mrec", false, true}, WishCase{"Both", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The earlier time scale is not remembered: 0.5 becomes 0 while the pop-up is open and 1 after it
// goes. Code that runs in slow motion has to set its own scale again afterwards.
TEST_F(InternetPopup, ThePopupPausesTheGameAndItsRemovalSetsTimeScaleOneWhateverItWasBefore) {
  boot();
  engine::Time::set_time_scale(0.5);
  panels->Hide(false);
  engine.step_frame();
  EXPECT_EQ(engine::Time::time_scale(), 0);
  EXPECT_TRUE(engine::AudioListener::pause());
  EXPECT_EQ(popup_events(), std::vector<std::string>{R"({"Monetization":{"InternetPopup":"Show"}})"});
  panels->Hide(true);
  engine.step_frame();
  EXPECT_EQ(engine::Time::time_scale(), 1);
  EXPECT_FALSE(engine::AudioListener::pause());
  EXPECT_EQ(popup_events().back(), R"({"Monetization":{"InternetPopup":"Hide"}})");
}

// A time scale of 0.5 is neither the paused 0 nor the restored 1, so it exposes a change on
// opening as well as on removal.
TEST_F(InternetPopup, APopupWithoutPauseSettingsLeavesTimeAndSoundAlone) {
  boot();
  engine.resources().register_template("Prefabs/QuietPanel", [](engine::GameObject& root) {
    auto& panel = root.add_component<NoInternetPanel>();
    panel.PauseTimeScale = false;
    panel.MuteAudioListner = false;
  });
  // The path is read when the pop-up is created, so changing it before the first offline report is
  // enough.
  panels->resourcePath = "Prefabs/QuietPanel";
  engine::Time::set_time_scale(0.5);
  panels->Hide(false);
  engine.step_frame();
  panels->Hide(true);
  engine.step_frame();
  EXPECT_EQ(engine::Time::time_scale(), 0.5);
  EXPECT_FALSE(engine::AudioListener::pause());
}

// The pop-up pauses and hides things in its first frame, so one that is removed earlier has
// nothing to restore. A restore made regardless would show up three times: the time scale would
// jump from 0.5 to 1, the stale flag would bring the banner back, and a Hide event would be sent.
TEST_F(InternetPopup, APopupRemovedBeforeItsFirstFrameGivesBackNothingItNeverTook) {
  boot();
  engine::Time::set_time_scale(0.5);
  manager->HideBanner();
  manager->BannerWasActive = true;  // left over from an earlier hide of all banners
  // Both reports within one frame: the pop-up goes at the frame's end, before its first frame.
  auto& reporter = engine.create_object("Reporter").add_component<ReportsWithinOneUpdate>();
  reporter.panels = panels;
  engine.step_frame();
  engine.step_frame();
  ASSERT_TRUE(reporter.reported);
  EXPECT_TRUE(popups().empty());
  EXPECT_EQ(engine::Time::time_scale(), 0.5);
  EXPECT_FALSE(manager->BannerStatus);
  EXPECT_TRUE(popup_events().empty());
}

// ---- retry ----

TEST_F(InternetPopup, RetryOnlineRemovesThePopup) {
  boot();
  panels->Hide(false);
  engine.step_frame();
  // Going online changes nothing by itself here, as there is no poll and no scene change. The
  // removal is therefore the button's doing.
  set_online(true);
  tap_retry();
  EXPECT_TRUE(popups().empty());
  EXPECT_EQ(engine::Time::time_scale(), 1);
}

// One device language with the help it should get. The two lists are compared whole, so an empty
// one means that nothing of that kind may happen.
struct RetryCase {
  const char* name;
  const char* language;
  bool picker_fails;
  std::vector<std::string> expected_toasts;
  std::vector<std::string> expected_intents;
};

class OfflineRetry : public InternetPopup, public ::testing::WithParamInterface<RetryCase> {
 protected:
  // GetParam() is static, so it can be used here although the parameter interface, the second
  // base, is not built yet. The language has to arrive this early because the first base builds
  // the engine with it.
  OfflineRetry() : InternetPopup(GetParam().language) {}
};

TEST_P(OfflineRetry, RetryWhileOfflineHelpsByLanguageAndThePopupStays) {
  boot();
  set_online(false);
  panels->Hide(false);
  engine.step_frame();
  // Must be set before the tap, since the tap is what starts the picker.
  engine.system<engine::AndroidIntents>().set_start_failing(GetParam().picker_fails);
  tap_retry();
  EXPECT_EQ(toasts(), GetParam().expected_toasts);
  EXPECT_EQ(engine.system<engine::AndroidIntents>().started_actions(), GetParam().expected_intents);
  EXPECT_EQ(popups().size(), 1u);
}

// English gets a toast and no picker, German the picker and no toast. When the picker can't start,
// German falls back to the toast, and the failed start leaves no entry among the actions.
INSTANTIATE_TEST_SUITE_P(
    Languages, OfflineRetry,
    ::testing::Values(RetryCase{"English", "English", false, {"No Internet Connection!"}, {}},
                      RetryCase{"German", "German", false, {}, {"android.net.wifi.PICK_WIFI_NETWORK"}},
                      RetryCase{"GermanPickerFails", "German", true, {"No Internet Connection!"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
