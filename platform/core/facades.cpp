/*
 * Forwards each static call of the script-facing structs to a part of the running engine: its
 * clock, scenes, store, log, device or random source, or the object functions of the engine
 * itself. Engine::current() is looked up afresh on every call, so nothing is cached here and a
 * call made after the current engine changes reaches the new one. An engine has to be current
 * before scripts use these. Arguments pass through unchecked, so limits and errors are those of
 * the part that is called.
 */
#include "platform/core/facades.h"

#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"

namespace engine {

// Depends on when it is asked: inside a fixed step the clock answers 0.02, otherwise the scaled
// frame length. At 60 frames per second and a time scale of 0.5 that is 1/60 * 0.5, about 0.0083.
double Time::delta_time() { return Engine::current().clock().delta_time(); }
double Time::unscaled_delta_time() { return Engine::current().clock().unscaled_delta_time(); }
double Time::time() { return Engine::current().clock().time(); }
double Time::unscaled_time() { return Engine::current().clock().unscaled_time(); }
// The clock answers this from the same field as unscaled_time, so it moves once per frame and
// stands still within one.
double Time::realtime_since_startup() { return Engine::current().clock().realtime_since_startup(); }
double Time::fixed_delta_time() { return Engine::current().clock().fixed_delta_time(); }
long Time::frame_count() { return Engine::current().clock().frame_count(); }
double Time::time_scale() { return Engine::current().clock().time_scale(); }
// A negative scale throws EngineError. Zero is allowed: scaled time stops and no new fixed steps
// come due, while unscaled time goes on.
void Time::set_time_scale(double scale) { Engine::current().clock().set_time_scale(scale); }
// Gives the stored setting, so it is -1 until one is set, not the 60 the clock then runs at.
int Time::target_frame_rate() { return Engine::current().clock().target_frame_rate(); }
// Takes effect at the next begin_frame, which works out the frame's length; the current frame
// keeps its delta.
void Time::set_target_frame_rate(int fps) { Engine::current().clock().set_target_frame_rate(fps); }

void Scenes::load(std::string_view name) { Engine::current().scenes().load(name); }
void Scenes::load(int build_index) { Engine::current().scenes().load(build_index); }
std::shared_ptr<AsyncOperation> Scenes::load_async(std::string_view name) {
  return Engine::current().scenes().load_async(name);
}
// Handed on by reference; take a copy to keep the name across a scene change.
const std::string& Scenes::active_name() { return Engine::current().scenes().active_scene_name(); }
int Scenes::active_index() { return Engine::current().scenes().active_scene_index(); }
bool Scenes::has_scene(std::string_view name) { return Engine::current().scenes().has_scene(name); }

int Prefs::get_int(std::string_view key, int fallback) { return store().get_int(key, fallback); }
float Prefs::get_float(std::string_view key, float fallback) { return store().get_float(key, fallback); }
// Returns a string of the caller's own, so later changes to the store don't affect it.
std::string Prefs::get_string(std::string_view key, std::string_view fallback) {
  return store().get_string(key, fallback);
}
void Prefs::set_int(std::string_view key, int value) { store().set_int(key, value); }
void Prefs::set_float(std::string_view key, float value) { store().set_float(key, value); }
void Prefs::set_string(std::string_view key, std::string_view value) { store().set_string(key, value); }
bool Prefs::has_key(std::string_view key) { return store().has_key(key); }
void Prefs::delete_key(std::string_view key) { store().delete_key(key); }
void Prefs::delete_all() { store().delete_all(); }
void Prefs::save() { store().save(); }
KeyValueStore& Prefs::store() { return Engine::current().store(); }

// The caller builds the text whether or not the log is enabled, and it is then moved on; ask
// log_enabled first when it is costly to build.
void Debug::log(std::string message) { Engine::current().log().info(std::move(message)); }
void Debug::log_warning(std::string message) { Engine::current().log().warning(std::move(message)); }
void Debug::log_error(std::string message) { Engine::current().log().error(std::move(message)); }
bool Debug::log_enabled() { return Engine::current().log().enabled(); }
void Debug::set_log_enabled(bool on) { Engine::current().log().set_enabled(on); }

GameObject* Objects::find(std::string_view name_or_path) { return Engine::current().find(name_or_path); }
GameObject* Objects::find_with_tag(std::string_view tag) { return Engine::current().find_with_tag(tag); }
GameObject& Objects::create(std::string name, GameObject* parent) {
  return Engine::current().create_object(std::move(name), parent);
}
GameObject* Objects::instantiate(std::string_view path, GameObject* parent) {
  return Engine::current().instantiate(path, parent);
}
void Objects::destroy(GameObject& object, double delay) { Engine::current().destroy(object, delay); }
void Objects::destroy(Component& component) { Engine::current().destroy(component); }
void Objects::dont_destroy_on_load(GameObject& object) { Engine::current().dont_destroy_on_load(object); }
Component* Objects::first_live_component(const ComponentTypeQuery& query) {
  return Engine::current().first_component_matching(query);
}
void Objects::visit_live_components(const ComponentTypeQuery& query, void* context, ComponentVisit visit) {
  // The lambda joins the function pointer and its context again and passes the visitor's result
  // on, so a true from it still ends the walk.
  Engine::current().visit_components_matching(query, [&](Component& c) { return visit(context, c); });
}

int QualitySettings::get_quality_level() { return Engine::current().device().quality_level(); }
void QualitySettings::set_quality_level(int level) { Engine::current().device().set_quality_level(level); }

int RandomRange::range(int min, int max) { return Engine::current().random().range(min, max); }
float RandomRange::range(float min, float max) { return Engine::current().random().range(min, max); }
float RandomRange::value() { return Engine::current().random().value(); }

int Screen::width() { return Engine::current().device().screen_width(); }
int Screen::height() { return Engine::current().device().screen_height(); }
float Screen::aspect() { return Engine::current().device().aspect(); }
int Screen::sleep_timeout() { return Engine::current().device().sleep_timeout(); }
void Screen::set_sleep_timeout(int value) { Engine::current().device().set_sleep_timeout(value); }

bool Cursor::visible() { return Engine::current().device().cursor_visible(); }
void Cursor::set_visible(bool visible) { Engine::current().device().set_cursor_visible(visible); }

void Application::open_url(const std::string& url) { Engine::current().device().open_url(url); }
void Application::quit() { Engine::current().device().quit(); }
// A reference again, as with the active scene's name, so nothing is copied per call.
const std::string& Application::version() { return Engine::current().device().app_version(); }
const std::string& Application::system_language() { return Engine::current().device().system_language(); }
bool Application::is_editor() { return Engine::current().device().is_editor(); }
int Application::system_memory_mb() { return Engine::current().device().system_memory_mb(); }
void Application::set_multi_touch_enabled(bool on) { Engine::current().device().set_multi_touch_enabled(on); }
void Application::vibrate(int milliseconds) { Engine::current().device().vibrate(milliseconds); }
LocalDateTime Application::local_now() { return Engine::current().device().local_now(); }

}  // namespace engine
