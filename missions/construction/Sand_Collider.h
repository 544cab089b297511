#pragma once
#include <array>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/widgets/image.h"
#include "shell/scene_fields.h"

// What the road rollers of "Construction Scene 03" meet, by the name of the collider's object: a
// blockage stops the roller; a heap whose picture shows is lowered and its flattened strip widened, and
// once flat it stops reacting. The first roller's pass over heap 3 brings the second roller in; when
// every heap is flat the scene completes. The rollers' contact triggers hand their meetings to it.
class Sand_Collider : public engine::Behaviour, public SceneFields {
 public:
  static inline engine::Ref<Sand_Collider> instance;

  engine::Ref<engine::Image> Sand_Long_01, Sand_Long_02, Sand_Long_03;  // the strips, widened by their x scale
  engine::Ref<engine::GameObject> Sand_Helping_01, Sand_Helping_02, Sand_Helping_03;  // the heaps, lowered by y
  bool Sand_Bool_01 = false, Sand_Bool_02 = false, Sand_Bool_03 = false;  // heap 1, 2 or 3 is flat

  Sand_Collider();
  void start() override;
  void on_trigger_enter_2d(engine::Collider2D& other) override;

  void Direction_Change();      // the second roller comes in from the other side
  void Tap_Again_Sound_Play();  // and waits for its tap
  void Next_Button_Func();      // the completion, 2 s after the last heap turned flat

 private:
  struct Heap {
    const char* collider;  // the name of its inner trigger
    engine::Ref<engine::Image>* strip;
    engine::Ref<engine::GameObject>* heap;
    bool* flat;
    float step;         // added to the strip's x scale per pass
    float final_width;  // the strip's x scale once flat
  };
  [[nodiscard]] std::array<Heap, 3> heaps();
  void roll_over(const Heap& heap, engine::Collider2D& inner);
  void heap_passed(const Heap& heap, engine::Collider2D& inner, bool first_roller);
  void check_completion();

  bool direction_changed_ = false;
  bool completing_ = false;
};
