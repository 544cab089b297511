/*
 * Connects the panel's two buttons to actions the caller supplies; each call adds another listener
 * to both.
 */
#include "services/SplashPolicyPanel.h"

void SplashPolicyPanel::SetListeners(std::function<void()> onAccept, std::function<void()> onVisit) {
  m_AcceptBtn->on_click().add_listener(std::move(onAccept));
  m_PolicyBtn->on_click().add_listener(std::move(onVisit));
}
