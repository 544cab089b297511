#pragma once
#include <span>
#include <string_view>

#include "platform/core/game_object.h"

// Tools, vehicles and the objects they meet recognise each other by exact tag or name (a few vehicle
// rules by a part of the name). A behaviour that holds a table of such pairs carries out every pair
// that matches, in table order.
namespace contact_rules {

struct Key {
  enum class By { Name, Tag, NameContaining };
  By by;
  std::string_view text;

  [[nodiscard]] bool matches(const engine::GameObject& object) const {
    switch (by) {
      case By::Name: return object.name() == text;
      case By::Tag: return object.tag() == text;
      case By::NameContaining: return object.name().find(text) != std::string::npos;
    }
    return false;
  }
};

constexpr Key name(std::string_view text) { return {Key::By::Name, text}; }
constexpr Key tag(std::string_view text) { return {Key::By::Tag, text}; }
constexpr Key name_containing(std::string_view text) { return {Key::By::NameContaining, text}; }

// One pair of the table and what it does to its owner; `when`, if set, must also hold.
template <class Owner>
struct Rule {
  Key own;
  Key other;
  void (Owner::*effect)(engine::GameObject& other);
  bool (Owner::*when)() const = nullptr;
};

// Carries out every rule whose pair matches, in order. Each rule is tested afresh after the ones before
// it have acted, as a chain of separate tests would be.
template <class Owner>
int apply_matching(std::span<const Rule<Owner>> rules, Owner& owner, const engine::GameObject& own,
                   engine::GameObject& other) {
  int acted = 0;
  for (const Rule<Owner>& rule : rules) {
    if (!rule.own.matches(own) || !rule.other.matches(other)) continue;
    if (rule.when && !(owner.*rule.when)()) continue;
    (owner.*rule.effect)(other);
    ++acted;
  }
  return acted;
}

}  // namespace contact_rules
