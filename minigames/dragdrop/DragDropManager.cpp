/*
 * Keeps track of which item lies on which panel, and saves and restores item positions. Init makes
 * one IdManager slot for each panel, sorts the items into ObjectsOrder, remembers where they began
 * and enters those already lying on a panel; with SaveStates on, saved positions are applied last.
 * IdManager holds a single id for a panel, so multi panels also keep lists of their own. The
 * static queries and Reset work through DDM, which start sets; without it they return nothing or
 * do nothing.
 */
#include "minigames/dragdrop/DragDropManager.h"

#include "minigames/dragdrop/ObjectSettings.h"
#include "minigames/dragdrop/PanelSettings.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/core/game_object.h"
#include "platform/ui/widgets/rect_transform.h"

using namespace engine;

DragDropManager::DragDropManager() {
  EXPOSE_METHODS(&DragDropManager::Init);
  expose("Reset", [] { DragDropManager::Reset(); });
}

void DragDropManager::start() {
  DDM = Objects::find_object_of_type<DragDropManager>();
  Init();
}

// Gives null both for an index out of range and for a panel that is gone, so callers need one
// test.
PanelSettings* DragDropManager::panel(int index) const {
  if (index < 0 || index >= panel_count()) return nullptr;
  return AllPanels[static_cast<std::size_t>(index)].get_if_alive();
}

std::vector<ObjectSettings*> DragDropManager::objects_with_id(const std::string& id) const {
  std::vector<ObjectSettings*> found;
  for (const Ref<ObjectSettings>& entry : AllObjects)
    if (ObjectSettings* item = entry.get_if_alive(); item && item->Id == id) found.push_back(item);
  return found;
}

// A panel without a RectTransform or a canvas contains nothing.
bool DragDropManager::panel_contains(const PanelSettings& panel, Vec3 world) {
  const RectTransform* rect = panel.get_component<RectTransform>();
  const Canvas* canvas = rect ? rect->canvas() : nullptr;
  if (!canvas) return false;
  return rect->contains_screen_point(canvas->world_to_screen(world));
}

// Only x and y are stored. The "X" key also serves as the sign that an item has a saved position.
void DragDropManager::store_position(const std::string& id, Vec3 position) {
  Prefs::set_float(id + "X", position.x);
  Prefs::set_float(id + "Y", position.y);
}

void DragDropManager::Init() {
  // Slots are appended here and OrderObjects inserts into its list, so both lists must be empty
  // beforehand; Reset clears them for that reason.
  for (int i = 0; i < panel_count(); ++i) IdManager.emplace_back();
  OrderObjects();
  for (std::size_t i = 0; i < AllObjects.size(); ++i) {
    if (ObjectSettings* item = AllObjects[i].get_if_alive()) {
      // Recorded before saved positions are applied, so Reset goes back to the scene's layout and
      // not to the last save.
      item->FirstPos = item->transform().position();
      item->FirstScale = item->transform().local_scale();
    }
    // The same i walks two lists, so this is usually a different item from the one above.
    // ObjectsOrder is shorter when entries of AllObjects are gone.
    if (i < ObjectsOrder.size())
      if (ObjectSettings* ordered = ObjectsOrder[i].get_if_alive()) default_panel_step(*ordered);
  }
  if (SaveStates) LoadSavedPositions();
}

// Ascending by sibling index; among equal indices a later entry comes first.
void DragDropManager::OrderObjects() {
  for (const Ref<ObjectSettings>& entry : AllObjects) {
    ObjectSettings* item = entry.get_if_alive();
    if (!item) continue;
    const int index = item->game_object().sibling_index();
    std::size_t at = 0;
    // Sibling indices 2, 0, 2 for a, b, c give b, c, a: c goes right after b, the last item with a
    // smaller index.
    for (std::size_t j = 0; j < ObjectsOrder.size(); ++j)
      if (ObjectSettings* placed = ObjectsOrder[j].get_if_alive(); placed && placed->game_object().sibling_index() < index)
        at = j + 1;
    ObjectsOrder.insert(ObjectsOrder.begin() + static_cast<std::ptrdiff_t>(at), entry);
  }
}

void DragDropManager::default_panel_step(ObjectSettings& item) {
  for (int k = 0; k < panel_count(); ++k) {
    PanelSettings* p = panel(k);
    if (!p || !panel_contains(*p, item.transform().position())) continue;
    item.DefaultPanel = true;
    // An item with a saved position is only marked here; LoadSavedPositions decides which panel it
    // is on.
    if (SaveStates && Prefs::has_key(item.Id + "X")) return;
    if (item.ScaleOnDropped) tween::scale(item.transform(), item.DropScale, 0.3);
    if (p->multi()) p->SetMultiObject(item.Id);
    item.Dropped = true;
    // The loop goes on after a match, so an item over two overlapping panels is entered in both.
    SetPanelObject(k, item.Id);
  }
}

