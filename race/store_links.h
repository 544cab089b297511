#pragma once
#include <string>
#include <string_view>

// Opening links that come from outside the game (downloaded lists) or from the race menu's buttons.
namespace store_links {

[[nodiscard]] bool is_web_address(std::string_view link);  // begins with "https://"
// A package identifier: two or more dot-separated names, each a letter followed by letters, digits or
// underscores ("com.maker.game").
[[nodiscard]] bool is_package_id(std::string_view text);

// The store page of a package: the store app's link on Android, the web store page elsewhere. A text
// that is not a package identifier opens nothing and is logged.
void open_store_page(std::string_view package);
// A web address opens in the browser, a package identifier as its store page; anything else is logged
// and opens nothing.
void open_link(std::string_view link);

}  // namespace store_links
