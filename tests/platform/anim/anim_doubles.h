#pragma once
// Stand-ins for the media and UI components that tweens animate, and a behaviour that records calls by name.
#include <any>
#include <string>
#include <vector>

#include "platform/core/animatable.h"
#include "platform/core/behaviour.h"

namespace anim_testing {

class AlphaDouble : public engine::Component, public engine::AlphaAnimatable {
 public:
  [[nodiscard]] float alpha() const override { return value; }
  void set_alpha(float a) override { value = a; }
  float value = 1;
};

class FillDouble : public engine::Component, public engine::FillAnimatable {
 public:
  [[nodiscard]] float fill_amount() const override { return value; }
  void set_fill_amount(float a) override { value = a; }
  float value = 0;
};

class VolumeDouble : public engine::Component, public engine::VolumeAnimatable {
 public:
  [[nodiscard]] float volume() const override { return value; }
  void set_volume(float v) override { value = v; }
  float value = 1;
};

// Records each method called on it by name, with the simulated time of the call.
class Receiver : public engine::Behaviour {
 public:
  Receiver() {
    expose("Done", &Receiver::Done);
    expose("Hit", &Receiver::Hit);
    expose("Take", &Receiver::Take);
  }
  void Done() { note("Done"); }
  void Hit() { note("Hit"); }
  void Take(int value) {
    note("Take");
    taken.push_back(value);
  }

  std::vector<std::string> calls;
  std::vector<double> times;
  std::vector<int> taken;

 private:
  void note(const std::string& what);
};

}  // namespace anim_testing
