/*
 * Decides what kind of link a text is before anything is opened. A web address goes out as it
 * stands, a package identifier is turned into a store address for the platform, and other text
 * ends in a log line.
 */
#include "race/store_links.h"

#include <cctype>

#include "platform/core/facades.h"
#include "platform/device/device.h"

namespace store_links {

namespace {
bool is_name(std::string_view part) {
  // The cast matters because the cctype functions have undefined behaviour for a negative char,
  // which a non-ASCII byte can be.
  if (part.empty() || !std::isalpha(static_cast<unsigned char>(part.front()))) return false;
  for (char c : part)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}
}  // namespace

bool is_web_address(std::string_view link) { return link.starts_with("https://") && link.size() > 8; }

bool is_package_id(std::string_view text) {
  int names = 0;
  // Here names counts the parts already passed: "com.maker.game" reaches its last part with 2, and
  // 2 + 1 is enough, while "game" ends with 0 + 1 and fails. A leading, trailing or doubled dot
  // yields an empty part, which is_name refuses.
  for (std::size_t start = 0;; ++names) {
    const std::size_t dot = text.find('.', start);
    if (!is_name(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start))) return false;
    if (dot == std::string_view::npos) return names + 1 >= 2;
    start = dot + 1;
  }
}

void open_store_page(std::string_view package) {
  if (!is_package_id(package)) {
    engine::Debug::log_warning("Not a package identifier, no store page opened: " + std::string(package));
    return;
  }
  const bool android = std::string_view(engine::Device::platform_name()) == "Android";
  const std::string prefix = android ? "market://details?id=" : "https://play.example.com/store/apps/details?id=";
  engine::Application::open_url(prefix + std::string(package));
}

void open_link(std::string_view link) {
  if (is_web_address(link)) return engine::Application::open_url(std::string(link));
  if (is_package_id(link)) return open_store_page(link);
  engine::Debug::log_warning("Neither a web address nor a package identifier, nothing opened: " + std::string(link));
}

}  // namespace store_links
