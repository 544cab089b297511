#pragma once
#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/widgets/rect.h"

namespace engine {

class Canvas;
class GameObject;

// The rectangle of a UI element, laid out in its parent's rectangle by anchors, pivot, anchored position
// and size delta. The object's transform stays the one source of its position: the anchored position is
// read from and written to the transform's local position (so tweens of the local position move the
// element), measured from the anchor reference point in the parent's rectangle. Units are canvas units;
// the canvas maps them to screen pixels.
class RectTransform : public Component {
 public:
  // The object's rect transform, added when it has none yet.
  static RectTransform& of(GameObject& object);
  ~RectTransform() override;
  void on_attached() override;  // lists the rect transform among the object's UI parts

  [[nodiscard]] Vec2 anchor_min() const { return anchor_min_; }
  [[nodiscard]] Vec2 anchor_max() const { return anchor_max_; }
  // Changing the anchors keeps the element where it is (its local position), as the editor does.
  void set_anchor_min(Vec2 anchor) { anchor_min_ = anchor; note_layout_change(); }
  void set_anchor_max(Vec2 anchor) { anchor_max_ = anchor; note_layout_change(); }
  void set_anchors(Vec2 min, Vec2 max) { anchor_min_ = min; anchor_max_ = max; note_layout_change(); }
  [[nodiscard]] Vec2 pivot() const { return pivot_; }
  void set_pivot(Vec2 pivot) { pivot_ = pivot; note_layout_change(); }
  [[nodiscard]] Vec2 size_delta() const { return size_delta_; }
  void set_size_delta(Vec2 delta) { size_delta_ = delta; note_layout_change(); }

  [[nodiscard]] Vec2 anchored_position() const;
  void set_anchored_position(Vec2 position);

  // The rectangle in the element's own space (the pivot at 0, 0).
  [[nodiscard]] Rect rect() const;
  [[nodiscard]] Vec2 size() const { return rect().size(); }
  // Sets the size delta so that the rectangle gets this size under the current anchors.
  void set_size(Vec2 size);
  [[nodiscard]] Rect parent_rect() const;

  // The root canvas above (or on) the element; null when the element is under none.
  [[nodiscard]] Canvas* canvas() const;
  // Screen pixels (origin bottom-left) of a point in the element's space, and back; nullopt under no canvas.
  [[nodiscard]] std::optional<Vec2> local_to_screen(Vec2 local) const;
  [[nodiscard]] std::optional<Vec2> screen_to_local(Vec2 pixel) const;
  // Bounding box of the element on screen, in pixels; empty under no canvas.
  [[nodiscard]] Rect screen_rect() const;
  [[nodiscard]] bool contains_screen_point(Vec2 pixel) const;

  // Grows whenever a rectangle's layout or a canvas's screen mapping is set, in any engine of the
  // process (transforms keep their own revisions); caches of screen rectangles compare it.
  [[nodiscard]] static unsigned long layout_revision();
  static void note_layout_change();

 private:
  [[nodiscard]] Vec2 anchor_reference() const;  // in the parent's space
  [[nodiscard]] const RectTransform* parent_rect_transform() const;
  [[nodiscard]] Canvas* own_root_canvas() const;

  Vec2 anchor_min_{0.5f, 0.5f};
  Vec2 anchor_max_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 size_delta_{100, 100};
};

}  // namespace engine
