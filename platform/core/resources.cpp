/*
 * Maps resource paths to builders; lookups take a string_view without building a string.
 */
#include "platform/core/resources.h"

#include "platform/core/errors.h"

namespace engine {

void Resources::register_template(std::string path, TemplateBuilder builder) {
  // Registering a path again replaces its builder.
  templates_[std::move(path)] = std::move(builder);
}

bool Resources::has_template(std::string_view path) const { return templates_.find(path) != templates_.end(); }

const Resources::TemplateBuilder* Resources::find(std::string_view path) const {
  auto it = templates_.find(path);
  // Points into the map, so it stays valid while other paths are added.
  return it == templates_.end() ? nullptr : &it->second;
}

std::string Resources::template_name(std::string_view path) {
  const auto slash = path.rfind('/');
  // "Prefabs/InternetPanel" gives "InternetPanel"; a path without a slash is returned whole.
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace engine