void DragDropManager::LoadSavedPositions() {
  for (const Ref<ObjectSettings>& entry : AllObjects) {
    ObjectSettings* item = entry.get_if_alive();
    if (!item) continue;
    // Without an id the keys would be plain "X" and "Y", shared by all such items.
    if (item->Id.empty()) {
      Debug::log_error("Set the Id of <" + item->game_object().name() + "> Object to use save system with it!");
      continue;
    }
    if (!Prefs::has_key(item->Id + "X")) continue;
    const Vec3 own = item->transform().position();
    // The item keeps its own z, which is not saved.
    item->transform().set_position({Prefs::get_float(item->Id + "X"), Prefs::get_float(item->Id + "Y"), own.z});
    for (int k = 0; k < panel_count(); ++k) {
      PanelSettings* p = panel(k);
      if (!p || !panel_contains(*p, item->transform().position())) continue;
      if (item->ScaleOnDropped) item->transform().set_local_scale(item->DropScale);
      SetPanelObject(k, item->Id);
      item->Dropped = true;
    }
  }
  // A slot remembers one id, so the full contents of multi panels have to come from their own
  // stored lists.
  for (int k = 0; k < panel_count(); ++k)
    if (PanelSettings* p = panel(k); p && p->multi()) p->LoadObjectsList();
}

// Replaces the id the slot held; an index without a slot throws.
void DragDropManager::SetPanelObject(int PanelIndex, const std::string& ObjectId) {
  IdManager.at(static_cast<std::size_t>(PanelIndex)) = ObjectId;
}

std::string DragDropManager::GetPanelObject(const std::string& PanelId) {
  DragDropManager* m = DDM.get_if_alive();
  if (!m) return "";
  std::string found;
  // If panels share an id, the last one decides. The size test covers a call before Init has made
  // the slots.
  for (int k = 0; k < m->panel_count(); ++k)
    if (PanelSettings* p = m->panel(k); p && p->Id == PanelId && static_cast<std::size_t>(k) < m->IdManager.size())
      found = m->IdManager[static_cast<std::size_t>(k)];
  return found;
}

std::string DragDropManager::GetObjectPanel(const std::string& ObjectId) {
  DragDropManager* m = DDM.get_if_alive();
  if (!m) return "";
  std::string found;
  for (int k = 0; k < m->panel_count(); ++k) {
    PanelSettings* p = m->panel(k);
    if (!p) continue;
    // A multi panel is searched through its whole list, since its slot names just the last item
    // entered.
    const bool holds = p->multi() ? std::find(p->PanelIdManager.begin(), p->PanelIdManager.end(), ObjectId) !=
                                        p->PanelIdManager.end()
                                  : static_cast<std::size_t>(k) < m->IdManager.size() &&
                                        m->IdManager[static_cast<std::size_t>(k)] == ObjectId;
    if (holds) found = p->Id;
  }
  return found;
}

std::vector<std::string> DragDropManager::GetPanelObjects(const std::string& PanelId) {
  DragDropManager* m = DDM.get_if_alive();
  if (!m) return {};
  std::vector<std::string> found;
  // Returns a copy of the panel's list, so changing the result leaves the panel as it was.
  for (int k = 0; k < m->panel_count(); ++k)
    if (PanelSettings* p = m->panel(k); p && p->Id == PanelId) found = p->PanelIdManager;
  return found;
}

void DragDropManager::Reset() {
  DragDropManager* m = DDM.get_if_alive();
  if (!m) return;
  for (std::size_t i = 0; i < m->AllObjects.size(); ++i) {
    ObjectSettings* item = m->AllObjects[i].get_if_alive();
    if (!item) continue;
    item->Dropped = false;
    if (i < m->ObjectsOrder.size())
      if (ObjectSettings* ordered = m->ObjectsOrder[i].get_if_alive()) {
        GameObject& object = ordered->game_object();
        // Each item is sent to the end in the recorded order. Sending a, then b, then c restores
        // a, b, c whatever order the drags had left.
        object.set_sibling_index(object.parent() ? object.parent()->child_count() : 1 << 20);
      }
    item->transform().set_position(item->FirstPos);
    // Overwrites the save with the first position; otherwise the Init below would load the old one
    // and undo the reset.
    if (m->SaveStates) store_position(item->Id, item->FirstPos);
    if (item->ScaleOnDropped) item->transform().set_local_scale(item->FirstScale);
  }
  for (int k = 0; k < m->panel_count(); ++k)
    if (PanelSettings* p = m->panel(k); p && p->multi()) p->PanelIdManager.clear();
  m->IdManager.clear();
  m->ObjectsOrder.clear();
  m->Init();
}
