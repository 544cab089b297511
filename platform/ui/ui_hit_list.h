#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_raycast_target.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Engine;
class GameObject;
class RectTransform;
class UiTargetRegistry;

// The UI elements a hit test walks, top-most first, with the screen box each can be hit in. Built at
// a hit test and kept while nothing it depends on changes (the elements registered, the UI layout, the
// screen, the transforms above the elements, the cameras of camera canvases, and the shape of the
// UI: the objects from each element up to its scene root, the canvases, canvas groups and rect
// transforms on them, and the order of the objects under each root canvas), so a hit test is one pass
// over a flat list that asks only the elements whose box holds the pointer, and stops at the first
// that takes it. A change elsewhere in the scene (objects made, moved or destroyed outside the UI
// trees) costs one walk over the UI's shape, not a rebuild.
class UiHitList {
 public:
  // The top-most element that takes a pointer at the pixel (largest draw order, then the one
  // registered later); null when none.
  [[nodiscard]] UiRaycastTarget* top_at(Engine& engine, UiTargetRegistry& registry, Vec2 pixel);

 private:
  struct Element {
    Rect box;          // padded; meaningless when !bounded
    bool bounded;
    long order;
    std::size_t slot;  // in the registry's entries
    std::size_t watch_begin, watch_end;  // the transforms that move its box, in watched_
    bool never = false;                  // takes no pointer while the shape holds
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
    unsigned long registry = 0, shape = 0, layout = 0;
    int screen_width = 0, screen_height = 0;
    bool operator==(const Key&) const = default;
  };
  // What the elements' canvas, draw order and raycast blocking are made of, as it was at the rebuild.
  struct Link {  // an object on the way up from an element, each object once
    Ref<const GameObject> object;
    const GameObject* parent;
  };
  struct CanvasState {
    Ref<Canvas> canvas;
    int sort_order;
    bool override_sorting;
  };
  struct GroupState {
    Ref<CanvasGroup> group;
    bool enabled, blocks_raycasts, ignore_parent_groups;
  };
  struct Tree {  // a root canvas's objects in depth-first order, in tree_objects_[begin, end)
    const GameObject* root;
    std::size_t begin, end;
  };

  [[nodiscard]] static Key key_now(Engine& engine, const UiTargetRegistry& registry);
  [[nodiscard]] bool cameras_hold() const;
  // Finds the box again of each element whose transforms have moved; false when one of them has come
  // to depend on other transforms, which takes a rebuild.
  [[nodiscard]] bool refresh_moved(const UiTargetRegistry& registry);
  void take_unique_watches();
  [[nodiscard]] bool measure(UiRaycastTarget& target, Element& element);
  [[nodiscard]] bool shape_holds();
  [[nodiscard]] bool tree_holds(const Tree& tree);
  template <class Visit>
  bool walk_tree(const GameObject& root, Visit&& visit);
  // With reshape, what the elements look up above them is recorded afresh as well.
  void rebuild(Engine& engine, UiTargetRegistry& registry, bool reshape);
  void clear_shape();
  void record_shape(const UiTargetRegistry& registry, const GameObject& object);
  bool record_object(const UiTargetRegistry& registry, const GameObject& object);  // true when it has a canvas
  void record_tree(const GameObject& root);
  void probe_camera_of(const Canvas* canvas);
  [[nodiscard]] static bool probe(const Canvas& canvas, CameraProbe& out);

  Key key_;
  bool built_ = false;
  unsigned long structure_ = 0;  // the engine's structure revision the shape was last seen to hold at
  std::vector<Element> elements_;  // top-most first
  std::vector<Watched> watched_;  // per element, in ranges
  std::vector<Watched> unique_;   // each transform of watched_ once, to see at a glance that none moved
  std::vector<CameraProbe> probes_;
  std::vector<const Transform*> scratch_;
  std::vector<Link> links_;
  std::vector<CanvasState> canvases_;
  std::vector<GroupState> groups_;
  std::vector<Ref<RectTransform>> rect_transforms_;
  std::vector<Tree> trees_;
  std::vector<const GameObject*> tree_objects_;
  // Each object linked, with the top-most object with a canvas on or above it; scratch of rebuild.
  std::unordered_map<const GameObject*, const GameObject*> linked_;
  std::vector<const GameObject*> walk_;                 // scratch of the tree walks
};

}  // namespace engine
