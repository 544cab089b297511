/*
 * On each update, copies this item's id into whichever grids are set, but only while closer than
 * 100 units.
 */
#include "race/CurrentSelected.h"

#include "platform/core/game_object.h"
#include "race/GridSelect.h"

using namespace engine;

void CurrentSelected::update() {
  Dist = distance(transform().position(), centerPoint->transform().position());
  if (Dist >= kNear) return;
  if (carSelect) carSelect->id = id;
  if (levelSelect) levelSelect->id = id;
}
