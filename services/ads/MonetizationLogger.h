#pragma once
#include <exception>
#include <string>

// Forwards the ad framework's messages to the maker's Android plug-in ("logMessage", "logError").
// Never throws: a failing plug-in call is noted in the engine log instead. Main thread only.
class MonetizationLogger {
 public:
  static constexpr const char* PluginClass = "com.tamberlu.device.TBMonetization";

  static void Log(const std::string& message) noexcept;
  static void LogError(const std::string& message) noexcept;
  // LogError(message), then LogError with the exception's trace: C++ exceptions carry no stack, so the
  // trace line is the exception's type and message.
  static void LogException(const std::string& message, const std::exception& e) noexcept;

 private:
  static void Call(const char* method, const std::string& message) noexcept;
};
