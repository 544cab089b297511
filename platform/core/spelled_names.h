#pragma once
// Names taken from the spelling of a macro's arguments, so that a method or a field registered by name
// is written once: "&Menu::Show_Panel, &Menu::Hide_Panel" gives "Show_Panel" and "Hide_Panel".
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Splits `spelled` at its commas; each name is its piece without white space, a leading '&' and
// anything up to the last "::". Throws std::invalid_argument for an empty piece.
[[nodiscard]] std::vector<std::string> spelled_names(std::string_view spelled);

}  // namespace engine
