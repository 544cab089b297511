/*
 * Declares the helpers that build race UI and sound objects under a given parent. The makers
 * return a reference to the new object or component, so a caller can go on configuring it or pass
 * a button to on_tap or switches. The objects are created through the engine, and the caller has
 * nothing to delete.
 */
#pragma once
// The UI and sound pieces the race's scene data is made of.
#include <any>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/media/audio_source.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/text.h"
#include "platform/ui/widgets/toggle.h"

namespace scenes::race_parts {

engine::GameObject& canvas(engine::Engine& e, const std::string& name = "Canvas");
engine::GameObject& ui(engine::Engine& e, const std::string& name, engine::GameObject& parent, engine::Vec2 position,
                       engine::Vec2 size);
engine::Image& image(engine::Engine& e, const std::string& name, engine::GameObject& parent, engine::Vec2 position,
                     engine::Vec2 size);
// The box is fixed at 400 by 80, so a longer text needs its rectangle changed afterwards.
engine::Text& text(engine::Engine& e, const std::string& name, engine::GameObject& parent, engine::Vec2 position,
                   const std::string& value);
engine::Button& button(engine::Engine& e, const std::string& name, engine::GameObject& parent, engine::Vec2 position,
                       engine::Vec2 size = {260, 120});
engine::Slider& slider(engine::Engine& e, const std::string& name, engine::GameObject& parent, engine::Vec2 position,
                       float max);
engine::Toggle& toggle(engine::Engine& e, const std::string& name, engine::GameObject& parent, engine::Vec2 position);
// A full-screen or centred panel, hidden until something shows it.
engine::GameObject& panel(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                          engine::Vec2 size = {1100, 700});
engine::AudioSource& sound(engine::Engine& e, const std::string& name, engine::GameObject& parent, double length);

// The method is looked up by its text, so the compiler does not notice a misspelt or renamed
// handler.
void on_tap(engine::Button& b, engine::Behaviour& target, const char* method);
// std::any keeps the exact type it is given: a bare literal arrives as const char*, not as
// std::string, so pass the type the handler expects.
void on_tap(engine::Button& b, engine::Behaviour& target, const char* method, std::any argument);
// The button also hides `shown`, and shows `next` when given.
void switches(engine::Button& b, engine::GameObject& shown, engine::GameObject* next = nullptr);

}  // namespace scenes::race_parts
