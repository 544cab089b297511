#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Stored object templates by resource path ("Prefabs/InternetPanel"). A template is a builder that
// fills a fresh root object; instantiating it awakes the new objects at once.
class Resources {
 public:
  using TemplateBuilder = std::function<void(GameObject& root)>;

  void register_template(std::string path, TemplateBuilder builder);
  [[nodiscard]] bool has_template(std::string_view path) const;
  [[nodiscard]] const TemplateBuilder* find(std::string_view path) const;
  [[nodiscard]] static std::string template_name(std::string_view path);  // last path segment

 private:
  std::map<std::string, TemplateBuilder, std::less<>> templates_;
};

}  // namespace engine
