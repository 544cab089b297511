/*
 * Walks the text from front to back, copying printable ASCII and well-formed UTF-8 and escaping
 * the rest byte by byte.
 */
#include "app/terminal_text.h"

#include <cstdint>
#include <cstdio>

namespace app {
namespace {

void escape(std::string& out, unsigned char byte) {
  // Four characters, as in \x1B, and the terminating null.
  char buffer[5];
  std::snprintf(buffer, sizeof buffer, "\\x%02X", byte);
  out += buffer;
}

// Length of the well-formed UTF-8 sequence at the start of `text` (1 to 4), or 0 when there is none.
std::size_t utf8_length(std::string_view text, std::uint32_t& code_point) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  // 0x80 to 0xC1 are continuation bytes or leads of overlong forms; above 0xF4 lies beyond
  // Unicode.
  if (lead < 0xC2 || lead > 0xF4) return 0;
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (text.size() < length) return 0;
  // Keeps the lead's payload bits: for C3 A9 the mask is 0x1F, leaving 3, and the loop makes (3 <<
  // 6) | 0x29 = 0xE9.
  code_point = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code_point = (code_point << 6) | (byte(i) & 0x3F);
  }
  // Indexed by length, to refuse overlong forms: E0 82 A9 decodes to 0xA9, below 0x800.
  const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code_point < smallest[length] || code_point > 0x10FFFF || (code_point >= 0xD800 && code_point <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::string terminal_safe(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) {
      if (lead < 0x20 || lead == 0x7F) escape(out, lead);
      else out += static_cast<char>(lead);
      text.remove_prefix(1);
      continue;
    }
    std::uint32_t code_point = 0;
    const std::size_t length = utf8_length(text, code_point);
    const bool c1_control = code_point >= 0x80 && code_point <= 0x9F;
    if (length == 0 || c1_control) {
      // After a malformed start only one byte is dropped, so a valid character right behind it
      // survives. A C1 control such as C2 9B is escaped whole.
      const std::size_t bytes = length == 0 ? 1 : length;
      for (std::size_t i = 0; i < bytes; ++i) escape(out, static_cast<unsigned char>(text[i]));
      text.remove_prefix(bytes);
      continue;
    }
    out.append(text.substr(0, length));
    text.remove_prefix(length);
  }
  return out;
}

}  // namespace app
