#pragma once
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/widgets/ui_event.h"

class DragDropManager;

// Where an accepted item ends: UseObjectSettings moves it to the panel unless the item stays where it
// was dropped or returns; DroppedPosition leaves it where released; PanelPosition always moves it.
enum class ObjectPosStates { UseObjectSettings = 0, DroppedPosition = 1, PanelPosition = 2 };
// Whether an item lying in the panel may be picked up again (UseObjectSettings: by the item's own flag).
enum class ObjectLockStates { UseObjectSettings = 0, LockObject = 1, DoNotLockObject = 2 };
// A drop onto an occupied panel: displaces or switches with the occupant, is refused, or joins a list.
enum class ObjectReplace { Allowed = 0, NotAllowed = 1, MultiObjectMode = 2 };

// A drop panel of the drag-and-drop engine. A panel whose Id is "used" has been consumed by the game's
// own placement and is no longer offered as a target.
class PanelSettings : public engine::Behaviour {
 public:
  engine::Ref<DragDropManager> DDM;
  std::string Id;
  ObjectPosStates ObjectPosition = ObjectPosStates::UseObjectSettings;
  ObjectLockStates LockObject = ObjectLockStates::UseObjectSettings;
  ObjectReplace ObjectReplacement = ObjectReplace::Allowed;
  engine::UiEvent<> OnObjectDropped;
  std::vector<std::string> PanelIdManager;  // a multi-object panel's items, in order of arrival

  PanelSettings();
  void awake() override;
  void start() override;
  void on_trigger_enter_2d(engine::Collider2D& other) override;
  void on_trigger_exit_2d(engine::Collider2D& other) override;

  void SetupPanelEvents();
  void SetMultiObject(const std::string& ObjectId);
  void RemoveMultiObject(const std::string& ObjectId);
  void LoadObjectsList();

  [[nodiscard]] bool multi() const { return ObjectReplacement == ObjectReplace::MultiObjectMode; }
  [[nodiscard]] std::string slot_key(int slot) const { return Id + "&&" + std::to_string(slot); }

 private:
  [[nodiscard]] DragDropManager* manager() const;
  void write_list() const;
};
