/*
 * Checks how a component rescales the objects in its list according to the screen's aspect ratio.
 * Each test sets the screen size first, then boots a scene with two differently scaled panels and
 * hands them to the component before its first frame. The parameterised test covers the aspect
 * bounds from both sides, and the last test covers a null entry in the list.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "shell/MultiResolution_Zorvane.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

struct FitCase {
  const char* name;
  int width, height;
  // The amount taken from the x and y scale; 0 marks a screen wide enough for the objects to be
  // left alone.
  float shrink;
};
// GoogleTest finds this overload by argument type and uses it to print the case when a test fails.
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.width << "x" << c.height; }

class ScreenFitTest : public testing_support::EngineTest {
 protected:
  std::vector<GameObject*> objects;

  // The callback runs once both panels exist and before the first frame, so the component has its
  // full list when it starts.
  void boot_fit(std::function<void(MultiResolution_Zorvane&)> list) {
    boot_scene([&](Engine& e) {
      GameObject& root = e.create_object("Scene_Root");
      auto& fit = root.add_component<MultiResolution_Zorvane>();
      // The second scale has a z of 3 to reveal whether z is kept or overwritten.
      for (const Vec3 scale : {Vec3{1, 1, 1}, Vec3{0.9f, 1.2f, 3}}) {
        GameObject& o = e.create_object("Panel" + std::to_string(objects.size()), &root);
        o.transform().set_local_scale(scale);
        objects.push_back(&o);
      }
      list(fit);
    });
    engine.step_frame();
  }
};

class ScreenFit : public ScreenFitTest, public ::testing::WithParamInterface<FitCase> {};

}  // namespace

TEST_P(ScreenFit, ListedObjectsLoseAFixedAmountOfScaleOnNarrowScreens) {
  const FitCase& c = GetParam();
  engine.device().set_screen_size(c.width, c.height);
  boot_fit([&](MultiResolution_Zorvane& fit) {
    for (GameObject* o : objects) fit.Objects_To_ReScale_Array.emplace_back(o);
  });
  // With no shrink even the z of 3 must survive, so the objects are not written at all.
  if (c.shrink == 0) {
    EXPECT_EQ(objects[0]->transform().local_scale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(objects[1]->transform().local_scale(), (Vec3{0.9f, 1.2f, 3}));
    return;
  }
  EXPECT_EQ(objects[0]->transform().local_scale(), (Vec3{1 - c.shrink, 1 - c.shrink, 1}));
  // At 1400x1000 the second panel goes from (0.9, 1.2, 3) to (0.6, 0.9, 1): x and y lose 0.3,
  // while z is set to 1 whatever it was.
  EXPECT_EQ(objects[1]->transform().local_scale(), (Vec3{0.9f - c.shrink, 1.2f - c.shrink, 1}));
}

// The aspect is the single-precision quotient compared with double bounds: 7:5 gives 1.4f, which lies
// below 1.4, and 9:5 gives 1.8f, which lies below 1.8.
INSTANTIATE_TEST_SUITE_P(Aspects, ScreenFit,
                         ::testing::Values(FitCase{"SevenByFive", 1400, 1000, 0.3f},
                                           FitCase{"JustAbove1Point4", 1401, 1000, 0.2f},
                                           FitCase{"NineByFive", 1800, 1000, 0.2f},
                                           FitCase{"Wide16By9", 1920, 1080, 0.2f},
                                           FitCase{"Aspect1Point39", 1390, 1000, 0.3f},
                                           FitCase{"Tablet4By3", 1024, 768, 0.3f},
                                           FitCase{"JustAbove1Point8", 1801, 1000, 0},
                                           FitCase{"Aspect2", 2000, 1000, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenFitTest, AMissingObjectInTheListIsLoggedAndTheRestKeepTheirScale) {
  engine.device().set_screen_size(1920, 1080);
  boot_fit([&](MultiResolution_Zorvane& fit) {
    // The null sits between the two panels: the first is already shrunk by 0.2 when it is reached,
    // and the one behind it is not processed.
    fit.Objects_To_ReScale_Array = {objects[0], nullptr, objects[1]};
  });
  EXPECT_EQ(objects[0]->transform().local_scale(), (Vec3{0.8f, 0.8f, 1}));
  EXPECT_EQ(objects[1]->transform().local_scale(), (Vec3{0.9f, 1.2f, 3}));
  EXPECT_TRUE(engine.log().contains("has not been assigned", LogLevel::Info));
}
