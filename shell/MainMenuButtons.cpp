/*
 * Shows the privacy panel at the start until its closing has been stored, and uses the back key to
 * open and close the rate-us panel. The ispanel flag links start, update and ClosePanel: it
 * decides which of the two a back press does.
 */
#include "shell/MainMenuButtons.h"

#include "platform/core/facades.h"
#include "platform/device/input.h"
#include "shell/AdsIdsDef.h"

using namespace engine;

MainMenuButtons::MainMenuButtons() {
  EXPOSE_METHODS(&MainMenuButtons::ClosePanel, &MainMenuButtons::CloseGDPRPanel, &MainMenuButtons::ExitApplication,
                 &MainMenuButtons::MoreGames, &MainMenuButtons::RateUsLink, &MainMenuButtons::PrivacyPolicyLink);
  REQUIRE_FIELDS(RateUs, GDPRPanel);
}

void MainMenuButtons::start() {
  // Any nonzero value keeps the panel shut; CloseGDPRPanel stores 1, so later starts return here.
  if (Prefs::get_int("privacy") != 0) return;
  GDPRPanel->set_active(true);
  ispanel = true;
}

void MainMenuButtons::update() {
  if (!Input::back_pressed()) return;
  if (ispanel) return ClosePanel();
  ispanel = true;
  RateUs->set_active(true);
}

void MainMenuButtons::ClosePanel() {
  RateUs->set_active(false);
  ispanel = false;
}

void MainMenuButtons::CloseGDPRPanel() {
  Prefs::set_int("privacy", 1);
  GDPRPanel->set_active(false);
}

void MainMenuButtons::ExitApplication() { Application::quit(); }
void MainMenuButtons::MoreGames() { Application::open_url(AdsIdsDef::more_games); }
void MainMenuButtons::RateUsLink() { Application::open_url(AdsIdsDef::rates_us); }
void MainMenuButtons::PrivacyPolicyLink() { Application::open_url(AdsIdsDef::privacy_policy); }
