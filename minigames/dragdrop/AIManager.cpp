/*
 * Starts scripted drags by pressing the items with a given id as the pointer "AI", passing the
 * target panel along.
 */
#include "minigames/dragdrop/AIManager.h"

#include "minigames/dragdrop/DragDropManager.h"
#include "minigames/dragdrop/ObjectSettings.h"
#include "platform/core/facades.h"

using namespace engine;

void AIManager::start() { DDM = Objects::find_object_of_type<DragDropManager>(); }

void AIManager::AIDragDrop(const std::string& ObjectId, const std::string& PanelId) {
  DragDropManager* m = DDM.get_if_alive();
  // Covers a call made before start has filled this class's own reference.
  if (!m) m = DragDropManager::DDM.get_if_alive();
  if (!m) return;
  for (ObjectSettings* item : m->objects_with_id(ObjectId))
    if (!item->OnReturning) item->PointerDown("AI", PanelId);
}
