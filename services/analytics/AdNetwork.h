/*
 * Names the ad networks and turns each into text, with "Unknown" for a value outside the
 * enumeration.
 */
#pragma once

enum class AdNetwork { Admob = 0, Applovin = 1, ironSource = 2 };

[[nodiscard]] inline const char* AdNetworkName(AdNetwork network) {
  switch (network) {
    case AdNetwork::Admob: return "Admob";
    case AdNetwork::Applovin: return "Applovin";
    case AdNetwork::ironSource: return "ironSource";
  }
  return "Unknown";
}
