// The privacy-policy gate: the panel on launches before acceptance, the continuation once per launch,
// the policy button, the sample loading continuation and the consent settings button.
#include <gtest/gtest.h>

#include "platform/ui/event_system.h"
#include "platform/ui/scripted_touches.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/rect_transform.h"
#include "services/SplashLoadingDummy.h"
#include "services/SplashManager.h"
#include "services/SplashPolicyPanel.h"
#include "services/ads_startup_fixture.h"
#include "services/consent/ConsentPreferences.h"

namespace {

using namespace engine;
using testing_support::AdsStartupFixture;

constexpr const char* kPanelPath = "Prefabs/TestPolicyPanel";

// What the gate's continuation saw when it ran.
class RecordingCallback : public SplashCallback {
 public:
  int calls = 0;
  bool ads_started_before = false;
  // Starts at -1, which is neither "not accepted" (0) nor "accepted" (1), so a callback that never
  // ran can't pass for either.
  int policy_stored_before = -1;

  void OnPolicyAccepted() override {
    ++calls;
    ads_started_before = AdsManager::Instance() && AdsManager::Instance()->Initialized;
    policy_stored_before = Prefs::get_int("PrivacyPolicy", 0);
  }
};

// The tests place the two buttons at x = 200 and x = -200. Being 400 apart and 300 wide they leave
// a gap of 100, so a tap on one can't land on the other.
GameObject& add_button(GameObject& parent, const char* name, float x) {
  GameObject& object = parent.engine().create_object(name, &parent);
  object.add_component<Image>();
  RectTransform::of(object).set_size({300, 120});
  RectTransform::of(object).set_anchored_position({x, 0});
  object.add_component<Button>();
  return object;
}

// Builds the smallest panel the gate can work with: a canvas and the two buttons the panel
// component refers to. It runs when the gate makes the panel from the template, not at
// registration.
void build_test_panel(GameObject& root) {
  root.add_component<Canvas>();
  auto& panel = root.add_component<SplashPolicyPanel>();
  panel.m_AcceptBtn = add_button(root, "Accept_Button", 200).get_component<Button>();
  panel.m_PolicyBtn = add_button(root, "PrivacyPolicy_Button", -200).get_component<Button>();
}

class SplashGateTest : public AdsStartupFixture {
 protected:
  SplashManager* gate = nullptr;
  RecordingCallback* callback = nullptr;
  std::string panel_path = kPanelPath;

