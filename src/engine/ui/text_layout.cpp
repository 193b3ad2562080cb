/*
 * Parses text into letters measured in ems, breaks them into lines and gives each letter its pen
 * position. Parse must come before Arrange or Measure, which both use BreakLines and so overwrite
 * the same list of lines. Arrange shrinks the type until the text fits, balances centred lines and
 * only then places the letters. Working in ems lets one parse serve every type size.
 */
#include "engine/ui/text_layout.h"

#include "engine/ui/font.h"
#include "engine/ui/html_color.h"
#include "engine/ui/utf8.h"

namespace engine::ui {
namespace {

constexpr float kShrinkStep = 0.0625f;      // coarse, so that the glyph atlas holds few sizes
constexpr float kSlack = 0.002f;            // ems, against rounding in a box that was fitted to the text
constexpr float kBalanceTolerance = 0.25f;  // ems

/// Takes a colour tag off the front of `text`. Whatever else stands in angle brackets is plain text.
bool TakeColorTag(std::string_view& text, std::vector<Color>& stack) {
  constexpr std::string_view kOpen = "<color", kClose = "</color>";
  if (text.starts_with(kClose)) {
    if (!stack.empty()) stack.pop_back();
    text.remove_prefix(kClose.size());
    return true;
  }
  if (!text.starts_with(kOpen)) return false;
  const std::size_t begin = text.find_first_not_of("= ", kOpen.size()), end = text.find('>');
  const auto color = end == text.npos ? std::nullopt : ParseHtmlColor(text.substr(begin, end - begin));
  // An unclosed tag or an unknown colour leaves the text untouched, and Parse then takes the
  // bracket as an ordinary letter.
  if (!color) return false;
  stack.push_back(*color);
  text.remove_prefix(end + 1);
  return true;
}

}  // namespace

void TextLayout::Parse(std::string_view utf8, bool richText) {
  letters.clear();
  colorStack.clear();
  while (!utf8.empty()) {
    if (richText && TakeColorTag(utf8, colorStack)) continue;
    Letter letter{.code = TakeCharacter(utf8)};
    if (!colorStack.empty()) letter.color = colorStack.back();
    if (letter.code >= U' ') {
      letter.advance = Font::Main().Advance(letter.code);
      // Tags add no letter, so kerning works across a change of colour. Spaces and line breaks
      // take no part in it.
      if (letter.code != U' ' && !letters.empty() && letters.back().code > U' ') {
        letter.kerning = Font::Main().Kerning(letters.back().code, letter.code);
      }
    }
    letters.push_back(letter);
  }
}

TextLayout::Block TextLayout::BreakLines(const TextStyle& style, float widthInEms) {
  Block block;
  lines.clear();
  // The bound includes the size itself, so that empty text still has one line and a final newline
  // opens an empty one.
  for (std::size_t begin = 0; begin <= letters.size();) {
    Line line{begin, begin, 0.f};
    std::optional<Line> atLastGap;
    float pen = 0.f;
    bool overflows = false;
    for (; line.end < letters.size() && letters[line.end].code != U'\n'; ++line.end) {
      const Letter& letter = letters[line.end];
      pen += letter.advance + (line.end > begin ? letter.kerning : 0.f);
      if (letter.code != U' ') {
        // Spaces are never tested and do not count in the width, so they may hang over the edge.
        // The first letter is accepted however wide it is, which keeps the loop moving forward.
        overflows = style.wrap && pen > widthInEms + kSlack && line.end > begin;
        if (overflows) break;
        line.width = pen;
      }
      // A hyphen allows a break after it unless it starts the line or follows a space, so "-5"
      // stays whole.
      const bool endsWord =
          letter.code == U' ' || (letter.code == U'-' && line.end > begin && letters[line.end - 1].code != U' ');
      if (endsWord) atLastGap = Line{begin, line.end + 1, line.width};
    }
    // Goes back to the last gap. With letters of 0.5, a space of 0.25 and a width of 1.5, "ab cd"
    // overflows at "c", and the line becomes "ab" and its space, 1.0 wide. Without a gap the word
    // itself is split.
    if (overflows && atLastGap) line = *atLastGap;
    block.splitsWord |= overflows && !atLastGap;
    block.size.x = std::max(block.size.x, line.width);
    lines.push_back(line);
    // A newline is skipped, but the letter that overflowed begins the next line.
    begin = overflows ? line.end : line.end + 1;
  }
  block.size.y = 1.f + static_cast<float>(lines.size() - 1) * style.lineSpacing;
  return block;
}

/// Narrows the lines as far as their number allows, so that no word is left alone on the last.
void TextLayout::Balance(const TextStyle& style, float widthInEms) {
  const std::size_t count = lines.size();
  float tooNarrow = 0.f;
  // Bisects between a width that is too narrow and one that keeps the line count without splitting
  // a word.
  while (widthInEms - tooNarrow > kBalanceTolerance) {
    const float width = (tooNarrow + widthInEms) / 2.f;
    const bool holds = !BreakLines(style, width).splitsWord && lines.size() == count;
    (holds ? widthInEms : tooNarrow) = width;
  }
  // The last trial may have been one that failed, so the lines are broken once more at the width
  // that was kept.
  BreakLines(style, widthInEms);
}

void TextLayout::Arrange(const TextStyle& style, Vec2 box) {
  Block block;
  const float minScale = std::clamp(style.minScale, kShrinkStep, 1.f);
  // With a minScale of 0.9 this tries 1, 0.9375 and 0.9. The last size is accepted even if the
  // text does not fit.
  for (float scale = 1.f;; scale = std::max(scale - kShrinkStep, minScale)) {
    typeSize = style.size * scale;
    const Vec2 room = box / typeSize;
    block = BreakLines(style, room.x);
    const bool fits = !block.splitsWord && block.size.x <= room.x + kSlack && block.size.y <= room.y + kSlack;
    if (fits || scale == minScale) break;
  }

  if (lines.size() > 1 && style.wrap && style.alignment.x == Anchor::Center.x) Balance(style, block.size.x);

  lineCount = static_cast<int>(lines.size());
  const Vec2 room = box / typeSize;
  // Measured up from the bottom of the box, in ems. The height is still right after Balance, which
  // keeps the number of lines.
  const float top = block.size.y + (room.y - block.size.y) * style.alignment.y;
  // Capitals stand in the middle of their line.
  Vec2 pen(0.f, top - (1.f + Font::kCapitalHeight) / 2.f + style.lineSpacing);
  for (const Line& line : lines) {
    pen = {(room.x - line.width) * style.alignment.x, pen.y - style.lineSpacing};
    for (std::size_t i = line.begin; i < line.end; ++i) {
      if (i > line.begin) pen.x += letters[i].kerning;
      letters[i].pen = pen * typeSize;
      pen.x += letters[i].advance;
    }
  }
  // Includes spaces at the end of the last line, so a caret drawn here moves when a space is
  // typed.
  endPen = pen * typeSize;
}

Vec2 TextLayout::Measure(const TextStyle& style, float width) {
  // BreakLines would count one line for empty text; here it takes no room.
  if (letters.empty()) return {};
  const Vec2 ems = BreakLines(style, width / style.size).size;
  // Adds the extra leading of one line: two lines at spacing 1.2 and size 50 give (2.2 + 0.2) * 50
  // = 120.
  return Vec2(ems.x, ems.y + std::max(style.lineSpacing - 1.f, 0.f)) * style.size;
}

std::string TextLayout::PlainText() const {
  std::string text;
  for (const Letter& letter : letters) AppendCharacter(text, letter.code);
  return text;
}

}  // namespace engine::ui
