#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/widgets/image.h"

// Holds a panel's images for its show and hide animations, which are animation data; no behaviour.
class Panel_Animation_Script : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> panel_Bg, Heading, Close_Button, Yes_Button, No_Button, Third_Button;
};
