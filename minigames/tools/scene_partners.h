#pragma once
// What the tools, the trigger dispatcher and the vehicle ask of the fueling and assembling controllers.
// Each controller derives from its partner class beside engine::Behaviour; the tools look the first one
// up in their scene by this type and skip every call when the scene has none.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/facades.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/math.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/ui/widgets/canvas_group.h"
#include "platform/ui/widgets/image.h"

class FuelScenePartner {
 public:
  virtual ~FuelScenePartner() = default;

  // Scene objects and numbers the cleaning steps use.
  engine::Ref<engine::GameObject> Wiper_Object, Shower_Object, wiperWinder, gridItems;
  engine::Ref<engine::GameObject> progressBar;  // a fill image; its parent carries the bar's frame image
  float progressAmount = 0;                     // progress per soap spot
  engine::Ref<engine::GameObject> Wiper_Hand_Indication, Shower_Hand_Indication;
  engine::Ref<engine::AudioSource> Soap_Window_Sound, soapParticlesSound;

  virtual void stopTheTruckForFueling() = 0;
  virtual void startFillingTheTank() = 0;
  virtual void Cancel_Invoke_Hand_Indication_Shower() = 0;
  virtual void Start__InvokeRepeating_Hand_Indication_Shower() = 0;
  virtual void Cancel_Invoke_Hand_Indication_Wiper() = 0;
  virtual void Start__InvokeRepeating_Hand_Indication_Wiper() = 0;
  virtual void Activate_Bubbles_Again() = 0;
  virtual void clearDirtFromTruck() = 0;
  virtual void enableSoapColliders() = 0;
  // Timed routines; the caller starts each on the behaviour that hosts it.
  virtual engine::Routine ProgressBar_FadeOut() = 0;
  virtual engine::Routine ProgressBar_FadeIn() = 0;
  virtual engine::Routine clearAllSoapColliders() = 0;
  // The window bubbles the truck in use holds: a window pass ends at 24 touches, or at this many when
  // the truck holds fewer.
  [[nodiscard]] virtual int window_bubbles_present() const = 0;
  // The controller's own behaviour, to host its routines.
  [[nodiscard]] virtual engine::Behaviour& host() = 0;
};

class AssembleScenePartner {
 public:
  virtual ~AssembleScenePartner() = default;
  virtual void cancelTheTutoInvoke() = 0;  // cancels the repeating hint "showTutoFast"

  // What the draggable parts use: the group whose UI takes no pointer input while a part flies, and the
  // steps of a part fitted into its slot.
  engine::Ref<engine::CanvasGroup> canvasGroup;
  virtual void enableAssembledSound() = 0;
  virtual void startTheTutoInvoke() = 0;
  virtual void playTheAssembleParticles(engine::GameObject& pos) = 0;
  virtual void rearrangeGridItems(engine::GameObject& itemToRemove) = 0;
  virtual void increaseTheProgressAmount() = 0;
};

// What the draggable nozzles and the soap bottle of the fueling scene ask of its controller.
class FuelNozzlePartner {
 public:
  virtual ~FuelNozzlePartner() = default;

  bool isStaticPipeOption = false;  // nozzles turn by 90 degrees when seated, and back when they return
  engine::Ref<engine::ParticleSystem> workDoneParticles;  // played at the seated nozzle
  engine::Ref<engine::AudioSource> wrongSoundEffect;
  engine::Ref<engine::GameObject> showWrongImage;        // carries the tween "showWrongImage"
  std::vector<engine::Ref<engine::GameObject>> fuelNozzels;  // the tray's nozzles

  virtual void hideTheScreenIndicator() = 0;
  virtual void showTheScreenIndicator() = 0;
  virtual void dissableAllFuelNozels() = 0;
  virtual void deactivateAllNozels() = 0;
  [[nodiscard]] virtual engine::Vec3 returnNozelPosition() = 0;  // its y: the nozzle's height in the tank mouth
  virtual void enablePumpBtnForFuel() = 0;
  virtual void startFuelPumpTuto() = 0;
  virtual void startTheTutoInvoke() = 0;
  virtual void enableAssembledSound() = 0;
  virtual void dissbaleTheHand() = 0;
  // A timed routine; the caller starts it on its own behaviour.
  virtual engine::Routine highlightTheNozel() = 0;
};

// What the draggable nozzle asks of the fuel tank.
class TruckItemsPartner {
 public:
  virtual ~TruckItemsPartner() = default;
  engine::Ref<engine::Image> fuelFillAmount;  // its object shows while the fuel gauge is shown
  virtual void openTankCap() = 0;
};

// The drag-and-drop engine's item settings and its pointer-event relay, as the fueling cleaning steps
// switch them off on the tools they finish with. Each derives from engine::Component as well.
class DraggableItemPartner {
 public:
  virtual ~DraggableItemPartner() = default;
  virtual void GoBackToDefaultPos() = 0;  // the item returns to its start
};
class DragEventsPartner {
 public:
  virtual ~DragEventsPartner() = default;
};

// The object's first component that is also a Partner, or null.
template <class Partner>
engine::Component* component_with(const engine::GameObject& object) {
  for (engine::Component* c : object.get_components<engine::Component>())
    if (dynamic_cast<Partner*>(c)) return c;
  return nullptr;
}

// A partner found once in the scene, held with its behaviour's liveness.
template <class Partner>
class ScenePartner {
 public:
  void find() {
    for (Partner* p : engine::Objects::find_objects_of_type<Partner>())
      if (auto* b = dynamic_cast<engine::Behaviour*>(p)) {
        partner_ = p;
        owner_ = b;
        return;
      }
  }
  // Null when the scene has none or it is gone.
  [[nodiscard]] Partner* get() const { return owner_ ? partner_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  Partner* operator->() const { return get(); }

 private:
  Partner* partner_ = nullptr;
  engine::Ref<engine::Behaviour> owner_;
};
