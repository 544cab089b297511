#pragma once
#include <string>
#include <string_view>

namespace app {

// Text from outside (arguments, file names, scene names) as it may be shown on a terminal: control
// characters (C0, DEL and C1, the ones that start terminal escapes) and bytes that are not UTF-8 are
// written as \xNN, so a message can neither move the cursor nor change the terminal's state.
[[nodiscard]] std::string terminal_safe(std::string_view text);

}  // namespace app
