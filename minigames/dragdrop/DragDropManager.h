#pragma once
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/widgets/canvas.h"

class ObjectSettings;
class PanelSettings;

// How pointers are read: the mouse's left button, or the first touch while exactly one finger is down.
enum class Platforms { PC = 0, Mobile = 1 };
// ChangeToMousePos: a dragged item's centre jumps to the pointer; DoNotChange: it keeps its grab offset.
enum class DragModes { ChangeToMousePos = 0, DoNotChange = 1 };

// The register of one scene's draggable items and drop panels, and the slot table that says which item
// lies in which panel. With SaveStates on, the arrangement is kept in the preference store (positions
// under the item id + "X" / "Y", multi-object panel contents under the panel id + "&&" + slot) and
// restored when the scene starts again.
class DragDropManager : public engine::Behaviour {
 public:
  Platforms TargetPlatform = Platforms::Mobile;
  static inline engine::Ref<DragDropManager> DDM;
  std::vector<engine::Ref<PanelSettings>> AllPanels;   // a panel's index is its slot number
  std::vector<engine::Ref<ObjectSettings>> AllObjects;  // an entry is empty once its item is used up
  std::vector<engine::Ref<ObjectSettings>> ObjectsOrder;  // the items by sibling index
  engine::Ref<engine::Canvas> FirstCanvas;   // how pointer positions become world positions
  engine::Ref<engine::Canvas> SecondCanvas;  // where a dragged item draws on top of the others
  bool SaveStates = false;
  DragModes DraggingModes = DragModes::ChangeToMousePos;
  std::vector<std::string> IdManager;  // per panel: the id of the item in it (a multi-object panel's last), or ""

  DragDropManager();
  void start() override;

  void Init();
  void SetPanelObject(int PanelIndex, const std::string& ObjectId);
  [[nodiscard]] static std::string GetPanelObject(const std::string& PanelId);
  [[nodiscard]] static std::string GetObjectPanel(const std::string& ObjectId);
  [[nodiscard]] static std::vector<std::string> GetPanelObjects(const std::string& PanelId);
  static void Reset();

  // Whether the panel's rectangle holds the world point: the point is taken to the screen as the
  // panel's canvas shows it (straight on an overlay, through the canvas's camera otherwise).
  [[nodiscard]] static bool panel_contains(const PanelSettings& panel, engine::Vec3 world);
  // The live items with this id, in AllObjects order.
  [[nodiscard]] std::vector<ObjectSettings*> objects_with_id(const std::string& id) const;
  [[nodiscard]] PanelSettings* panel(int index) const;
  [[nodiscard]] int panel_count() const { return static_cast<int>(AllPanels.size()); }

  static void store_position(const std::string& id, engine::Vec3 position);

 private:
  void OrderObjects();
  void default_panel_step(ObjectSettings& item);
  void LoadSavedPositions();
};
