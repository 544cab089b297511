#pragma once
#include "platform/core/ref.h"

// A scene controller class's static `instance` and its registration when the scene starts: the live
// controller, kept while it is alive and replaced by the next visit's once its scene has ended. A
// controller derives from Registered<Its_Class, Its_Frame> and calls the frame's constructor through it:
//   class Construction_Scene_08 : public Registered<Construction_Scene_08, LoadedTruckMission> { ... };
//   Construction_Scene_08::Construction_Scene_08() : Registered(kFrame, ...) { ... }
template <class Self, class Frame>
class Registered : public Frame {
 public:
  static inline engine::Ref<Self> instance;

 protected:
  using Frame::Frame;
  void register_instance() override {
    if (!instance) instance = static_cast<Self*>(this);
  }
};
