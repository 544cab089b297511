#pragma once
#include <memory>
#include <string>

namespace engine {

// Shared by an object and every handle to it; cleared the moment the object is destroyed.
struct LifeToken {
  bool alive = true;
};

// Base of everything that lives in a scene (objects and their components).
class Object {
 public:
  Object() : life_(std::make_shared<LifeToken>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->alive = false; }

  [[nodiscard]] bool alive() const { return life_->alive; }
  [[nodiscard]] const std::shared_ptr<LifeToken>& life_token() const { return life_; }

 protected:
  void mark_dead() { life_->alive = false; }

 private:
  std::shared_ptr<LifeToken> life_;
};

std::string readable_type_name(const char* mangled);

}  // namespace engine
