#pragma once
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/widgets/rect_transform.h"
#include "shell/scene_fields.h"

// Lays a strip of panels out side by side and, each physics step, scales every panel by its distance
// from the centre and (unless the user is dragging) glides the strip to the nearest panel.
class SnapScroller : public engine::Behaviour, public SceneFields {
 public:
  int panCount = 0;          // panels to lay out; never more than instPans holds
  float snapSpeed = 0;       // speed of the glide to the selected panel
  float scaleOffset = 0;     // strength of the distance scaling
  float scaleSpeed = 0;      // speed of the scale change
  int panOffset = 0;         // distance unit of the scaling
  engine::Ref<engine::GameObject> panTemplate;  // its rect width is the panel spacing
  std::vector<engine::Ref<engine::GameObject>> instPans;
  std::vector<engine::Vec2> panPos;    // the strip position that centres each panel
  std::vector<engine::Vec2> panScale;  // each panel's current scale
  engine::Vec2 contentVector{};        // the strip position last set (only x is written)
  engine::Ref<engine::RectTransform> contentRect;  // its own rect: the moving strip
  int selectionPanID = 0;
  bool isScrolling = false;

  SnapScroller();
  void start() override;
  void fixed_update() override;

  void scrolling(bool scrol);

 private:
  [[nodiscard]] std::size_t panels() const;
};
