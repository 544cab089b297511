/*
 * Runs the small scene behaviours through simulated time and checks the state they leave: page
 * flipping, tweened moves, turns and scales, a following shadow, steady drift and spin, and a
 * balloon that pops on a tap. Each test builds its objects and sets the behaviour's fields inside
 * the scene callback, before the first frame, then steps the engine and compares transforms or
 * components. Most time spans are chosen to fall on or just past the end of a delay or tween.
 */
#include <gtest/gtest.h>

#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/media/sprite_renderer.h"
#include "platform/ui/widgets/image.h"
#include "platform/core/camera.h"
#include "platform/media/audio_system.h"
#include "platform/media/particle_system.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scripted_touches.h"
#include "shell/Cement_Mixture_Animation.h"
#include "shell/balloonPopScript.h"
#include "shell/OnOff_Script.h"
#include "shell/Tween_Move.h"
#include "shell/TweenHelperSplash.h"
#include "shell/small_behaviours.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

class FlipBookTest : public testing_support::EngineTest {
 protected:
  OnOff_Script* book = nullptr;

  void boot_book(bool on, float delay) {
    // The instance is static and would still hold the book of an earlier test, which the check in
    // the first test must not see.
    OnOff_Script::instance = nullptr;
    boot_scene([this, on, delay](Engine& e) {
      GameObject& drum = e.create_object("Drum");
      book = &drum.add_component<OnOff_Script>();
      book->Is_OnOff = on;
      book->OnOff_DelayTime = delay;
      for (int i = 0; i < 3; ++i) {
        GameObject& page = e.create_object("Page" + std::to_string(i), &drum);
        if (i == 1) page.add_component<Image>();  // a UI page among sprite pages
        else page.add_component<SpriteRenderer>();
        book->OnOff_Array.emplace_back(page);
      }
    });
  }
  // The index of the one page shown, or -1 when not exactly one is.
  int shown() const {
    // Counting as well as remembering the index tells one visible page from several: with all
    // three enabled, count is 3 and the result is -1.
    int index = -1, count = 0;
    for (std::size_t i = 0; i < book->OnOff_Array.size(); ++i) {
      GameObject& page = *book->OnOff_Array[i];
      Component* picture = page.get_component<Image>();
      // boot_book gives each page one of the two picture types, so the pointer is not null after
      // this second lookup.
      if (!picture) picture = page.get_component<SpriteRenderer>();
      if (picture->enabled()) {
        index = static_cast<int>(i);
        ++count;
      }
    }
    return count == 1 ? index : -1;
  }
};

using ShellBehaviourTest = testing_support::EngineTest;

}  // namespace

TEST_F(FlipBookTest, ShowsItsPagesInOrderOnePerDelay) {
  boot_book(true, 0.5f);
  engine.step_frame();
  // The first entry is read after a single frame, before any delay has passed: page 0 is shown at
  // once.
  std::vector<int> order{shown()};
  // Four delays for three pages take the order past the end: 1, 2, then back to 0 and 1.
  for (int i = 0; i < 4; ++i) {
    run(0.5);
    order.push_back(shown());
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0, 1}));
  EXPECT_EQ(OnOff_Script::instance.get_if_alive(), book);
}

TEST_F(FlipBookTest, CancelHoldsTheLastPageAndResumeGoesOnWithTheNext) {
  boot_book(true, 0.5f);
  engine.step_frame();
  run(0.5);
  ASSERT_EQ(shown(), 1);
  book->Cancel_Invoke_StartAnimate();
  // Four delays long, so a timer that was still running would have changed the page.
  run(2.0);
  EXPECT_EQ(shown(), 1);
  book->Resume_Invoke_StartAnimate();
  // Resuming waits one full delay before the next page, and continues from page 1 to 2 instead of
  // starting over.
  run(0.5);
  EXPECT_EQ(shown(), 2);
}

TEST_F(FlipBookTest, SwitchedOffItShowsAndHidesNothing) {
  boot_book(false, 0.5f);
  run(2.0);
  for (auto& page : book->OnOff_Array) {
    Component* picture = page->get_component<Image>();
    if (!picture) picture = page->get_component<SpriteRenderer>();
    // The pages keep the enabled state they were created with, which means the first-page setup is
    // skipped too.
    EXPECT_TRUE(picture->enabled());
  }
  // No repeating call is left pending either.
  EXPECT_FALSE(book->is_invoking());
}

