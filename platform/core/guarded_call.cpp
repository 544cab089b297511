/*
 * Turns an exception that escaped a game callback into one log line and one journal entry, or
 * throws it on when the rule is strict. The small helpers read the error and the call site, and
 * they run only past the strict check.
 */
#include "platform/core/guarded_call.h"

#include <string>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace engine {
namespace {

std::string message_of(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception that is not a std::exception";
  }
}

std::string object_name(const CallSite& site) {
  if (site.component) return site.component->game_object().name();
  if (site.object) return site.object->name();
  return "";
}

std::string method_name(const CallSite& site) {
  // Without a component the method stands alone. With one, the typeid of the dereferenced pointer
  // gives its run-time class, so a Door component failing in update reads "Door.update".
  if (!site.component) return std::string(site.method);
  return readable_type_name(typeid(*site.component).name()) + "." + std::string(site.method);
}

}  // namespace

void report_callback_failure(Engine& engine, const CallSite& site, std::exception_ptr error) {
  // Under strict the failure leaves here uncounted and unlogged.
  if (engine.error_rule().strict()) std::rethrow_exception(error);
  ++engine.error_rule().failures_;
  const std::string message = message_of(error);
  const std::string object = object_name(site);
  const std::string method = method_name(site);
  const std::string scene = engine.scenes().active_scene_name();
  engine.log().error(method + (object.empty() ? "" : " of '" + object + "'") + " failed in scene '" + scene +
                     "': " + message);
  engine.record("error", {{"object", object}, {"method", method}, {"scene", scene}, {"message", message}});
}

}  // namespace engine
