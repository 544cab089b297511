#pragma once

namespace engine {

// The AdMob SDK's ad positions.
enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

// The AppLovin MAX SDK's banner positions.
enum class MaxBannerPosition {
  TopLeft = 0, TopCenter = 1, TopRight = 2, Centered = 3, CenterLeft = 4, CenterRight = 5,
  BottomLeft = 6, BottomCenter = 7, BottomRight = 8
};

}  // namespace engine
