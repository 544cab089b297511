#pragma once
#include <cstddef>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/ui_raycast_target.h"

namespace engine {

class Engine;
class UiTargetRegistry;

// The UI elements a hit test walks, top-most first, with the screen box each can be hit in. Built at
// the first hit test of a frame and kept while nothing it depends on changes (the scene's structure,
// the elements registered, the UI layout, the screen, the transforms above the elements and the
// cameras of camera canvases), so a hit test is one pass over a flat list that asks only the elements
// whose box holds the pointer, and stops at the first that takes it.
class UiHitList {
 public:
  // The top-most element that takes a pointer at the pixel (largest draw order, then the one
  // registered later); null when none.
  [[nodiscard]] UiRaycastTarget* top_at(Engine& engine, const UiTargetRegistry& registry, Vec2 pixel);

 private:
  struct Element {
    Rect box;          // padded; meaningless when !bounded
    bool bounded;
    long order;
    std::size_t slot;  // in the registry's entries
  };
  struct Watched {
    const Transform* transform;
    unsigned long revision;
  };
  struct CameraProbe {
    const Canvas* canvas;
    Vec2 origin, unit;  // where two fixed world points land on screen through the canvas's camera
  };
  struct Key {
    long frame = -1;
    unsigned long structure = 0, registry = 0, layout = 0;
    int screen_width = 0, screen_height = 0;
    bool operator==(const Key&) const = default;
  };

  [[nodiscard]] static Key key_now(Engine& engine, const UiTargetRegistry& registry);
  [[nodiscard]] bool still_valid() const;
  void rebuild(const UiTargetRegistry& registry);
  void probe_camera_of(const Canvas* canvas);
  [[nodiscard]] static bool probe(const Canvas& canvas, CameraProbe& out);

  Key key_;
  std::vector<Element> elements_;  // top-most first
  std::vector<Watched> watched_;   // each transform once
  std::vector<CameraProbe> probes_;
  std::vector<const Transform*> scratch_;
};

}  // namespace engine
