/*
 * Runs the declared checks in order and keeps their non-empty answers, so an empty result means no
 * declared field failed.
 */
#include "shell/scene_fields.h"

std::vector<std::string> SceneFields::unset_fields() const {
  std::vector<std::string> unset;
  for (const auto& check : checks_)
    if (std::string problem = check(); !problem.empty()) unset.push_back(std::move(problem));
  return unset;
}
