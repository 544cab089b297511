/*
 * Cuts the spelled arguments of a macro into bare names, one for each piece between commas, and
 * refuses a list with a gap in it.
 */
#include "platform/core/spelled_names.h"

#include <stdexcept>

namespace engine {

namespace {

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlank = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

std::string name_of(std::string_view piece) {
  piece = trimmed(piece);
  if (!piece.empty() && piece.front() == '&') piece = trimmed(piece.substr(1));
  // Trimmed again after each cut, since blanks may follow it: "& Menu :: Show" becomes "Menu ::
  // Show", then "Show".
  if (const std::size_t scope = piece.rfind("::"); scope != std::string_view::npos) piece = trimmed(piece.substr(scope + 2));
  return std::string(piece);
}

}  // namespace

std::vector<std::string> spelled_names(std::string_view spelled) {
  std::vector<std::string> names;
  for (std::size_t start = 0;;) {
    const std::size_t comma = spelled.find(',', start);
    // Without a further comma the count exceeds what is left, and substr() stops at the end. For
    // "A," the second piece is empty, so the call throws.
    std::string name = name_of(spelled.substr(start, comma - start));
    if (name.empty()) throw std::invalid_argument("a name is missing in \"" + std::string(spelled) + "\"");
    names.push_back(std::move(name));
    if (comma == std::string_view::npos) return names;
    start = comma + 1;
  }
}

}  // namespace engine
