// The fluent tweens reach the media and UI components through the animatable interfaces.
#include <gtest/gtest.h>

#include "platform/anim/tween.h"
#include "platform/media/audio_source.h"
#include "platform/media/sprite_renderer.h"
#include "platform/ui/widgets/canvas_group.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/text.h"
#include "support/test_engine.h"
#include "ui_test_support.h"

using namespace engine;

namespace {

using TweenedWidgetsTest = testing_support::EngineTest;

TEST_F(TweenedWidgetsTest, FadesFillsAndVolumeFadesReachTheComponents) {
  Image* gauge = nullptr;
  Text* label = nullptr;
  CanvasGroup* tray = nullptr;
  SpriteRenderer* pump = nullptr;
  AudioSource* music = nullptr;
  // The targets cover several component types: alpha is read directly from the image and the
  // group, but through the colour of the text and the sprite.
  boot_scene([&](Engine& e) {
    GameObject& canvas = ui_testing::make_canvas(e);
    tray = &canvas.add_component<CanvasGroup>();
    gauge = &ui_testing::make_element(e, "Gauge", canvas, {100, 20}).add_component<Image>();
    label = &ui_testing::make_element(e, "Liters", canvas, {100, 20}).add_component<Text>();
    pump = &e.create_object("Pump").add_component<SpriteRenderer>();
    music = &e.create_object("Bg_Sound").add_component<AudioSource>();
  });
  // Starts away from the target of 0.5, so the final check can only pass if the tween has moved
  // it.
  gauge->set_fill_amount(0.75f);
  // Fill and fade run on the same image at the same time, and neither may cancel the other.
  tween::fill(*gauge, 0.5f, 1);
  tween::fade(*gauge, 0, 1);
  tween::fade(*label, 0.4f, 0.1);
  tween::fade(*tray, 0, 0.5);
  tween::fade(*pump, 0, 0.5);
  tween::fade_volume(*music, 0.6f, 0.5);
  // Just past the longest duration of 1, so all tweens have ended. The shorter ones must have held
  // their final values since then.
  run(1.1);
  EXPECT_FLOAT_EQ(gauge->fill_amount(), 0.5f);
  EXPECT_FLOAT_EQ(gauge->alpha(), 0);
  EXPECT_FLOAT_EQ(label->color().a, 0.4f);
  EXPECT_FLOAT_EQ(tray->alpha(), 0);
  EXPECT_FLOAT_EQ(pump->color().a, 0);
  EXPECT_FLOAT_EQ(music->volume(), 0.6f);
}

}  // namespace
