/*
 * Turns a compiler's mangled type name into a short readable one, falling back to the input when
 * demangling fails.
 */
#include "platform/core/object.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string readable_type_name(const char* mangled) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  const auto colon = name.rfind("::");
  // Drops the namespaces: "engine::Door" becomes "Door".
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine
