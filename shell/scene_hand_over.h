#pragma once
#include <string>

// Leaves the active scene through the scene hub: names the target and opens "LoadingScene".
void hand_over_to(const std::string& scene);
