#pragma once
// Static entry points the game's scripts use, each reaching the current engine.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"

namespace engine {

struct Time {
  static double delta_time() { return Engine::current().clock().delta_time(); }
  static double unscaled_delta_time() { return Engine::current().clock().unscaled_delta_time(); }
  static double time() { return Engine::current().clock().time(); }
  static double unscaled_time() { return Engine::current().clock().unscaled_time(); }
  static double realtime_since_startup() { return Engine::current().clock().realtime_since_startup(); }
  static double fixed_delta_time() { return Engine::current().clock().fixed_delta_time(); }
  static long frame_count() { return Engine::current().clock().frame_count(); }
  static double time_scale() { return Engine::current().clock().time_scale(); }
  static void set_time_scale(double scale) { Engine::current().clock().set_time_scale(scale); }
  static int target_frame_rate() { return Engine::current().clock().target_frame_rate(); }
  static void set_target_frame_rate(int fps) { Engine::current().clock().set_target_frame_rate(fps); }
};

struct Scenes {
  static void load(std::string_view name) { Engine::current().scenes().load(name); }
  static void load(int build_index) { Engine::current().scenes().load(build_index); }
  static std::shared_ptr<AsyncOperation> load_async(std::string_view name) {
    return Engine::current().scenes().load_async(name);
  }
  static const std::string& active_name() { return Engine::current().scenes().active_scene_name(); }
  static int active_index() { return Engine::current().scenes().active_scene_index(); }
};

struct Prefs {
  static int get_int(std::string_view key, int fallback = 0) { return store().get_int(key, fallback); }
  static float get_float(std::string_view key, float fallback = 0) { return store().get_float(key, fallback); }
  static std::string get_string(std::string_view key, std::string_view fallback = "") {
    return store().get_string(key, fallback);
  }
  static void set_int(std::string_view key, int value) { store().set_int(key, value); }
  static void set_float(std::string_view key, float value) { store().set_float(key, value); }
  static void set_string(std::string_view key, std::string_view value) { store().set_string(key, value); }
  static bool has_key(std::string_view key) { return store().has_key(key); }
  static void delete_key(std::string_view key) { store().delete_key(key); }
  static void delete_all() { store().delete_all(); }
  static void save() { store().save(); }

 private:
  static KeyValueStore& store() { return Engine::current().store(); }
};

struct Debug {
  static void log(std::string message) { Engine::current().log().info(std::move(message)); }
  static void log_warning(std::string message) { Engine::current().log().warning(std::move(message)); }
  static void log_error(std::string message) { Engine::current().log().error(std::move(message)); }
  static bool log_enabled() { return Engine::current().log().enabled(); }
  static void set_log_enabled(bool on) { Engine::current().log().set_enabled(on); }
};

struct Objects {
  static GameObject* find(std::string_view name_or_path) { return Engine::current().find(name_or_path); }
  static GameObject* find_with_tag(std::string_view tag) { return Engine::current().find_with_tag(tag); }
  static GameObject* instantiate(std::string_view path, GameObject* parent = nullptr) {
    return Engine::current().instantiate(path, parent);
  }
  static void destroy(GameObject& object, double delay = 0) { Engine::current().destroy(object, delay); }
  static void destroy(Component& component) { Engine::current().destroy(component); }
  static void dont_destroy_on_load(GameObject& object) { Engine::current().dont_destroy_on_load(object); }
  template <class T>
  static T* find_object_of_type() {
    return Engine::current().find_object_of_type<T>();
  }
  template <class T>
  static std::vector<T*> find_objects_of_type() {
    return Engine::current().find_objects_of_type<T>();
  }
};

struct QualitySettings {
  static int get_quality_level() { return Engine::current().device().quality_level(); }
  static void set_quality_level(int level) { Engine::current().device().set_quality_level(level); }
};

struct RandomRange {
  static int range(int min, int max) { return Engine::current().random().range(min, max); }
  static float range(float min, float max) { return Engine::current().random().range(min, max); }
  static float value() { return Engine::current().random().value(); }
};

struct Screen {
  static int width() { return Engine::current().device().screen_width(); }
  static int height() { return Engine::current().device().screen_height(); }
  static float aspect() { return Engine::current().device().aspect(); }
  static int sleep_timeout() { return Engine::current().device().sleep_timeout(); }
  static void set_sleep_timeout(int value) { Engine::current().device().set_sleep_timeout(value); }
};

struct Application {
  static void open_url(const std::string& url) { Engine::current().device().open_url(url); }
  static void quit() { Engine::current().device().quit(); }
  static const std::string& version() { return Engine::current().device().app_version(); }
  static const std::string& system_language() { return Engine::current().device().system_language(); }
  static bool is_editor() { return Engine::current().device().is_editor(); }
  static int system_memory_mb() { return Engine::current().device().system_memory_mb(); }
  static void set_multi_touch_enabled(bool on) { Engine::current().device().set_multi_touch_enabled(on); }
  static void vibrate(int milliseconds) { Engine::current().device().vibrate(milliseconds); }
  static LocalDateTime local_now() { return Engine::current().device().local_now(); }
};

}  // namespace engine
