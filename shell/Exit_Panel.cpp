/*
 * Plays a sound whenever the panel is enabled; its buttons quit the application or play a closing
 * sound and deactivate the panel.
 */
#include "shell/Exit_Panel.h"

#include "platform/core/facades.h"

Exit_Panel::Exit_Panel() {
  EXPOSE_METHODS(&Exit_Panel::Yes_Button, &Exit_Panel::No_Button, &Exit_Panel::No_Button_01);
}

void Exit_Panel::on_enable() { PopUp_Show_Sound->play(); }

void Exit_Panel::Yes_Button() { engine::Application::quit(); }

void Exit_Panel::No_Button() {
  PopUp_Hide_Sound->play();
  game_object().set_active(false);
  invoke("No_Button_01", 0.2);
}

void Exit_Panel::No_Button_01() { game_object().set_active(false); }
