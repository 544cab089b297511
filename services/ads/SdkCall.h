#pragma once
#include <exception>
#include <stdexcept>
#include <string>

#include "services/ads/MonetizationLogger.h"

// Runs one call into an ad or consent SDK (or one step of the ad start-up) inside the catch-all the ad
// framework gives it: what the call throws goes to the monetization logger ("<what> failed", then the
// exception) and no further. Returns whether the call completed.
template <class Call>
bool SdkCall(const char* what, Call&& call) noexcept {
  try {
    call();
    return true;
  } catch (const std::exception& e) {
    MonetizationLogger::LogException(std::string(what) + " failed", e);
  } catch (...) {
    MonetizationLogger::LogException(std::string(what) + " failed", std::runtime_error("unknown exception"));
  }
  return false;
}
