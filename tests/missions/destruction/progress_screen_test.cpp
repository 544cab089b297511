// The destruction progress screen on its own: the animation's timing, and the marker, fill and next
// button for each stored value.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "missions/destruction/Completion_Screen.h"
#include "platform/core/facades.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

// Builds the screen by hand in an otherwise empty scene, hidden and with every part at its
// starting look, then shows it and samples it at chosen times. Enabling the panel is what starts
// the animation, and the stored percentage has to be set before that. The samples mostly lie just
// before or just after the moment at which a part should start or finish, so a shifted step fails
// on one side.
constexpr float kLineStartY = -140;
constexpr float kHeaderStartY = 800;

class ProgressScreenTest : public testing_support::EngineTest {
 protected:
  // A hidden screen with its parts at their starting looks.
  void build(bool with_hand = true) {
    boot_scene([this, with_hand](Engine& e) {
      GameObject& panel = e.create_object("Completion_Screen");
      auto image = [&e, &panel](const std::string& name, float alpha) -> Image& {
        Image& picture = e.create_object(name, &panel).add_component<Image>();
        picture.set_alpha(alpha);
        return picture;
      };
      screen = &panel.add_component<Completion_Screen>();
      screen->Header = &e.create_object("Header", &panel);
      screen->Header->transform().set_local_position({0, kHeaderStartY, 0});
      screen->Text_01 = &image("Text_01", 0);
      screen->Text_02 = &image("Text_02", 0);
      for (int i = 0; i < 3; ++i) screen->Frame_Items_Array.emplace_back(image("Frame_" + std::to_string(i), 0));
      Image& picture = image("Original_Image", 1);
      picture.set_type(Image::Type::Filled);
      picture.set_fill_amount(0);
      screen->Original_Image = &picture;
      screen->Line = &e.create_object("Line", &panel);
      screen->Line->transform().set_local_position({0, kLineStartY, 0});
      screen->Filling_Particles = &e.create_object("Filling_Particles", &panel).add_component<ParticleSystem>();
      auto& bar_sound = e.create_object("ProgressBar_Sound", &panel).add_component<AudioSource>();
      bar_sound.set_clip(AudioClip{"ProgressBar_Sound", 1.5});
      screen->ProgressBar_Sound = &bar_sound;
      screen->Next_Button = &e.create_object("Next_Button", &panel);
      screen->Next_Button->set_active(false);
      if (with_hand) {
        screen->Hand_Indication_Holder = &e.create_object("Hand_Indication_Holder", &panel);
        screen->Hand_Indication_Holder->set_active(false);
      }
      // Hidden at the end, so that the animation starts in show() and not while the scene is being
      // built.
      panel.set_active(false);
    });
  }
  void show() {
    screen->game_object().set_active(true);
    shown_at = Time::time();
  }
  // Times are counted from show(), not from the last call: run_to(3.05) and then run_to(4.55)
  // advances 1.5 s. The 1e-9 accepts a frame that falls short only by rounding, and the limit lies
  // 1 s beyond the target so that the wait ends in any case.
  void run_to(double after_show) {
    engine.run_until([&] { return Time::time() - shown_at + 1e-9 >= after_show; }, after_show + 1);
  }

  Completion_Screen* screen = nullptr;
  double shown_at = 0;
};

struct ValueCase {
  const char* label;
  // Empty means that the key is not written at all, which differs from a stored 0.
  std::optional<int> stored;
  float line_y;
  float fill;
  bool next_button;
};
// GoogleTest finds this by argument type and prints the label in its messages instead of raw
// bytes.
void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.label; }

class ProgressScreenValues : public ProgressScreenTest, public ::testing::WithParamInterface<ValueCase> {};

}  // namespace

TEST_P(ProgressScreenValues, TheMarkerAndFillFollowTheStoredValue) {
  const ValueCase& c = GetParam();
  build();
  if (c.stored) Prefs::set_int("Completion_Screen_Percentage", *c.stored);
  show();
  // The filling starts at 3 s and ends at 4.5 s; both moments are read 0.05 s late, which leaves
  // room for a few frames.
  run_to(3.05);
  EXPECT_TRUE(screen->Filling_Particles->is_playing());
  EXPECT_TRUE(screen->ProgressBar_Sound->is_playing());
  run_to(4.55);
  EXPECT_FLOAT_EQ(screen->Line->transform().local_position().y, c.line_y);
  EXPECT_FLOAT_EQ(screen->Original_Image->fill_amount(), c.fill);
  // Emission is checked rather than playing, because particles already in the air can outlive the
  // stop.
  EXPECT_FALSE(screen->Filling_Particles->is_emitting());
  EXPECT_EQ(screen->Next_Button->active_self(), c.next_button);
  EXPECT_TRUE(screen->Hand_Indication_Holder->active_self());
}

