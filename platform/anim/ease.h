#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The standard easing curves. Each maps the share of a tween's time (0..1) to the share of its change;
// back and elastic overshoot, so their values leave 0..1 on the way.
enum class Ease : std::uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The fluent library's ease for a tween that names none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

[[nodiscard]] float ease_value(Ease ease, float t);

// The curve for a name of the form "linear", "easeInQuad", "easeOutBack", "easeInOutSine"...; none if unknown.
[[nodiscard]] std::optional<Ease> ease_from_name(std::string_view name);

}  // namespace engine
