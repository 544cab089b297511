/*
 * Turns a stage number into that stage's pillar, hop targets and burst, so that a scene can run
 * its stages by index instead of by field name.
 */
#include "missions/construction/PillarTruckMission.h"

#include <array>
#include <string>

#include "missions/mission_steps.h"

using namespace engine;
using part_placement::PartList;

PillarTruckMission::PillarTruckMission(ConstructionFrame frame, Load load, std::initializer_list<int> pillar_sizes)
    : LoadedTruckMission(std::move(frame), static_cast<int>(pillar_sizes.size()), load) {
  REQUIRE_FIELDS(Hit_01, Hit_02, Hit_03);
  int stage = 0;
  for (const int parts : pillar_sizes) {
    // Sizes {5, 7} make two stages and ask for 5 parts in Pillar_01 and 7 in Pillar_02. A fifth
    // size would make pillar() throw std::out_of_range.
    require_list("Pillar_0" + std::to_string(stage + 1), pillar(stage), static_cast<std::size_t>(parts));
    ++stage;
  }
}

void PillarTruckMission::start_own_objects() {
  for (int stage = 0; stage < 4; ++stage) part_placement::record_places(pillar(stage), places(stage));
}

PartList& PillarTruckMission::pillar(int stage) {
  const std::array pillars = {&Pillar_01, &Pillar_02, &Pillar_03, &Pillar_04};
  return *pillars.at(static_cast<std::size_t>(stage));
}

std::vector<Vec3>& PillarTruckMission::places(int stage) {
  const std::array places = {&Position_Array_01, &Position_Array_02, &Position_Array_03, &Position_Array_04};
  return *places.at(static_cast<std::size_t>(stage));
}

void PillarTruckMission::play_hit(int stage) {
  const std::array bursts = {&Hit_01, &Hit_02, &Hit_03};
  // Stage 3 has a pillar but no burst, so it returns here instead of indexing past the three.
  if (stage < 0 || stage >= static_cast<int>(bursts.size())) return;
  mission_steps::play_burst(**bursts[static_cast<std::size_t>(stage)]);
}
