/*
 * Lets scripts use the engine by plain static calls without including its header: the structs hold
 * no data, and apart from two templates their bodies are defined where the engine's full type is
 * known. The templates in Objects have to be visible here, so they go through two private
 * functions that take a type query and, for the list, a function pointer with a context, and they
 * turn each match back into a T.
 */
#pragma once
// Static entry points the game's scripts use, each reaching the current engine.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"

namespace engine {

class AsyncOperation;
class KeyValueStore;
// Enough to declare local_now, though it returns by value; code that calls it needs the full
// definition.
struct LocalDateTime;

struct Time {
  static double delta_time();
  static double unscaled_delta_time();
  static double time();
  static double unscaled_time();
  static double realtime_since_startup();
  static double fixed_delta_time();
  static long frame_count();
  static double time_scale();
  static void set_time_scale(double scale);
  static int target_frame_rate();
  static void set_target_frame_rate(int fps);
};

struct Scenes {
  static void load(std::string_view name);
  static void load(int build_index);
  static std::shared_ptr<AsyncOperation> load_async(std::string_view name);
  static const std::string& active_name();
  static int active_index();
  static bool has_scene(std::string_view name);  // registered in the build
};

struct Prefs {
  static int get_int(std::string_view key, int fallback = 0);
  static float get_float(std::string_view key, float fallback = 0);
  static std::string get_string(std::string_view key, std::string_view fallback = "");
  static void set_int(std::string_view key, int value);
  static void set_float(std::string_view key, float value);
  static void set_string(std::string_view key, std::string_view value);
  static bool has_key(std::string_view key);
  static void delete_key(std::string_view key);
  static void delete_all();
  static void save();

 private:
  // The one place that picks the store, so each Prefs call uses the current engine's.
  static KeyValueStore& store();
};

struct Debug {
  static void log(std::string message);
  static void log_warning(std::string message);
  static void log_error(std::string message);
  static bool log_enabled();
  static void set_log_enabled(bool on);
};

struct Objects {
  static GameObject* find(std::string_view name_or_path);
  static GameObject* find_with_tag(std::string_view tag);
  static GameObject& create(std::string name, GameObject* parent = nullptr);  // a new empty object
  // A pointer, unlike create's reference, so callers have to allow for null.
  static GameObject* instantiate(std::string_view path, GameObject* parent = nullptr);
  static void destroy(GameObject& object, double delay = 0);
  static void destroy(Component& component);
  static void dont_destroy_on_load(GameObject& object);
  // As the engine's lookups by type: components of the active objects not being destroyed.
  template <class T>
  static T* find_object_of_type() {
    Component* first = first_live_component(detail::component_type_query<T>());
    // No match gives null, not an error.
    return first ? detail::component_as<T>(first) : nullptr;
  }
  template <class T>
  static std::vector<T*> find_objects_of_type() {
    std::vector<T*> out;
    // The lambda captures nothing, which is what lets it convert to a plain ComponentVisit. The
    // result vector reaches it through the untyped context instead, and the cast back must name
    // the same vector type.
    visit_live_components(detail::component_type_query<T>(), &out, [](void* context, Component& c) {
      if (T* t = detail::component_as<T>(&c)) static_cast<std::vector<T*>*>(context)->push_back(t);
      // False keeps the walk going, so the list gets every match and not just the first.
      return false;
    });
    // The pointers own nothing and are good only while their components live.
    return out;
  }

 private:
  // Engine::visit_components_matching, reached without the engine's header; true stops it.
  using ComponentVisit = bool (*)(void* context, Component& component);
  static void visit_live_components(const ComponentTypeQuery& query, void* context, ComponentVisit visit);
  static Component* first_live_component(const ComponentTypeQuery& query);  // Engine::first_component_matching
};

struct QualitySettings {
  static int get_quality_level();
  static void set_quality_level(int level);
};

struct RandomRange {
  // The argument types pick the overload: range(0, 10) is the int one, range(0.0f, 1.0f) the float
  // one. Mixed or double arguments, such as range(0, 1.0f), are ambiguous and don't compile.
  static int range(int min, int max);
  static float range(float min, float max);
  static float value();
};

struct Screen {
  static int width();
  static int height();
  static float aspect();
  static int sleep_timeout();
  static void set_sleep_timeout(int value);
};

struct Cursor {
  static bool visible();
  static void set_visible(bool visible);
};

struct Application {
  static void open_url(const std::string& url);
  static void quit();
  static const std::string& version();
  static const std::string& system_language();
  static bool is_editor();
  static int system_memory_mb();
  static void set_multi_touch_enabled(bool on);
  static void vibrate(int milliseconds);
  static LocalDateTime local_now();
};

}  // namespace engine
