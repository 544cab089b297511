#pragma once

// Kinds of custom events; the member's name is the event name sent.
enum class AnalyticsType { Extras = 0, GameData = 1 };

[[nodiscard]] inline const char* AnalyticsTypeName(AnalyticsType type) {
  return type == AnalyticsType::GameData ? "GameData" : "Extras";
}
