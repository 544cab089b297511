#pragma once
#include <optional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/ui/widgets/image.h"
#include "shell/scene_fields.h"

// The destruction progress screen: a picture that fills to the share of the destruction set the child
// has finished, read from "Completion_Screen_Percentage" (1 a third, 2 two thirds, 3 all of it). It
// animates itself each time its object is enabled; at the full value the last mission, when it is still
// alive, celebrates, and no next button shows.
class Completion_Screen : public engine::Behaviour, public SceneFields {
 public:
  // How far the marker moves and the picture fills for one stored value.
  struct Progress {
    int value;
    float line_y;
    float fill;
    bool celebrates;
  };
  static const std::vector<Progress> kProgress;
  // The row of a stored value; none for a value outside the table (nothing moves or fills then).
  [[nodiscard]] static std::optional<Progress> progress_for(int value);

  engine::Ref<engine::GameObject> Header;
  engine::Ref<engine::Image> Text_01, Text_02;
  std::vector<engine::Ref<engine::Image>> Frame_Items_Array;
  engine::Ref<engine::Image> Original_Image;  // filled by the progress
  engine::Ref<engine::GameObject> Line;       // the progress marker
  engine::Ref<engine::ParticleSystem> Filling_Particles;
  engine::Ref<engine::AudioSource> ProgressBar_Sound;
  engine::Ref<engine::GameObject> Next_Button;
  engine::Ref<engine::GameObject> Hand_Indication_Holder;  // may be unset
  engine::Ref<engine::AudioSource> Tap_To_Continue_Sound;  // the host plays it

  Completion_Screen();
  void on_enable() override;

 private:
  engine::Routine Start_Animate();
  static void celebrate();
};
