#pragma once
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

class DragDropManager;

// Scripted drags: an item travels to a named panel by itself and is let go there as a child would.
// It sits on the drag-and-drop manager's object, where the items read its speed.
class AIManager : public engine::Behaviour {
 public:
  float MovementSpeed = 1;
  static inline engine::Ref<DragDropManager> DDM;

  void start() override;
  static void AIDragDrop(const std::string& ObjectId, const std::string& PanelId);
};