  // Preferences and panel_path have to be set before this call, because the gate decides during
  // the boot whether it needs the panel. The template is registered under the fixed path, so
  // changing panel_path makes the gate look for one that doesn't exist.
  void boot_gate() {
    engine.system<EventSystem>();
    engine.resources().register_template(kPanelPath, build_test_panel);
    register_start_up([this](Engine& e) {
      callback = &e.create_object("Splash").add_component<RecordingCallback>();
      gate = &e.create_object("SplashManager").add_component<SplashManager>();
      gate->Callback = callback;
      gate->resourcePath = panel_path;
    });
    boot();
  }
  void tap(const char* name) {
    // A failed assertion leaves only this helper, not the test that called it, so the checks after
    // a missed tap still run and may fail as well.
    ASSERT_TRUE(engine.system<EventSystem>().scripted().tap(name));
    engine.step_frame();  // press
    engine.step_frame();  // release: the click
  }
  [[nodiscard]] int consent_updates() {
    int count = 0;
    // The comparison adds 1 or 0, and an entry without an "event" field reads as an empty string
    // and counts as 0.
    for (const auto& entry : journal("ad")) count += entry.fields.value("event", "") == "consent_update";
    return count;
  }
};

TEST_F(SplashGateTest, FirstLaunchHoldsEverythingUntilAcceptThenStoresItAndHidesThePanel) {
  boot_gate();
  // Three seconds without a tap: nothing may go on by itself after a delay.
  engine.run_for(3);
  ASSERT_TRUE(engine.find("Accept_Button")) << "the panel is shown";
  EXPECT_EQ(callback->calls, 0);
  EXPECT_FALSE(manager->Initialized);
  EXPECT_EQ(consent_updates(), 0);

  tap("Accept_Button");
  EXPECT_EQ(callback->calls, 1);
  EXPECT_TRUE(callback->ads_started_before) << "the ad start-up is asked for before the continuation";
  // The callback read 0 while the preference is 1 just below, which pins the store to the time
  // after the continuation.
  EXPECT_EQ(callback->policy_stored_before, 0) << "the acceptance is stored after the continuation";
  EXPECT_EQ(Prefs::get_int("PrivacyPolicy", 0), 1);
  EXPECT_EQ(consent_updates(), 1);
  EXPECT_EQ(Prefs::get_int("FirstLaunch", 0), 1);
  EXPECT_FALSE(admob->ShowAppOpenOnLoad) << "the first launch's app-open request is ignored";
  // The gate's pointer is still valid while the search by name further down finds nothing, because
  // the search passes over objects that are switched off.
  ASSERT_TRUE(gate->PolicyPanel) << "hidden, not destroyed";
  EXPECT_FALSE(gate->PolicyPanel->active_self());
  EXPECT_FALSE(engine.find("Accept_Button"));
}

TEST_F(SplashGateTest, LaterLaunchSkipsThePanelAndContinuesAsTheSceneStarts) {
  Prefs::set_int("PrivacyPolicy", 1);
  Prefs::set_int("FirstLaunch", 1);
  boot_gate();
  // No frame is stepped after the boot, so the continuation must already have run as part of it.
  EXPECT_EQ(callback->calls, 1);
  EXPECT_TRUE(callback->ads_started_before);
  // Empty because the panel was never made on this launch, unlike the hidden panel that remains
  // after an accept.
  EXPECT_FALSE(gate->PolicyPanel);
  EXPECT_FALSE(engine.find("Accept_Button"));
  EXPECT_TRUE(admob->ShowAppOpenOnLoad) << "the app-open request takes effect after the first launch";
  engine.run_for(2);
  EXPECT_EQ(callback->calls, 1) << "once per launch";
}

TEST_F(SplashGateTest, AStoredValueOtherThanOneIsNotAnAcceptance) {
  // Only the exact value 1 skips the panel; a test for "not zero" in the gate would let this 2
  // through.
  Prefs::set_int("PrivacyPolicy", 2);
  boot_gate();
  EXPECT_TRUE(engine.find("Accept_Button"));
  EXPECT_EQ(callback->calls, 0);
}

TEST_F(SplashGateTest, PolicyButtonOpensTheLinkAndKeepsThePanel) {
  boot_gate();
  // Changed after the panel is up, here and again by the clear below, so the link has to be read
  // at the press and not when the panel is made.
  manager->PrivacyPolicy = "https://example.com/privacy";
  tap("PrivacyPolicy_Button");
  tap("PrivacyPolicy_Button");
  ASSERT_EQ(journal("url").size(), 2u);
  EXPECT_EQ(journal("url")[0].fields["url"], "https://example.com/privacy");
  manager->PrivacyPolicy.clear();
  tap("PrivacyPolicy_Button");
  ASSERT_EQ(journal("toast").size(), 1u);
  EXPECT_EQ(journal("toast")[0].fields["text"], "PrivacyPolicy is missing!");
  EXPECT_TRUE(engine.find("Accept_Button"));
  EXPECT_EQ(callback->calls, 0);
}

TEST_F(SplashGateTest, WithoutItsTemplateTheGateHoldsTheStartUp) {
  // Set before boot_gate(), because the scene builder copies it into the gate.
  panel_path = "Prefabs/Missing";
  Prefs::set_int("UseLogs", 1);  // the engine log is on
  boot_gate();
  engine.run_for(2);
  EXPECT_EQ(callback->calls, 0);
  // A panel that can't be made must not count as an acceptance, so neither the continuation nor
  // the ads may start.
  EXPECT_FALSE(manager->Initialized);
  EXPECT_TRUE(engine.log().contains("privacy policy panel can't be made", LogLevel::Error));
}

TEST(SplashLoadingDummyTest, OpensItsSceneAboutLoadingDurationAfterTheContinuation) {
  testing_support::reset_game_statics();
  Engine e;
  SplashLoadingDummy* dummy = nullptr;
  e.scenes().register_scene("Gate", [&](Engine& engine) {
    GameObject& bar = engine.create_object("Bar");
    dummy = &bar.add_component<SplashLoadingDummy>();
    dummy->LoadingBar = &bar.add_component<Image>();
    // "Next" is the second scene registered, which makes its index 1.
    dummy->SceneToLoadIndex = 1;
  });
  e.scenes().register_scene("Next", [](Engine&) {});
  e.boot("Gate");
  // Lets the component start before the continuation is called on it directly, as there is no gate
  // in this scene.
  e.step_frame();
  const double started = e.clock().realtime_since_startup();
  dummy->OnPolicyAccepted();
  e.run_for(3.5);
  // Half of the seven-second loading time has passed: 3.5 / 7 = 0.5.
  EXPECT_NEAR(dummy->LoadingBar->fill_amount(), 0.5, 0.01);
  ASSERT_TRUE(e.run_until([] { return Scenes::active_name() == "Next"; }, 5));
  EXPECT_NEAR(e.clock().realtime_since_startup() - started, 7, 0.05);
}

class ConsentPreferencesTest : public AdsStartupFixture {
 protected:
  ConsentPreferences* preferences = nullptr;