// An unknown value such as 7 leaves the marker and fill at their start and still shows the next
// button, just like a key that was never written. Of these cases only the full value 3 withholds
// the button.
INSTANTIATE_TEST_SUITE_P(Values, ProgressScreenValues,
                         ::testing::Values(ValueCase{"never_stored", std::nullopt, kLineStartY, 0, true},
                                           ValueCase{"one_third", 1, -46, 0.33f, true},
                                           ValueCase{"two_thirds", 2, 46, 0.66f, true},
                                           ValueCase{"whole_set", 3, 136, 1, false},
                                           ValueCase{"unknown", 7, kLineStartY, 0, true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ProgressScreenTest, TheAnimationRunsItsPartsInTurnOverFourAndAHalfSeconds) {
  build();
  Prefs::set_int("Completion_Screen_Percentage", 2);
  show();
  // 0.98 s and 1.05 s stand on either side of the header's arrival at 1 s.
  run_to(0.98);
  EXPECT_LT(screen->Header->transform().local_position().y, kHeaderStartY);
  EXPECT_GT(screen->Header->transform().local_position().y, 484);
  EXPECT_EQ(screen->Text_01->alpha(), 0);
  run_to(1.05);
  EXPECT_FLOAT_EQ(screen->Header->transform().local_position().y, 484);
  run_to(1.3);
  EXPECT_GT(screen->Text_01->alpha(), 0);
  EXPECT_LT(screen->Text_02->alpha(), 1);
  EXPECT_EQ(screen->Frame_Items_Array[0]->alpha(), 0) << "the frame waits until 2 s";
  run_to(1.55);
  EXPECT_EQ(screen->Text_01->alpha(), 1);
  EXPECT_EQ(screen->Text_02->alpha(), 1);
  run_to(2.5);
  EXPECT_GT(screen->Frame_Items_Array[2]->alpha(), 0);
  EXPECT_FALSE(screen->Filling_Particles->is_playing());
  EXPECT_EQ(screen->Original_Image->fill_amount(), 0);
  run_to(3.05);
  for (const Ref<Image>& part : screen->Frame_Items_Array) EXPECT_EQ(part->alpha(), 1);
  // 0.1 s before the end the fill is still short of its 0.66, and the button waits for the
  // animation to finish.
  run_to(4.4);
  EXPECT_FALSE(screen->Next_Button->active_self());
  EXPECT_LT(screen->Original_Image->fill_amount(), 0.66f);
  run_to(4.55);
  EXPECT_TRUE(screen->Next_Button->active_self());
}

TEST_F(ProgressScreenTest, AScreenWithoutAHandHintEndsItsAnimationAllTheSame) {
  build(false);
  Prefs::set_int("Completion_Screen_Percentage", 1);
  show();
  run_to(4.6);
  EXPECT_TRUE(screen->Next_Button->active_self());
  // The button alone would not reveal an error that was logged on the way, so the log is searched
  // as well.
  for (const LogEntry& entry : engine.log().entries()) EXPECT_NE(entry.level, LogLevel::Error) << entry.message;
}

TEST_F(ProgressScreenTest, ASecondEnableWhileItRunsDrivesThePartsToTheSameTargets) {
  build();
  Prefs::set_int("Completion_Screen_Percentage", 1);
  show();
  run_to(3.5);
  screen->game_object().set_active(false);
  show();
  // On the first run's clock this is 3.5 + 1.05 = 4.55 s, when its button would already be up. The
  // hidden button therefore shows that only the new run is going.
  run_to(1.05);
  EXPECT_FALSE(screen->Next_Button->active_self()) << "the first animation stopped with its object";
  EXPECT_FLOAT_EQ(screen->Header->transform().local_position().y, 484);
  run_to(4.55);
  EXPECT_FLOAT_EQ(screen->Line->transform().local_position().y, -46);
  EXPECT_FLOAT_EQ(screen->Original_Image->fill_amount(), 0.33f);
  EXPECT_TRUE(screen->Next_Button->active_self());
}
