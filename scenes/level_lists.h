#pragma once
// The category level lists that the scene data gives its controllers: each entry names the mission with
// which a level begins, in the order of the level cards.
namespace scenes {

inline constexpr const char* kConstructionLevelList[] = {
    "Construction Scene 01", "Construction Scene 03", "Construction Scene 05", "Construction Scene 07",
    "Construction Scene 09", "Construction Scene 11", "Construction Scene 13"};
inline constexpr const char* kDestructionLevelList[] = {"Destruction Scene 01", "Destruction Scene 02",
                                                        "Destruction Scene 03", "Destruction Scene 04",
                                                        "Destruction Scene 05"};

}  // namespace scenes
