/*
 * Keeps what a drop panel holds and mirrors it in the stored preferences. Items join and leave
 * through SetMultiObject and RemoveMultiObject, which write the list back when the manager has
 * SaveStates on, and LoadObjectsList rebuilds it from the same slot keys and reports the items to
 * the manager. Apart from that list, the trigger callbacks hand this panel to a dragged wheel as
 * its target.
 */
#include "minigames/dragdrop/PanelSettings.h"

#include <algorithm>

#include "minigames/dragdrop/DragDropManager.h"
#include "minigames/dragdrop/ObjectSettings.h"
#include "platform/core/facades.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/widgets/rect_transform.h"

using namespace engine;

PanelSettings::PanelSettings() { EXPOSE_METHODS(&PanelSettings::SetupPanelEvents); }

void PanelSettings::awake() { RectTransform::of(game_object()); }

void PanelSettings::start() { DDM = Objects::find_object_of_type<DragDropManager>(); }

// Falls back to the manager's static reference while DDM is unset, as before start has run, or
// once the object it found is gone. The result can still be null, so callers test it.
DragDropManager* PanelSettings::manager() const {
  if (DragDropManager* own = DDM.get_if_alive()) return own;
  return DragDropManager::DDM.get_if_alive();
}

void PanelSettings::SetupPanelEvents() { OnObjectDropped.invoke(game_object()); }

void PanelSettings::write_list() const {
  for (std::size_t slot = 0; slot < PanelIdManager.size(); ++slot)
    Prefs::set_string(slot_key(static_cast<int>(slot)), PanelIdManager[slot]);
}

void PanelSettings::SetMultiObject(const std::string& ObjectId) {
  PanelIdManager.push_back(ObjectId);
  if (const DragDropManager* m = manager(); m && m->SaveStates) write_list();
}

// The stored list is rewritten whole and the key of the slot no longer used is deleted, so that a
// restart brings back exactly the items still in the panel.
void PanelSettings::RemoveMultiObject(const std::string& ObjectId) {
  const DragDropManager* m = manager();
  const bool saving = m && m->SaveStates;
  // This has to come before the erase, while the size still names the last slot: with three items
  // it deletes slot 2, and write_list then fills 0 and 1. If the id is not in the list, write_list
  // puts the deleted key back.
  if (saving && !PanelIdManager.empty()) Prefs::delete_key(slot_key(static_cast<int>(PanelIdManager.size()) - 1));
  // One entry is removed per call, so an id that was added twice stays in the list once.
  const auto first = std::find(PanelIdManager.begin(), PanelIdManager.end(), ObjectId);
  if (first != PanelIdManager.end()) PanelIdManager.erase(first);
  if (saving) write_list();
}

void PanelSettings::LoadObjectsList() {
  DragDropManager* m = manager();
  if (!m) return;
  // The number of draggable items bounds the search, and an absent key is skipped without ending
  // it. Loaded ids are appended to whatever PanelIdManager already holds.
  for (std::size_t k = 0; k < m->AllObjects.size(); ++k)
    if (const std::string key = slot_key(static_cast<int>(k)); Prefs::has_key(key))
      PanelIdManager.push_back(Prefs::get_string(key));
  for (const std::string& id : PanelIdManager)
    for (ObjectSettings* item : m->objects_with_id(id)) {
      GameObject& object = item->game_object();
      if (object.parent()) object.set_sibling_index(object.parent()->child_count());
      for (int slot = 0; slot < m->panel_count(); ++slot)
        if (const PanelSettings* p = m->panel(slot); p && p->Id == Id) m->SetPanelObject(slot, item->Id);
    }
}

void PanelSettings::on_trigger_enter_2d(Collider2D& other) {
  if (!other.game_object().compare_tag("draggedWheel") || Id == "used") return;
  if (ObjectSettings* item = other.game_object().get_component<ObjectSettings>()) item->draggedObj = &game_object();
}

void PanelSettings::on_trigger_exit_2d(Collider2D& other) {
  if (other.game_object().compare_tag("draggedWheel")) Debug::log("Wheel Collider Exit");
}
