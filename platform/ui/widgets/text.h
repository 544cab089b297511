/*
 * Stores a label's string and font size; the setters just replace the values, and no measuring or
 * drawing is done here.
 */
#pragma once
#include <string>

#include "platform/ui/widgets/graphic.h"

namespace engine {

// A UI label.
class Text : public Graphic {
 public:
  [[nodiscard]] const std::string& text() const { return text_; }
  void set_text(std::string text) { text_ = std::move(text); }
  [[nodiscard]] int font_size() const { return font_size_; }
  void set_font_size(int size) { font_size_ = size; }

 private:
  std::string text_;
  int font_size_ = 14;
};

}  // namespace engine
