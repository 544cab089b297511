#pragma once
#include <optional>
#include <string>
#include <vector>

#include "minigames/tools/scene_partners.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/widgets/rect_transform.h"
#include "platform/ui/widgets/ui_event.h"

class DragDropManager;
class PanelSettings;
class collisionScript;
class washingScene;

// A picture the child can drag in the service mini-games: the truck parts of "Assembling", the fuel
// nozzles and soap bottle of "Fueling", the items of "Washing". It follows the pointer while held; let
// go, it asks the drag-and-drop engine to place it (in the washing scene, or when it already lies in a
// panel) and travels back when no panel takes it. It also carries the game's own placement steps (a part
// flies into its slot on the truck; the right nozzle goes into the tank) and the tutorial demo of the
// assembling and fueling hints. Every hook into a scene controller is skipped when the scene has none.
class ObjectSettings : public engine::Behaviour, public DraggableItemPartner {
 public:
  engine::Ref<DragDropManager> DDM;
  engine::Ref<engine::RectTransform> thisRT;
  engine::Ref<engine::GameObject> thisParent;  // the item returns under it after every release
  engine::Vec3 CurrentPos{};  // world position when the current drag began
  engine::Vec3 MousePos{};    // the pointer in world space while dragging
  engine::Vec3 FirstPos{}, FirstScale{1, 1, 1};
  bool PDown = false;
  bool CheckStatus = false;  // a panel accepted the current release
  bool DefaultPanel = false;  // the item started the scene inside a panel
  bool Dropped = false;       // the item counts as lying in a panel
  bool OnReturning = false;   // a smooth move of this item is running
  float differenceX = 0, differenceY = 0;
  std::string Id;
  bool UserControl = true;
  bool AIControl = true;
  bool ReturnSmoothly = false;
  float ReturnSpeed = 1;
  bool ScaleOnDrag = false;
  engine::Vec3 DragScale{1, 1, 1};
  bool StayDroppedPos = false;
  bool ScaleOnDropped = false;
  engine::Vec3 DropScale{1, 1, 1};
  bool LockObject = false;
  bool ReturnObject = false;
  bool ReplaceSmoothly = false;
  float ReplacementSpeed = 1;
  bool SwitchObjects = false;
  bool MoveSmoothly = false;
  float MovementSpeed = 1;
  bool FilterPanels = false;
  std::vector<std::string> AllowedPanels;
  engine::UiEvent<> OnBeginDragging, OnDragDropFailed, OnDroppedSuccessfully;
  std::optional<engine::UiEvent<>> OnEndDragging{std::in_place};
  engine::Vec3 defTrans{};  // the home of GoBackToDefaultPos
  engine::Ref<engine::GameObject> targetDragPosition;
  engine::Ref<engine::GameObject> LineRenderObj;     // optional: carries the item's hose or guide line
  engine::Ref<engine::GameObject> imageToDisappear;  // optional: fades when the part is placed
  ScenePartner<AssembleScenePartner> assembleScene;
  ScenePartner<FuelNozzlePartner> fuelScene;
  engine::Ref<::washingScene> washingScene;
  engine::Ref<::collisionScript> collisionScriptScene;
  ScenePartner<TruckItemsPartner> truckItemsScene;
  bool isAssembledPartPick = false;
  engine::Ref<engine::GameObject> draggedObj;  // the target panel of the game's own placement
  bool isFuelNozelAssemble = false;

  ObjectSettings();
  void start() override;
  void update() override;

  // From the pointer relay ("User") and the scripted drag ("AI").
  void PointerDown(const std::string& state, const std::string& AIPanel);
  void PointerUp();

  void GoBackToDefaultPos() override;
  void showTutorialContent();
  void fadeTheTutoHand() {}

  // Bound in the scene data.
  void isMatchedNozel();
  void rotateFuelNozel();
  void enableLineRender();
  void dissableTutoHnad(engine::GameObject* hand);
  void destroyTweener(engine::GameObject* target);

  // The drop rules, carried out for the drag-and-drop engine.
  void CheckObjectPos();
  bool PanelDropTools(int k);  // true when the panel accepted the drop
  void DropActions(int k);
  void ReturnObjectTool();
  void ScaleOnDroppedTool();
  void ObjectsReplacement(int k);
  bool ObjectsSwitching(int k);
  void SetPrevPanelId();
  // Whether the item may leave the panel of slot k (it lies there and the lock lets it go).
  [[nodiscard]] bool may_leave(int k) const;

  // Eases `moved` to `target` (keeping its z) at `speed`; for state "AI" this item is let go on arrival.
  engine::Routine SmoothMove(std::string state, engine::Ref<ObjectSettings> moved, engine::Vec3 target, float speed);

 private:
  void find_target_panel();
  void begin_drag(const std::string& state, const std::string& AIPanel);
  void release();
  void refresh_pointer();
  void switch_panel_highlights_off();
  void untag_circle_collider();
  void WorkDone(engine::GameObject& slot);
  void part_arrived(engine::Ref<engine::GameObject> slot);
  void WorkDone_Fuel(engine::GameObject& tank);
  void nozzle_arrived(engine::Ref<engine::GameObject> tank);
  void arrived_home();
  void set_line(bool on);
  void demo_arrived(engine::Ref<ObjectSettings> shown, engine::Ref<engine::GameObject> hand, engine::Vec3 from,
                    engine::Vec3 scale);
  [[nodiscard]] engine::GameObject* parent() const { return game_object().parent(); }
  [[nodiscard]] bool in_grid() const;
  [[nodiscard]] DragDropManager& manager() const;
};
