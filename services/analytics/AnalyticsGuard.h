#pragma once
#include <exception>
#include <string>

#include "platform/core/facades.h"

// Runs one analytics step; whatever it throws is written to the engine log and goes no further.
template <class Step>
void analytics_guard(const char* operation, Step&& step) noexcept {
  try {
    step();
  } catch (const std::exception& e) {
    try {
      engine::Debug::log_error(std::string(operation) + ": " + e.what());
    } catch (...) {
    }
  } catch (...) {
    try {
      engine::Debug::log_error(std::string(operation) + ": unknown exception");
    } catch (...) {
    }
  }
}
