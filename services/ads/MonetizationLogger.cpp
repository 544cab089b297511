/*
 * Sends each message as a static call on the plug-in class. All public functions end in Call,
 * which keeps bridge failures from reaching the caller.
 */
#include "services/ads/MonetizationLogger.h"

#include <typeinfo>

#include "platform/core/engine_system.h"
#include "platform/core/facades.h"
#include "platform/device/android_bridge.h"

void MonetizationLogger::Log(const std::string& message) noexcept { Call("logMessage", message); }

void MonetizationLogger::LogError(const std::string& message) noexcept { Call("logError", message); }

void MonetizationLogger::LogException(const std::string& message, const std::exception& e) noexcept {
  LogError(message);
  // Stays empty if building the text throws; the second LogError call is made either way.
  std::string trace;
  try {
    trace = engine::readable_type_name(typeid(e).name()) + ": " + e.what();
  } catch (...) {
  }
  LogError(trace);
}

void MonetizationLogger::Call(const char* method, const std::string& message) noexcept {
  try {
    engine::current_system<engine::AndroidBridge>().call_static(PluginClass, method, {message});
  } catch (const std::exception& e) {
    // Building or writing the warning can throw too, and an exception leaving a noexcept function
    // would terminate the process.
    try {
      engine::Debug::log_warning(std::string("MonetizationLogger.") + method + " failed: " + e.what());
    } catch (...) {
    }
  } catch (...) {
  }
}