TEST_F(ShellBehaviourTest, TweenMoveMovesOnlyTheEnabledAxes) {
  struct Case {
    bool x, y, local;
    Vec3 end;
  };
  for (const Case c : {Case{true, false, true, {300, 0, 0}}, Case{false, true, false, {0, -200, 0}}}) {
    // Each case gets an engine of its own, which hides the fixture's, so no tween or scene carries
    // over from the case before.
    Engine e;
    GameObject* mover = nullptr;
    e.scenes().register_scene("S", [&](Engine& en) {
      GameObject& parent = en.create_object("Parent");
      // The parent's offset separates the two spaces: a local position of 5 is a world position of
      // 15, so a move in the wrong space would end 10 units off.
      parent.transform().set_position({10, 10, 0});
      mover = &en.create_object("Mover", &parent);
      mover->transform().set_local_position({5, 5, 0});
      auto& move = mover->add_component<Tween_Move>();
      move.isPosition_Enable_X = c.x;
      move.isPosition_Enable_Y = c.y;
      move.IsLocal = c.local;
      move.Ending_Animation_Position = c.end;
      move.Time_Position_X = move.Time_Position_Y = 1;
      // The half-second delay plus the one-second move ends at 1.5. The first check at 0.4 falls
      // inside the delay, the second at 1.7 after the end.
      move.DelayTime = 0.5f;
    });
    e.boot();
    e.run_for(0.4);
    EXPECT_NEAR(mover->transform().local_position().x, 5, 1e-4) << "the delay holds it";
    e.run_for(1.3);
    if (c.x) {
      EXPECT_NEAR(mover->transform().local_position().x, 300, 1e-3);
      EXPECT_NEAR(mover->transform().local_position().y, 5, 1e-4);
    } else {
      EXPECT_NEAR(mover->transform().position().y, -200, 1e-3);
      // The disabled x axis still reads 10 + 5 = 15 in world space.
      EXPECT_NEAR(mover->transform().position().x, 15, 1e-4);
    }
  }
}

TEST_F(ShellBehaviourTest, ShadowFollowsSidewaysAndKeepsItsHeightUnlessControlled) {
  GameObject* truck = nullptr;
  shadowScript* shadow = nullptr;
  boot_scene([&](Engine& e) {
    truck = &e.create_object("Truck");
    GameObject& s = e.create_object("Shadow");
    // Height and depth differ from the truck's, so the check shows which axes are copied.
    s.transform().set_position({0, -50, 3});
    shadow = &s.add_component<shadowScript>();
    shadow->targetPosition = truck;
  });
  truck->transform().set_position({120, 80, 0});
  engine.run_frames(2);
  EXPECT_EQ(shadow->transform().position(), (Vec3{120, -50, 3}));
  shadow->isControl_y = true;
  engine.run_frames(1);
  // With isControl_y set the height follows as well, from -50 to 80, while z stays the shadow's
  // own.
  EXPECT_EQ(shadow->transform().position(), (Vec3{120, 80, 3}));
}

TEST_F(ShellBehaviourTest, DriftAndSpinFollowFrameTime) {
  AutoMoveScript* mover = nullptr;
  AutoRotateScript* spinner = nullptr;
  boot_scene([&](Engine& e) {
    GameObject& cloud = e.create_object("Cloud");
    // A quarter turn makes the object's own x axis point along world y, which tells local drift
    // from world drift.
    cloud.transform().set_local_euler_angles({0, 0, 90});
    mover = &cloud.add_component<AutoMoveScript>();
    mover->speed = 60;
    spinner = &e.create_object("Wheel").add_component<AutoRotateScript>();
    spinner->speed = -90;
  });
  engine.run_frames(1);
  // The start values are taken after a frame has run, and the checks use differences, so movement
  // during start-up does not count.
  const Vec3 from = mover->transform().position();
  const float angle = spinner->transform().local_rotation_z();
  run(1.0);
  EXPECT_NEAR(mover->transform().position().y - from.y, 60, 0.05) << "along its own x axis, which points up";
  EXPECT_NEAR(mover->transform().position().x - from.x, 0, 0.05);
  EXPECT_NEAR(spinner->transform().local_rotation_z() - angle, -90, 0.05);
}

TEST_F(ShellBehaviourTest, ScalePulseRunsAfterItsBehaviourIsDisabled) {
  GameObject* title = nullptr;
  TweenScaleHelperSplash* pulse = nullptr;
  boot_scene([&](Engine& e) {
    title = &e.create_object("Title");
    pulse = &title->add_component<TweenScaleHelperSplash>();
    pulse->EndPoint = {1.2f, 1.2f, 1};
    pulse->time = 0.5f;
    pulse->loopType = TableLoopType::PingPong;
  });
  engine.step_frame();
  // The first frame has already started the tween, and from then on it no longer depends on the
  // behaviour being enabled.
  pulse->set_enabled(false);
  run(0.5);
  EXPECT_NEAR(title->transform().local_scale().x, 1.2f, 0.01);
  // The second half second is the way back of the ping-pong, from 1.2 to 1.0.
  run(0.5);
  EXPECT_NEAR(title->transform().local_scale().x, 1.0f, 0.01);
}

