#pragma once
// How the truck scenes place their parts. At a tap the stage's parts wait at the pick-up point; then,
// one run per part, each part grows, rises, turns back, hops to its place and settles, and the truck's
// load loses one item. Each scene describes its stages in a table of these structs.
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "missions/construction/list_elements.h"
#include "platform/anim/ease.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/media/audio_source.h"

namespace part_placement {

using PartList = std::vector<engine::Ref<engine::GameObject>>;

inline constexpr int kAllParts = std::numeric_limits<int>::max();

// A change of a part's size: to an absolute x and y scale, or by an amount added to the x and y it has
// when the change starts. The z scale becomes 1 either way.
struct Resize {
  enum class Kind { None, To, By };
  Kind kind = Kind::None;
  float amount = 0;
  double seconds = 0;
};

// How the lying parts turn while they hop: to an angle about z, or back to the pose recorded for them.
struct Turn {
  enum class Kind { None, ToAngle, ToRecordedPose };
  Kind kind = Kind::None;
  float z = 0;  // degrees, for ToAngle
  double seconds = 0;
};

// When a part's load item leaves the truck: as the part is lifted, or when it reaches the top of its rise.
enum class LoadMoment { WithTheLift, AtTheTop };
// When the move sound plays: as each part lands (restarting it), or once a part has settled, unless
// it is still playing.
enum class MoveSound { OnLanding, AfterSettlingUnlessPlaying };

// One part's flight, from the pick-up point to its place.
struct Flight {
  double interval = 0;  // the wait before each part leaves; the next part leaves when this one tops its rise
  Resize grow{};        // starts together with the rise
  std::optional<float> lying_grow_to{};  // the lying parts grow to this size instead, when set
  LoadMoment load_moment = LoadMoment::AtTheTop;
  float rise = 0;  // local y units above where the part waits
  double rise_seconds = 0;
  Turn turn{};  // the lying parts only
  float jump_height = 0;
  double jump_seconds = 0;
  engine::Ease jump_ease = engine::Ease::Linear;
  Resize settle{};  // starts with the hop
  MoveSound move_sound = MoveSound::OnLanding;
};

// One stage: which list it takes its parts from and where they go.
struct Stage {
  PartList* parts = nullptr;
  std::vector<engine::Vec3>* places = nullptr;  // hop targets, by the parts' index
  std::vector<engine::Vec3>* poses = nullptr;   // local euler angles, for Turn::ToRecordedPose
  int lying_parts = 0;  // parts 0 .. lying_parts - 1 lie turned at the pick-up and take the turn
  int last = 0;         // the index of the stage's last part; the stage ends when it starts its hop
  Flight flight{};
};

// Where a stage's parts wait at the tap, and how they lie there.
struct PickUp {
  engine::Vec3 point{};
  int from = 0;  // the parts from this index to the end of the list are put there
  std::optional<float> rotation_z{};   // the lying parts' angle there, when set
  std::optional<engine::Vec3> scale{};  // every gathered part's size there, when set
};

// What the routine reads and changes on the scene's controller.
struct Truck {
  const int* Button_Press_Counter = nullptr;
  int stages = 0;  // a run goes on only while the counter names a stage, 0 .. stages - 1
  int* Pillar_Index = nullptr;  // the next part to leave
  int* Inner_Rods_In_Truck_Counter = nullptr;  // the load item hidden last
  bool load_counts_down = false;  // false: the count rises from -1; true: it falls from the load's size
  PartList* static_load = nullptr;    // the load items on the truck's still art
  PartList* animated_load = nullptr;  // and on its driving art, hidden together
  engine::Ref<engine::AudioSource>* Move_Sound = nullptr;
};

// Records the parts' scene-data places (and poses) as their hop targets, as far as both lists reach.
void record_places(const PartList& parts, std::vector<engine::Vec3>& places);
void record_poses(const PartList& parts, std::vector<engine::Vec3>& poses);

// Puts the parts from pick_up.from on at the pick-up point, lying and sized as it says.
void gather(PartList& parts, const PickUp& pick_up, int lying_parts);

class PartPlacement {
 public:
  // The runs are routines of `owner`, so they end with it.
  PartPlacement(engine::Behaviour& owner, Truck truck, ListElements& lists)
      : owner_(owner), truck_(truck), lists_(lists) {}

  // Shows the object that holds the part at `index` (a pillar's parent, hidden until its tap).
  void show_holder_of(PartList& parts, int index);
  // Starts the stage's runs from the part Pillar_Index names. `stage_end` runs at the moment the
  // stage's last part starts its hop.
  void start(Stage stage, std::function<void()> stage_end);

 private:
  engine::Routine run();
  void at_the_top(engine::GameObject* part, int index);
  void hide_next_load_item();
  void grow(engine::GameObject& part, int index) const;
  void turn(engine::GameObject& part, int index);
  void hop(engine::GameObject& part, int index);
  [[nodiscard]] bool stage_running() const;

  engine::Behaviour& owner_;
  Truck truck_;
  ListElements& lists_;
  Stage stage_;
  std::function<void()> stage_end_;
};

}  // namespace part_placement
