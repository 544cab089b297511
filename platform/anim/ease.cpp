#include "platform/anim/ease.h"

#include <array>
#include <cmath>
#include <string>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;

float out_bounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float in_elastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
  return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}

float out_elastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
  return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

float in_out_elastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
  constexpr float c = 2 * kPi / 4.5f;
  return t < 0.5f ? -(std::pow(2.f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                  : (std::pow(2.f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
}

// In, out and in-out of a curve given by its "in" form.
template <class In>
float in_out_of(In in, float t) {
  return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

float power_in(float t, int power) {
  float v = 1;
  for (int i = 0; i < power; ++i) v *= t;
  return v;
}

float power_ease(int power, int form, float t) {
  auto in = [power](float x) { return power_in(x, power); };
  if (form == 0) return in(t);
  if (form == 1) return 1 - in(1 - t);
  return in_out_of(in, t);
}

}  // namespace

float ease_value(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return power_ease(2, 0, t);
    case Ease::OutQuad: return power_ease(2, 1, t);
    case Ease::InOutQuad: return power_ease(2, 2, t);
    case Ease::InCubic: return power_ease(3, 0, t);
    case Ease::OutCubic: return power_ease(3, 1, t);
    case Ease::InOutCubic: return power_ease(3, 2, t);
    case Ease::InQuart: return power_ease(4, 0, t);
    case Ease::OutQuart: return power_ease(4, 1, t);
    case Ease::InOutQuart: return power_ease(4, 2, t);
    case Ease::InQuint: return power_ease(5, 0, t);
    case Ease::OutQuint: return power_ease(5, 1, t);
    case Ease::InOutQuint: return power_ease(5, 2, t);
    case Ease::InExpo: return t <= 0 ? 0.f : std::pow(2.f, 10 * t - 10);
    case Ease::OutExpo: return t >= 1 ? 1.f : 1 - std::pow(2.f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
      return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc: return in_out_of([](float x) { return 1 - std::sqrt(1 - x * x); }, t);
    case Ease::InBack: return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Ease::OutBack: {
      const float u = t - 1;
      return 1 + u * u * ((kBackOvershoot + 1) * u + kBackOvershoot);
    }
    case Ease::InOutBack: {
      constexpr float c = kBackOvershoot * 1.525f;
      return in_out_of([c](float x) { return x * x * ((c + 1) * x - c); }, t);
    }
    case Ease::InElastic: return in_elastic(t);
    case Ease::OutElastic: return out_elastic(t);
    case Ease::InOutElastic: return in_out_elastic(t);
    case Ease::InBounce: return 1 - out_bounce(1 - t);
    case Ease::OutBounce: return out_bounce(t);
    case Ease::InOutBounce: return in_out_of([](float x) { return 1 - out_bounce(1 - x); }, t);
  }
  return t;
}

std::optional<Ease> ease_from_name(std::string_view name) {
  if (name == "linear") return Ease::Linear;
  static const std::array<const char*, 10> families = {"Sine", "Quad",  "Cubic", "Quart", "Quint",
                                                        "Expo", "Circ", "Back",  "Elastic", "Bounce"};
  static const std::array<const char*, 3> forms = {"easeIn", "easeOut", "easeInOut"};
  for (std::size_t f = 0; f < families.size(); ++f)
    for (std::size_t k = 0; k < forms.size(); ++k)
      if (name == std::string(forms[k]) + families[f])
        return static_cast<Ease>(static_cast<int>(Ease::InSine) + static_cast<int>(f * 3 + k));
  return std::nullopt;
}

}  // namespace engine