TEST_F(ShellBehaviourTest, MixerDrumSpinsEndlesslyBeyond360) {
  GameObject* drum = nullptr;
  boot_scene([&](Engine& e) {
    drum = &e.create_object("Drum");
    auto& spin = drum->add_component<Cement_Mixture_Animation>();
    spin.isRotate_Enable_Z = true;
    spin.Ending_Animation_Rotate = {0, 0, 360};
    spin.Animation_Time_Rotate_Z = 1;
    spin.LoopType_Rotate_Z = LoopType::Incremental;
  });
  engine.step_frame();
  run(2.5);
  // Incremental loops add up: 2.5 turns of 360 degrees give 900, so the angle read here is not
  // wrapped to one turn.
  EXPECT_NEAR(drum->transform().local_rotation_z(), 900, 1.0);
  // The loops all belong to one tween; a new one per turn would make this count grow.
  EXPECT_EQ(tween::count(*drum), 1);
}

TEST_F(ShellBehaviourTest, ABalloonTappedTwicePopsOnce) {
  balloonPopScript* balloon = nullptr;
  boot_scene([&](Engine& e) {
    e.create_object("Main Camera").add_component<Camera>().set_orthographic_size(540);
    GameObject& b = e.create_object("Balloon");
    b.add_component<BoxCollider2D>().set_size({120, 160});
    balloon = &b.add_component<balloonPopScript>();
    balloon->balloonUpSpeed = 30;
    GameObject& picture = e.create_object("Png", &b);
    balloon->balloonPng = &picture.add_component<Image>();
    auto& sound = e.create_object("Pop", &b).add_component<AudioSource>();
    sound.set_clip(AudioClip{"pop", 0.4});
    balloon->balloonPopSound = &sound;
    auto& particles = e.create_object("Particles", &b).add_component<ParticleSystem>();
    // With automatic play off, particles found playing later must have been started by the pop.
    particles.set_play_on_awake(false);
    balloon->popParticles = &particles;
  });
  engine.step_frame();
  // This reference turns false when the object is destroyed, so the end of the balloon can be
  // tested without touching the balloon pointer.
  Ref<GameObject> balloon_object(balloon->game_object());
  auto& touches = engine.system<EventSystem>().scripted();
  // Taps are given in pixels, so the balloon's world position is converted through the camera. The
  // result can be empty, hence the assertion before it is used.
  const auto where = touches.world_to_pixel(balloon->transform().position().xy());
  ASSERT_TRUE(where);
  touches.tap_at(*where);
  engine.run_frames(3);
  touches.tap_at(*where);  // the same place again: the collider is off now
  engine.run_frames(3);
  EXPECT_EQ(engine.system<AudioSystem>().played().size(), 1u) << "one pop sound";
  GameObject* particles = engine.find("Particles");
  ASSERT_NE(particles, nullptr);
  EXPECT_EQ(particles->parent(), nullptr) << "the particles stay behind while the balloon goes";
  EXPECT_TRUE(particles->get_component<ParticleSystem>()->is_playing());
  // One second is enough for the balloon to be destroyed. The particles are no longer its child by
  // then, so they have to be removed separately.
  run(1.0);
  EXPECT_FALSE(balloon_object);
  EXPECT_EQ(engine.find("Particles"), nullptr) << "they go with the balloon";
}

TEST_F(ShellBehaviourTest, MoveAndRotateHelpersTweenToOrFromTheirSettings) {
  GameObject* to = nullptr;
  GameObject* from = nullptr;
  GameObject* once = nullptr;
  GameObject* turn = nullptr;
  boot_scene([&](Engine& e) {
    auto mover = [&e](const char* name, TweenMoveHelperSplash::Direction direction, bool play_once) {
      GameObject& o = e.create_object(name);
      // All three movers start at (10, 20), so the final positions differ only through their
      // settings.
      o.transform().set_local_position({10, 20, 0});
      auto& helper = o.add_component<TweenMoveHelperSplash>();
      helper.toTransform = direction;
      helper.EndPoint = {100, 200, 0};
      helper.time = 0.5f;
      helper.playOnce = play_once;
      return &o;
    };
    to = mover("To", TweenMoveHelperSplash::MoveTo, false);
    from = mover("From", TweenMoveHelperSplash::MoveFrom, false);
    once = mover("Once", TweenMoveHelperSplash::MoveTo, true);
    turn = &e.create_object("Turn");
    auto& rotate = turn->add_component<TweenRotateHelperSplash>();
    rotate.EndingRotation = {0, 0, 90};
    rotate.time = 0.5f;
  });
  // One frame starts the tweens; the move-from object jumps to (100, 200) here and travels back to
  // (10, 20).
  engine.step_frame();
  EXPECT_EQ(from->transform().local_position(), (Vec3{100, 200, 0})) << "a move-from starts at its setting";
  // Slightly longer than the 0.5 second tweens, so they have finished and the positions can be
  // compared exactly.
  run(0.6);
  EXPECT_EQ(to->transform().local_position(), (Vec3{100, 200, 0}));
  EXPECT_EQ(from->transform().local_position(), (Vec3{10, 20, 0}));
  EXPECT_EQ(once->transform().local_position(), (Vec3{10, 20, 0})) << "play-once does nothing";
  EXPECT_NEAR(turn->transform().local_rotation_z(), 90, 1e-3);
}
