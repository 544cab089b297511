#pragma once
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/media/audio_clip.h"
#include "platform/media/audio_source.h"
#include "platform/media/sprite.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/text.h"
#include "shell/scene_fields.h"

enum class ItemType { Level = 0, Car = 1 };

// A one-item carousel of cars or levels with previous and next buttons, a lock, a price and buy and
// select buttons. It reopens on its last position ("LevelID" or "CarID").
class ItemSelect : public engine::Behaviour, public SceneFields {
 public:
  ItemType itemType = ItemType::Level;
  std::vector<engine::Sprite> itemIcons;  // one per item; at least two
  engine::Ref<engine::Image> currentItemImage, prevItemImage, nextItemImage;
  engine::Ref<engine::Animator> currentAnimator;  // states "Next" and "Prev"
  engine::Ref<engine::AudioSource> audioSource;
  engine::AudioClip okClip, errorClip;
  engine::Ref<engine::Text> CurentValue;  // the price
  engine::Ref<engine::Text> coinsTXT;
  engine::Ref<engine::GameObject> shopOffer;  // not enough coins
  engine::Ref<engine::GameObject> lockIcon;
  engine::Ref<engine::GameObject> nextMen;  // opened by a selection
  std::vector<int> itemsPrice;

  ItemSelect();
  void start() override;

  void PrevCar();
  void NextCar();
  void SelectCurrent();
  void Buy();

  [[nodiscard]] int current() const { return id; }

 private:
  [[nodiscard]] int count() const { return static_cast<int>(itemIcons.size()); }
  [[nodiscard]] std::string owned_key() const;
  void step(int direction, bool remember);
  void show_neighbours();
  void animate();
  void refresh();

  int id = 0;
  bool canAnim = false;
  bool animaState = false;  // the next animated move plays "Prev"
};
