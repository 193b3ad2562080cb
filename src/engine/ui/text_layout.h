#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text_style.h"

namespace engine::ui {

/// Breaks a text into lines and places its letters. It needs the font's measures only, and no display.
class TextLayout {
 public:
  struct Letter {
    char32_t code = 0;
    std::optional<Color> color;  // from a tag
    float advance = 0.f;         // ems
    float kerning = 0.f;         // ems, against the letter before
    Vec2 pen;                    // on the baseline, from the box's bottom left corner
  };

  void Parse(std::string_view utf8, bool richText);
  /// Places the letters in a box, at the largest type size that the style allows and that fits. Centred lines are
  /// made about equally long.
  void Arrange(const TextStyle& style, Vec2 box);
  /// The room needed at full size by lines of at most `width`.
  Vec2 Measure(const TextStyle& style, float width);

  const std::vector<Letter>& Letters() const { return letters; }
  std::string PlainText() const;
  /// These describe the last Arrange.
  float TypeSize() const { return typeSize; }
  int LineCount() const { return lineCount; }
  Vec2 EndPen() const { return endPen; }

 private:
  struct Line {
    std::size_t begin;
    std::size_t end;
    float width;  // ems, without spaces at the end
  };
  struct Block {
    Vec2 size;  // ems
    bool splitsWord = false;
  };

  Block BreakLines(const TextStyle& style, float widthInEms);
  void Balance(const TextStyle& style, float widthInEms);

  std::vector<Letter> letters;
  std::vector<Line> lines;
  std::vector<Color> colorStack;
  float typeSize = 0.f;
  int lineCount = 0;
  Vec2 endPen;
};

}  // namespace engine::ui
