/*
 * Reaches the object, engine and transform through owner_, which must be set before these are
 * used.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
Engine& Component::engine() const { return owner_->engine(); }

bool Component::is_active_and_enabled() const {
  return enabled_ && !destroy_pending_ && owner_->active_in_hierarchy();
}

void Component::set_enabled(bool on) {
  // An unchanged value stops here, so the engine hears of real changes only.
  if (enabled_ == on) return;
  enabled_ = on;
  owner_->engine().enabled_changed(*this);
}

}  // namespace engine
