#include <gtest/gtest.h>

#include "first_generation_fixture.h"
#include "minigames_gen1/washing/Drag_Washing.h"
#include "minigames_gen1/washing/MainCollider_Washing.h"
#include "minigames_gen1/washing/Washing.h"
#include "minigames_gen1/washing/Washing_Working.h"
#include "platform/media/sprite_renderer.h"
#include "platform/ui/widgets/image.h"

using namespace engine;
using testing_support::Category;
namespace keys = progression;

namespace {

class WashingTest : public testing_support::FirstGenerationTest {
 protected:
  void open_construction_wash(int truck = 1) {
    open("Washing", Category::Construction, truck, "Construction Scene 01", "Construction Scene 02");
    washing = Washing::instance.get();
  }
  [[nodiscard]] Washing_Working& holder() { return *washing->chosen_holder(); }
  [[nodiscard]] float dirt() { return holder().Dirt_Layer->get_component<SpriteRenderer>()->color().a; }
  [[nodiscard]] float bar(const Ref<GameObject>& filled) { return filled->get_component<Image>()->fill_amount(); }

  Washing* washing = nullptr;
};

TEST_F(WashingTest, TheChildWashesTheTruckStageByStageAndTheLevelMovesOn) {
  open_construction_wash(1);
  play_child_plan("Washing");
  EXPECT_TRUE(handed_over_to("Assembling")) << Scenes::active_name() << " " << loadingScene::sceneToBeLoad;
}

}  // namespace
