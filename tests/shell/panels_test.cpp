/*
 * Opens, taps and closes the quit, pause, banner and privacy panels in a running engine and checks
 * what they leave behind in sounds, clock, volume and ad calls. The helpers build sounds and
 * buttons under a canvas, and buttons reach a panel's methods by name, as scene data would bind
 * them. Much of the behaviour hangs on a panel's object being switched on or off, so the tests
 * drive set_active rather than the callbacks. The ad tests compare the order of calls recorded by
 * a test network, and the state of the shared manager.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "platform/media/audio_source.h"
#include "platform/media/audio_system.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scripted_touches.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/rect_transform.h"
#include "services/ads_test_fixture.h"
#include "shell/Exit_Panel.h"
#include "shell/PrivacyPolicy_Zorvane.h"
#include "shell/ShowHide_Banner_Script.h"
#include "shell/TimeScale_OnOff.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

// The clip takes the name of its object with "_Clip" added, which is the form clips_played is
// compared with. The playing flag sets play-on-awake and does not start the source here.
AudioSource& add_sound(Engine& e, const std::string& name, bool playing, bool loop = true) {
  auto& source = e.create_object(name).add_component<AudioSource>();
  source.set_clip(AudioClip{name + "_Clip", 2.0});
  source.set_loop(loop);
  source.set_play_on_awake(playing);
  return source;
}

// The button is 200 by 100. On the quit panel the two centres are 400 apart, so Yes and No do not
// overlap and a tap meets just one of them.
Button& add_button(Engine& e, const std::string& name, GameObject& parent, Vec2 position) {
  GameObject& object = e.create_object(name, &parent);
  object.add_component<Image>();
  RectTransform& rect = RectTransform::of(object);
  rect.set_size({200, 100});
  rect.set_anchored_position(position);
  return object.add_component<Button>();
}

class PanelTest : public testing_support::EngineTest {
 protected:
  GameObject* canvas = nullptr;

  // The canvas is stored before the caller's builder runs, so that builder can already use it as a
  // parent. The frame afterwards lets the new objects start before the test acts.
  void boot_with_canvas(const std::function<void(Engine&)>& more) {
    engine.system<EventSystem>();
    boot_scene([&](Engine& e) {
      canvas = &e.create_object("Canvas");
      canvas->add_component<Canvas>();
      more(e);
    });
    engine.step_frame();
  }
  void tap(const std::string& name) {
    // A failed assertion leaves this helper but not the calling test, so the button's name is
    // printed to show which tap was lost.
    ASSERT_TRUE(engine.system<EventSystem>().scripted().tap(name)) << name;
    engine.run_frames(3);
  }
  // The list grows over the whole test and keeps the order of play, so later comparisons have to
  // repeat the earlier clips.
  [[nodiscard]] std::vector<std::string> clips_played() const {
    std::vector<std::string> out;
    for (const auto& event : engine.find_system<AudioSystem>()->played()) out.push_back(event.clip);
    return out;
  }
};

}  // namespace

TEST_F(PanelTest, TheQuitPanelSaysNoOnceAndStaysClosedOrQuitsOnYes) {
  GameObject* panel = nullptr;
  boot_with_canvas([&](Engine& e) {
    AudioSource& show = add_sound(e, "PopUp_Show", false, false);
    AudioSource& hide = add_sound(e, "PopUp_Hide", false, false);
    panel = &e.create_object("Exit_Panel", canvas);
    RectTransform::of(*panel).set_size({900, 600});
    auto& exit = panel->add_component<Exit_Panel>();
    // The trace records when the object is enabled and disabled. Frame entries are left out
    // because the test counts only on_disable.
    panel->add_component<testing_support::TraceBehaviour>(&trace).trace_frames = false;
    exit.PopUp_Show_Sound = &show;
    exit.PopUp_Hide_Sound = &hide;
    add_button(e, "Yes", *panel, {-200, -150}).on_click().add_binding(MethodBinding::call(exit, "Yes_Button"));
    add_button(e, "No", *panel, {200, -150}).on_click().add_binding(MethodBinding::call(exit, "No_Button"));
    panel->set_active(false);
  });
  // The panel was switched off while the scene was built, so whatever that left in the trace must
  // go before the closings are counted.
  trace.clear();
  panel->set_active(true);  // what a scene controller does on the back key
  EXPECT_EQ(clips_played(), (std::vector<std::string>{"PopUp_Show_Clip"}));

  tap("No");
  EXPECT_FALSE(panel->active_self());
  EXPECT_EQ(clips_played(), (std::vector<std::string>{"PopUp_Show_Clip", "PopUp_Hide_Clip"}));
  // Runs long enough for the delayed close to come due on a panel that is already closed. The
  // single on_disable below shows that it was closed once.
  run(0.3);
  EXPECT_FALSE(panel->active_self()) << "the delayed close finds it closed";
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "on_disable"), 1);
  EXPECT_FALSE(engine.device().quit_requested());

  panel->set_active(true);
  tap("Yes");
  EXPECT_TRUE(engine.device().quit_requested());
}

TEST_F(PanelTest, PauseStopsEverySoundButTheMusicAndStopsTheClock) {
  TimeScale_OnOff* pause = nullptr;
  GameObject* panel = nullptr;
  boot_with_canvas([&](Engine& e) {
    add_sound(e, "BG Sound", true);
    add_sound(e, "Truck_Engine", true);
    add_sound(e, "Horn", false);
    panel = &e.create_object("Pause_Panel", canvas);
    pause = &panel->add_component<TimeScale_OnOff>();
    add_button(e, "Resume", *panel, {0, 0}).on_click().add_binding(MethodBinding::call(*pause, "Resume"));
  });
  // Sound is switched off and the volume is 0 to start with, so the 1 after Resume and the 0 after
  // closing can only come from the two calls themselves.
  Prefs::set_int("Sound_OnOff", 1);
  AudioListener::set_volume(0);
  pause->Pause();
  EXPECT_EQ(Time::time_scale(), 0);
  // The list holds all three sources, including the horn that was not playing and the music that
  // is left running.
  EXPECT_EQ(pause->aSource.size(), 3u);
  EXPECT_TRUE(engine.find("BG Sound")->get_component<AudioSource>()->is_playing());
  EXPECT_FALSE(engine.find("Truck_Engine")->get_component<AudioSource>()->is_playing());

  // The clock stands still at this point, so the tap also shows that the button works while the
  // time scale is 0.
  tap("Resume");
  EXPECT_EQ(Time::time_scale(), 1);
  EXPECT_EQ(AudioListener::volume(), 1) << "Resume ignores the sound switch";
  EXPECT_FALSE(engine.find("Truck_Engine")->get_component<AudioSource>()->is_playing()) << "not restarted";

  panel->set_active(false);
  EXPECT_EQ(AudioListener::volume(), 0) << "closing the panel applies the sound switch again";
}

TEST_F(PanelTest, ClosingThePausePanelRestartsTheClockWithTheSoundSwitch) {
  struct Case {
    int sound_off;
    float volume;
  };
  // 0 means sound on and any other stored number mutes, which is why 2 is tried as well as 1.
  for (const Case c : {Case{0, 1}, Case{1, 0}, Case{2, 0}}) {
    Engine e;
    GameObject& panel = e.create_object("Pause_Panel");
    auto& pause = panel.add_component<TimeScale_OnOff>();
    e.step_frame();
    Prefs::set_int("Sound_OnOff", c.sound_off);
    // Half volume matches neither expected result, so a panel that leaves the volume alone fails
    // every row.
    AudioListener::set_volume(0.5f);
    pause.Pause();
    panel.set_active(false);
    EXPECT_EQ(Time::time_scale(), 1) << c.sound_off;
    EXPECT_EQ(AudioListener::volume(), c.volume) << c.sound_off;
  }
}

namespace {

class BannerPanelTest : public testing_support::AdsFixture {
 protected:
  // The AdMob network's banner and medium-rectangle calls, without their times.
  [[nodiscard]] std::vector<std::string> admob_calls() const {
    std::vector<std::string> out;
    // An entry is a call name, an @ and a time. Cutting at the @ keeps the name, and an entry
    // without one is kept whole.
    for (const auto& call : admob->calls) out.push_back(call.substr(0, call.find('@')));
    return out;
  }
  // The object is switched off before the component is added, so the panel's enabling does not run
  // until the test switches the object on.
  template <class T>
  T& add_panel(const char* name) {
    GameObject& panel = engine.create_object(name);
    panel.set_active(false);
    return panel.add_component<T>();
  }
};

}  // namespace

TEST_F(BannerPanelTest, APanelHoldsTheMediumRectangleUpAndGivesTheBannerBack) {
  boot_ads();
  auto& script = add_panel<ShowHide_Banner_Script>("Settings_Panel");
  // Forgets the calls made while the ads were booting, so the list begins with the panel's own.
  admob->calls.clear();
  script.game_object().set_active(true);
  EXPECT_EQ(admob_calls(), (std::vector<std::string>{"ShowMREC"}));
  EXPECT_TRUE(manager->MrecStatus);
  script.Show_BigBanner();
  script.Hide_BigBanner();
  script.game_object().set_active(false);
  // The order within each change matters: the banner is hidden before the rectangle is shown, and
  // on the way back the banner is shown before the rectangle is hidden.
  EXPECT_EQ(admob_calls(), (std::vector<std::string>{"ShowMREC", "HideBanner", "ShowMREC", "ShowBanner", "HideMREC",
                                                     "ShowBanner", "HideMREC"}));
  EXPECT_FALSE(manager->MrecStatus);
  EXPECT_TRUE(manager->BannerStatus);
}

TEST_F(BannerPanelTest, WithoutAnAdManagerThePanelsChangeNoAd) {
  boot_ads();
  engine.destroy(*engine.find("AdsManager"));
  // The manager is gone after this frame, and the assertion below makes sure of it before the
  // panels are tried.
  engine.step_frame();
  ASSERT_EQ(AdsManager::Instance(), nullptr);
  auto& banner = add_panel<ShowHide_Banner_Script>("Settings_Panel");
  auto& privacy = add_panel<PrivacyPolicy_Zorvane>("Privacy_Panel");
  banner.game_object().set_active(true);
  banner.Show_BigBanner();
  banner.game_object().set_active(false);
  privacy.game_object().set_active(true);
  EXPECT_TRUE(journal("ad").empty());
}

TEST_F(BannerPanelTest, ThePrivacyPanelHidesTheBannerAndLogsAFailingRequest) {
  struct Throwing : testing_support::TestAdNetwork {
    using TestAdNetwork::TestAdNetwork;
    void HideBanner() override { throw std::runtime_error("banner hide failed"); }
  };
  boot_ads();
  auto& privacy = add_panel<PrivacyPolicy_Zorvane>("Privacy_Panel");
  privacy.game_object().set_active(true);
  EXPECT_EQ(admob_calls().back(), "HideBanner");
  EXPECT_FALSE(manager->BannerStatus);

  GameObject& ads = *engine.find("AdsManager");
  // From here on the hide request reaches the throwing network. The panel is then closed and
  // opened again, because opening is what sends the request, and the exception must end as an Info
  // entry in the log.
  manager->Applovin = &ads.add_component<Throwing>("Applovin", &sdk);
  engine.log().set_enabled(true);  // the manager switched it off, as on a device
  privacy.game_object().set_active(false);
  EXPECT_NO_THROW(privacy.game_object().set_active(true));
  EXPECT_TRUE(engine.log().contains("banner hide failed", LogLevel::Info));
}
