#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/ui/widgets/image.h"

// A balloon of the level-complete screen: rises, and pops once when pressed.
class balloonPopScript : public engine::Behaviour {
 public:
  float balloonUpSpeed = 0;  // units per second
  engine::Ref<engine::Image> balloonPng;
  engine::Ref<engine::ParticleSystem> popParticles;
  engine::Ref<engine::AudioSource> balloonPopSound;

  balloonPopScript();
  void update() override;
  void on_pointer_down(const engine::PointerEventData& event) override;
  void DestroyOBJ();
};