  // Starts the ads, lets the consent be gathered and applied, then makes the settings button.
  void start_with_button() {
    boot_and_start();
    // The settings button is made only after the consent has been applied, so that its start sees
    // the final answer on whether privacy options are needed.
    ASSERT_TRUE(engine.run_until([&] { return logged("Applying Consent Settings.").has_value(); }, 8));
    GameObject& loading = engine.create_object("LoadingPanel");
    // Off from the start, so the tests can tell when OpenSettings() switches it on and when the
    // result switches it off again.
    loading.set_active(false);
    GameObject& button = engine.create_object("Settings_Button");
    preferences = &button.add_component<ConsentPreferences>();
    preferences->LoadingPanel = &loading;
    preferences->SettingsBtn = &button.add_component<Button>();
    engine.step_frame();
  }
};

TEST_F(ConsentPreferencesTest, InTheEeaTheButtonShowsAndAppliesTheChangedConsent) {
  consent_sdk().simulate().in_eea = true;
  start_with_button();
  ASSERT_TRUE(preferences->game_object().active_self());
  EXPECT_EQ(max_sdk().has_user_consent(), true);

  // Changes only what the simulated form will answer; the game sees it once OpenSettings() has run
  // the form to its end.
  consent_sdk().simulate().purpose_consents = "0000000000";
  preferences->OpenSettings();
  EXPECT_TRUE(preferences->LoadingPanel->active_self());
  ASSERT_TRUE(engine.run_until([&] { return !preferences->LoadingPanel->active_self(); }, 5));
  // The default of -1 keeps a value that was never stored apart from a stored 0.
  EXPECT_EQ(Prefs::get_int("UMP_isPersonalized", -1), 0);
  EXPECT_EQ(max_sdk().has_user_consent(), false) << "the changed consent is applied at once";
  EXPECT_TRUE(preferences->game_object().active_self());
}

TEST_F(ConsentPreferencesTest, OutsideTheEeaTheButtonHidesAndAFormErrorIsLogged) {
  start_with_button();
  EXPECT_FALSE(preferences->game_object().active_self());
  // Called directly although the button is hidden, to reach the error path. The loading panel has
  // to close after an error too, or it would stay over the game.
  preferences->OpenSettings();
  ASSERT_TRUE(engine.run_until([&] { return !preferences->LoadingPanel->active_self(); }, 5));
  EXPECT_TRUE(first_time("plugin", "message",
                         "Failed to show privacy options with error : Privacy options form is not required."));
}

}  // namespace
