/*
 * Logs a call's name and simulated time at the same index.
 */
#include "anim_doubles.h"

#include "platform/core/engine.h"

namespace anim_testing {

void Receiver::note(const std::string& what) {
  calls.push_back(what);
  times.push_back(engine().clock().time());
}

}  // namespace anim_testing
