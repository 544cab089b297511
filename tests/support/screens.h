#pragma once
// The screen sizes a scene's tests run it on, and a fixture that sets one before the test plays.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace testing_support {

struct Screen {
  const char* name;  // the test's name for it
  int width, height;
};
inline void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.width << "x" << screen.height; }
inline std::string screen_name(const ::testing::TestParamInfo<Screen>& info) { return info.param.name; }

inline constexpr Screen kFullHd{"FullHd", 1920, 1080};
inline constexpr Screen kWide{"Wide", 2400, 1080};
inline constexpr Screen kFiveByFour{"FiveByFour", 1280, 1024};
inline constexpr Screen kFourByThree{"FourByThree", 800, 600};

// The scene fixture `Base` on the screen of the test's parameter, set once the fixture is set up.
template <class Base>
class OnScreens : public Base, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    Base::SetUp();
    this->engine.device().set_screen_size(GetParam().width, GetParam().height);
  }
};

}  // namespace testing_support
